/*
 * Runs the elastic and the elastic-plastic section computations on a hand-filled model and
 * compares the stored curves, the node capacities and the plot, report and message text with
 * numbers worked by hand. Each test attaches the capturing sinks first, fills section 2 through
 * the shared helper, changes what its case needs, and then computes. Results are read back by
 * section, thrust and point. Inputs are in pounds and inches, while the curves hold kips; nominal
 * moments and node capacities stay in pounds, hence the factors of 1000 between expected values.
 */
#include "05_mphi/compute_elastic_section_ei.h"

#include <gtest/gtest.h>

#include <string>

#include "05_mphi/compute_elastic_plastic_section_ei.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// Serves as a fraction of the moment in the elastic test, but as an absolute margin in rad/in
// where the yield curvature, about 3.4e-4, is checked.
constexpr double kRelative = 1e-12;

// Elastic shape `shape` as section 2 of a US customary run with two thrusts.
void Elastic_Section(Model& m, int shape) {
  m.IUNITS = 1;
  m.SectionUnitsCode = 1;
  m.EI_Thrust_List.Num = 2;
  m.EI_Thrust_List.Thrust[1] = 0.0;
  m.EI_Thrust_List.Thrust[2] = 50.0;
  Section_Record& r = m.Pile_Sections[2];
  r.Elastic_Shape_Code = shape;
  // With the top inertia of 100 this gives EI = 2.9e9 lb-in^2, stored as 2.9e6 kip-in^2; the
  // bottom inertia of 50 gives half of that.
  r.EElastic = 29.0e6;
  r.InertiaTop = 100.0;
  r.InertiaBottom = 50.0;
}

// Returns the text from the start of the label's line through the label itself, dropping whatever
// follows, or an empty string when the label is absent. On the first line of the text no newline
// is found, and start + 1 wraps to 0, so the length still comes out right.
std::string Line_With(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  if (at == std::string::npos) return {};
  const auto start = text.rfind('\n', at);
  return text.substr(start == std::string::npos ? 0 : start + 1, at + label.size() - (start + 1));
}

// Thrust has no effect on an elastic curve, so both thrusts expect the same numbers: 2.9e6 x 10 =
// 2.9e7 in-kip at point 1 and 2.9e6 x 1500 = 4.35e9 at point 150.
TEST(ElasticSection, StraightLineOfEIInKipUnitsAtEveryThrust) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Elastic_Section(m, 1);
  Compute_Elastic_Section_EI(m, 2);
  for (int t = 1; t <= 2; ++t) {
    EXPECT_EQ(m.StoreNumPoints[2][t], 150);
    for (int p : {1, 75, 150}) {
      EXPECT_DOUBLE_EQ(m.StoreCurvature[2][t][p], 10.0 * p);
      EXPECT_DOUBLE_EQ(m.StoreEI[2][t][p], 2.9e6);
      // M = EI x curvature on every point.
      EXPECT_NEAR(m.StoreMoment[2][t][p], m.StoreEI[2][t][p] * m.StoreCurvature[2][t][p],
                  kRelative * m.StoreMoment[2][t][p]);
      EXPECT_DOUBLE_EQ(m.StoreEIBottom[2][t][p], 1.45e6);
    }
    EXPECT_DOUBLE_EQ(m.StoreMoment[2][t][1], 2.9e7);
    EXPECT_DOUBLE_EQ(m.StoreMoment[2][t][150], 4.35e9);
    // The last point's moment, 4.35e9 in-kip, expressed in in-lb.
    EXPECT_DOUBLE_EQ(m.StoreNominalMoment[2][t], 4.35e12);
  }
  const std::string plot = sinks.plot();
  std::string head = std::string("  150") + std::string(10, ' ') + "  0.0000000E+00  4.3500000E+09";
  // The values are padded with blanks so that the label starts at column 120.
  head.resize(119, ' ');
  EXPECT_TRUE(Contains(plot, head + "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section\n"));
  std::string point = "  2.9000000E+07  2.9000000E+06  1.0000000E+01";
  point.resize(119, ' ');
  EXPECT_TRUE(Contains(plot, point + "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1\n"));
  EXPECT_TRUE(Contains(plot, "Line 4eb : Num. Elas. M-EI-Crv Points"));
  EXPECT_TRUE(Contains(plot, "Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, CurvPnt#=150\n"));
  // The cut at the label matters here: a 2 printed after it cannot satisfy the check.
  EXPECT_TRUE(Contains(Line_With(plot, "Line 3e"), "    2"));
  EXPECT_TRUE(Contains(sinks.report(), "Moment-curvature properties were derived from elastic section properties\n\n\n"));
}

TEST(ElasticSection, HPileShapeHasNoBottomCurve) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Elastic_Section(m, 4);
  Compute_Elastic_Section_EI(m, 2);
  EXPECT_EQ(m.StoreNumPointsBottom[2][1], 0);
  EXPECT_FALSE(Contains(sinks.plot(), "Line 4eb"));
}

TEST(ElasticPlasticSection, YieldAtPoint100ThenNearlyFlatMoment) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Elastic_Section(m, 7);  // AISC strong axis: Mp varies linearly with depth
  Section_Record& r = m.Pile_Sections[2];
  r.MpTop = 1.0e6;
  r.MpBottom = 2.0e6;
  r.LengthOfSection = 100.0;
  // The section's top lies at 200 - 100 = 100 in, so node 4 is halfway down and node 5 at the
  // bottom.
  r.XSectionBottom = 200.0;
  r.ShearCapacity = 10.0;
  r.ShearCapacityBottom = 20.0;
  m.i_FirstNodeInSection[2] = 3;
  m.i_LastNodeInSection[2] = 5;
  m.XNode[3] = 100.0;  // at the top depth: skipped
  m.XNode[4] = 150.0;
  m.XNode[5] = 200.0;
  Compute_Elastic_Plastic_Section_EI(m, 2);

  // Yield curvature is Mp / EI at the top, 1e6 / 2.9e9, about 3.45e-4 rad/in.
  const double phi_y = 1.0e6 / (29.0e6 * 100.0);
  EXPECT_NEAR(m.StoreCurvature[2][1][100], phi_y, kRelative);
  EXPECT_NEAR(m.StoreMoment[2][1][100], 1000.0, 1e-9);
  EXPECT_DOUBLE_EQ(m.StoreEI[2][1][100], 2.9e6);
  EXPECT_NEAR(m.StoreCurvature[2][1][150], 11.0 * phi_y, 1e-15);
  EXPECT_NEAR(m.StoreMoment[2][1][150], 1000.001, 1e-9);
  // Past yield the stored EI is the secant, moment over curvature, here about one eleventh of the
  // elastic 2.9e6.
  EXPECT_NEAR(m.StoreEI[2][1][150], 1000.001 / (11.0 * phi_y), 1e-6);
  EXPECT_NEAR(m.StoreNominalMoment[2][1], 1000001.0, 1e-6);

  EXPECT_EQ(m.McapNode[3], 0.0);
  // Halfway between 1.0e6 and 2.0e6 in-lb.
  EXPECT_DOUBLE_EQ(m.McapNode[4], 1.5e6);
  EXPECT_DOUBLE_EQ(m.McapNode[5], 2.0e6);
  EXPECT_DOUBLE_EQ(m.VcapNode[4], 10.0);  // not tapered: the top shear capacity

  const std::string plot = sinks.plot();
  std::string head = std::string("  150") + std::string(10, ' ') + "  0.0000000E+00  1.0000010E+03";
  head.resize(119, ' ');
  EXPECT_TRUE(Contains(plot, head + "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section\n"));
  EXPECT_TRUE(Contains(plot, "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=2, Pnt#=150\n"));
  EXPECT_FALSE(Contains(plot, "Line 4fb"));  // shape 7 does not taper
  const std::string messages = sinks.messages();
  EXPECT_TRUE(Contains(messages, "Start of computing elastic-plastic stiffness and moment capacity of Section 2\n"));
  // The node's EI follows the inertia down the section: 29.0e6 x 75 = 2.175e9 lb-in^2 at
  // mid-length.
  EXPECT_TRUE(Contains(messages, "Node   4   Mom. Cap. =       1500000.0   EI =    2.175000E+09\n"));
  EXPECT_FALSE(Contains(messages, "Node   3"));
  EXPECT_TRUE(Contains(messages, "Completed computing elastic-plastic stiffness of Section 2\n"));
}

TEST(ElasticPlasticSection, TaperedRectangleKeepsTheTopExtremeFibreStress) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Elastic_Section(m, 1);
  Section_Record& r = m.Pile_Sections[2];
  r.WidthTop = r.WidthBottom = 12.0;
  r.ShapeDepthTop = 10.0;
  r.ShapeDepthBottom = 20.0;
  r.InertiaTop = 12.0 * 1000.0 / 12.0;
  r.InertiaBottom = 12.0 * 8000.0 / 12.0;
  r.MpTop = 1.0e6;
  // Differs from the 4.0e6 expected below, so a capacity interpolated between the two Mp inputs
  // would fail the test.
  r.MpBottom = 5.0e6;
  r.LengthOfSection = 100.0;
  r.XSectionBottom = 100.0;
  m.i_FirstNodeInSection[2] = 2;
  m.i_LastNodeInSection[2] = 2;
  m.XNode[2] = 100.0;
  Compute_Elastic_Plastic_Section_EI(m, 2);
  // sigma = Mp c / I at the top; at the bottom the section modulus is four times larger.
  EXPECT_NEAR(m.McapNode[2], 4.0e6, 1e-6);
  EXPECT_TRUE(Contains(sinks.plot(), "Line 4fb : Num. Elas-Plas Points"));
}

}  // namespace
}  // namespace tarvo
