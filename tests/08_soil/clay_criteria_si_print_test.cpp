// The printed curves of the clay, Piedmont and loess criteria in SI runs: the
// plot labels in meters and kilonewtons, the width in millimeters and the depth
// in meters.
#include <gtest/gtest.h>

#include <string>

#include "08_soil/compute_py_curve_loess.h"
#include "08_soil/compute_py_curve_piedmont_residual.h"
#include "08_soil/compute_py_curve_soft_clay_j.h"
#include "08_soil/compute_py_curve_stiff_clay_free_water.h"
#include "08_soil/compute_py_curve_stiff_clay_no_free_water.h"
#include "08_soil/compute_py_curve_stiff_clay_no_free_water_k.h"
#include "clay_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Set_Layer_Values;
using test::clay::Label_Line;

// Each criterion prints its curve at a depth of 3 m; the report is then searched for unit-bearing
// lines, and the plot text is checked by column position.
TEST(ClayCriteriaSI, PrintedLabelsAndUnits) {
  const struct {
    int type;
    test::clay::Criterion_Routine criterion;
    const char* line7;
    const char* line8;
  } cases[] = {
      {test::kSoftClyJ, Compute_PY_Curve_Soft_Clay_J,
       "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for API soft clay"},
      {test::kStfClyBW, Compute_PY_Curve_Stiff_Clay_Free_Water,
       "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for static stiff clay w/free water"},
      {test::kStfClyAW, Compute_PY_Curve_Stiff_Clay_No_Free_Water,
       "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water"},
      {test::kStfClyAK, Compute_PY_Curve_Stiff_Clay_No_Free_Water_k,
       "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water with k"},
      {test::kPiedmont, Compute_PY_Curve_Piedmont_Residual,
       "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for Piedmont residual soil"},
      {test::kKSLoess, Compute_PY_Curve_Loess,
       "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for Loess"},
  };
  for (const auto& c : cases) {
    // A fresh model for each case keeps the properties and output of one criterion out of the
    // next. The diameter goes in as 0.6096 m and is expected in the report as 609.600 mm.
    auto mp = test::One_Layer_Model(i_Units_SI, c.type, 0.6096, 30.0);
    Model& m = *mp;
    // Every case gets the same full set of properties, so the loop needs no branch on the layer
    // type.
    Set_Layer_Values(m.UndrainedCohesion, 1, 50.0, 50.0);
    Set_Layer_Values(m.EffUnitWeight, 1, 9.0, 9.0);
    Set_Layer_Values(m.JFactor, 1, 0.5, 0.5);
    Set_Layer_Values(m.ConeTipResistance, 1, 3000.0, 3000.0);
    Set_Layer_Values(m.SPTBlowcount, 1, 20.0, 20.0);
    m.i_FieldTestType[1] = m.i_FieldTestType[2] = 1;
    // The sinks are attached before the criterion prints, since both the report and the plot text
    // are read back from them.
    test::CapturedSinks sinks(m);
    test::clay::Print_At(m, c.criterion, 3.0);
    ASSERT_EQ(m.i_Error_Code, 0) << c.line7;
    const std::string report = sinks.report();
    EXPECT_TRUE(test::Contains(report, Label_Line("Pile diameter", "     609.600 mm"))) << c.line7;
    EXPECT_TRUE(test::Contains(report, Label_Line("Depth of p-y curve below ground surface",
                                                  "       3.000 m ")))
        << c.line7;
    // The line breaks at both ends make this match the whole heading line, trailing blanks
    // included.
    EXPECT_TRUE(test::Contains(report, "\n   y, meters          p, kN/m    \n")) << c.line7;
    const auto plot = test::clay::Lines(sinks.plot());
    // One header line and 17 point lines make 18. The assertion also guards the indexing of the
    // first two lines below.
    ASSERT_EQ(plot.size(), 18u) << c.line7;
    // The first 15 characters hold the depth and the next 5 the point count, so a change of either
    // field width fails here.
    EXPECT_EQ(plot[0].substr(0, 20), "  3.0000000E+00   17") << c.line7;
    // The label starts at offset 119 and is compared up to the end of the line, so trailing text
    // would fail too; a line shorter than 119 characters makes substr throw.
    EXPECT_EQ(plot[0].substr(119), c.line7);
    EXPECT_EQ(plot[1].substr(119), c.line8);
  }
}

TEST(ClayCriteriaSI, PiedmontAndLoessUnits) {
  auto pp = test::One_Layer_Model(i_Units_SI, test::kPiedmont, 0.6096, 30.0);
  Set_Layer_Values(pp->SPTBlowcount, 1, 20.0, 20.0);
  pp->i_FieldTestType[1] = 1;
  test::CapturedSinks piedmont(*pp);
  test::clay::Print_At(*pp, Compute_PY_Curve_Piedmont_Residual, 3.0);
  EXPECT_TRUE(test::Contains(piedmont.report(),
                             Label_Line("SPT  N60-value", "      20.000 blows/0.3 m")));
  // 20 * 151.684660449696 / 0.0254 kPa/m.
  EXPECT_TRUE(test::Contains(piedmont.report(), Label_Line("Initial p-y Modulus from Field Tests",
                                                           "  119436.741 kPa/m")));

  // Loess gets its own model and sinks, so its report cannot be satisfied by text from the
  // Piedmont run above.
  auto lp = test::One_Layer_Model(i_Units_SI, test::kKSLoess, 0.6096, 30.0);
  Set_Layer_Values(lp->ConeTipResistance, 1, 3000.0, 3000.0);
  test::CapturedSinks loess(*lp);
  test::clay::Print_At(*lp, Compute_PY_Curve_Loess, 3.0);
  // p_u = 0.6096 * 0.409 * 3000 kN/m.
  EXPECT_TRUE(test::Contains(loess.report(), Label_Line("Cone tip resistance", "    3000.000 kPa ")));
  // The product is 747.9792, printed to three decimals. It holds only with the width in meters;
  // the 609.6 mm shown in reports would give a value 1000 times larger.
  EXPECT_TRUE(test::Contains(loess.report(), Label_Line("p_u", "     747.979 kN/m ")));
}

}  // namespace
}  // namespace tarvo
