/*
 * Passes the text of one pile section to Read_Section_Data and checks the moment-curvature tables
 * it leaves in Pile_Sections[1]. The first two tests give the points as moment with EI and as
 * moment with curvature, and check that the missing quantity is derived through curvature = moment
 * / EI. The other two feed curves that must be turned down and look at the status and the problem
 * line in the report.
 */
#include "02_input/read_section_mphi_curves.h"

#include <gtest/gtest.h>

#include <string>

#include "02_input/read_section_data.h"
#include "02_input/section_fixtures.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Next_Line;
using test::Read_Text;

// Two curves of two and three points; the second value of a point is EI for
// code 13 (kEICurves) and curvature for code -13 (kCurves).
constexpr char kEICurves[] =
    "36\n2\n0\n2\n0\n4e10\n1e7\n4e10\n500000\n3\n0\n1e11\n2e7\n1e11\n3e7\n3e10\n";
// The order is width 36, curve count 2, then for a curve its thrust, its point count and the
// pairs. Curve 2 has thrust 500000 and 3 points; its curvatures match the EI values of the other
// text, since 2e7 / 2e-4 = 1e11 and 3e7 / 1e-3 = 3e10.
constexpr char kCurves[] =
    "36\n2\n0\n2\n0\n4e10\n1e7\n4e10\n500000\n3\n0\n0\n2e7\n2e-4\n3e7\n1e-3\n";

TEST(ReadSectionMPhiCurves, MomentAndEIGiveTheCurvature) {
  auto mp = Make_Model();
  Model& m = *mp;
  const auto r = Read_Text(m, test::One_Section("13", std::string("40\n0\n") + kEICurves), Read_Section_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.Section_Type_Code, 13);
  EXPECT_TRUE(s.b_MPhiAsEI);
  EXPECT_TRUE(s.b_UserMPhi);
  EXPECT_FALSE(s.b_MPhiAsCurvature);
  EXPECT_EQ(s.SectionDiameter, 36.0);
  EXPECT_EQ(m.WidthPoint[1], 36.0);
  EXPECT_EQ(s.i_NumMPhiCurves, 2);
  EXPECT_EQ(s.i_NumMPhiPoints[1], 2);
  EXPECT_EQ(s.i_NumMPhiPoints[2], 3);
  EXPECT_EQ(s.InputThrust[2], 500000.0);
  EXPECT_EQ(s.InputMoment[1][2], 1e7);
  EXPECT_EQ(s.InputEI[1][2], 4e10);
  // Derived as 1e7 / 4e10 = 2.5e-4, so it is compared with tolerance for rounding, while values
  // taken from the text must match exactly.
  EXPECT_DOUBLE_EQ(s.InputCurvature[1][2], 2.5e-4);
  EXPECT_EQ(s.InputCurvature[1][1], 0.0);
  EXPECT_EQ(s.InputEI[2][1], 1e11);
  EXPECT_DOUBLE_EQ(s.InputCurvature[2][3], 1e-3);
}

TEST(ReadSectionMPhiCurves, MomentAndCurvatureGiveTheEI) {
  auto mp = Make_Model();
  Model& m = *mp;
  const auto r = Read_Text(m, test::One_Section("-13", std::string("40\n0\n") + kCurves), Read_Section_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  // The minus sign of -13 selects the input form only; the stored code is 13 and the form survives
  // in the flag.
  EXPECT_EQ(s.Section_Type_Code, 13);
  EXPECT_TRUE(s.b_MPhiAsCurvature);
  EXPECT_TRUE(s.b_UserMPhi);
  EXPECT_FALSE(s.b_MPhiAsEI);
  EXPECT_EQ(s.InputCurvature[2][2], 2e-4);
  EXPECT_DOUBLE_EQ(s.InputEI[2][2], 1e11);
  EXPECT_DOUBLE_EQ(s.InputEI[2][3], 3e10);
  // Zero curvature (first point of a curve) stores EI 0, not an infinity or NaN.
  EXPECT_EQ(s.InputEI[2][1], 0.0);
  EXPECT_EQ(s.InputEI[1][1], 0.0);
}

// Both texts end long before the declared curves or points are complete, so the status must come
// from the count itself, one above its limit.
TEST(ReadSectionMPhiCurves, RefusesMoreCurvesOrPointsThanTheTablesHold) {
  const struct {
    const char* what;
    const char* lines;
    const char* problem;
  } cases[] = {
      {"101 curves", "36\n101\n0\n2\n",
       "Problem:  The number of input moment-curvature curves = 101 exceeds the maximum of 100."},
      {"151 points", "36\n1\n0\n151\n0\n0\n",
       "Problem:  The number of points of an input moment-curvature curve = 151 exceeds the maximum of 150."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    const auto r = Read_Text(m, test::One_Section("13", std::string("40\n0\n") + c.lines), Read_Section_Data);
    EXPECT_EQ(r.status, 190);
    EXPECT_TRUE(Contains(r.report, c.problem)) << r.report;
    EXPECT_EQ(m.Pile_Sections[1].i_NumMPhiPoints[1], 0);  // the refused curve holds nothing
  }
}

// The equal case has thrusts 0, 250.5 and 250.5, so the pair reported is 2 and 3. Its text stops
// after the third point count: the refusal may not wait for that curve's points.
TEST(ReadSectionMPhiCurves, RefusesThrustsNotStrictlyAscending) {
  const struct {
    const char* what;
    int units;
    const char* lines;
    const char* problem;
  } cases[] = {
      {"descending", i_Units_USCS, "36\n2\n500000\n2\n0\n4e10\n1e7\n4e10\n0\n2\n0\n4e10\n1e7\n4e10\n",
       "Problem:  The axial thrusts of input moment-curvature curves 1 and 2 of pile section 1, 500000.0000 "
       "lbs "
       "and 0.0000 lbs, are not in ascending order."},
      {"equal", i_Units_SI, "900\n3\n0\n2\n0\n4e4\n1e3\n4e4\n250.5\n2\n0\n4e4\n1e3\n4e4\n250.5\n2\n",
       "Problem:  The axial thrusts of input moment-curvature curves 2 and 3 of pile section 1, 250.5000 kN "
       "and 250.5000 kN, are not in ascending order."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    // Must be set before the read, because the problem line prints lbs or kN accordingly.
    m.IUNITS = c.units;
    const auto r = Read_Text(m, test::One_Section("13", std::string("40\n0\n") + c.lines), Read_Section_Data);
    EXPECT_EQ(r.status, 192);
    EXPECT_TRUE(Contains(r.report, c.problem)) << r.report;
    EXPECT_TRUE(Contains(r.report, "Solution: Enter the curves of a section in order of strictly increasing axial "
                                   "thrust."));
  }
}

}  // namespace
}  // namespace tarvo
