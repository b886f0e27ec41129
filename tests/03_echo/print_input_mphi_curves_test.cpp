// The block of a section with input moment-curvature curves: derived values,
// the elastic-perfectly-plastic test and the table layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "03_echo/echo_lines.h"
#include "03_echo/print_input_section_lines.h"
#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

struct Point {
  double moment, second;  // second: EI or curvature, as given
};

// Fills a section from curves listed from 0 into record arrays used from 1. Only the given
// quantity, curvature or EI, is stored; the other stays as it was, so a value found there later
// was derived by the printer.
void Set_Curves(Section_Record& r, bool as_curvature, const std::vector<std::vector<Point>>& curves) {
  r.Section_Type_Code = kSectionInputMPhi;
  r.b_MPhiAsCurvature = as_curvature;
  r.b_MPhiAsEI = !as_curvature;
  r.i_NumMPhiCurves = static_cast<int>(curves.size());
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const int ci = static_cast<int>(c) + 1;
    // Thrusts are 100, 200 and so on, different for each curve.
    r.InputThrust[ci] = 100.0 * ci;
    r.i_NumMPhiPoints[ci] = static_cast<int>(curves[c].size());
    for (std::size_t j = 0; j < curves[c].size(); ++j) {
      const int ji = static_cast<int>(j) + 1;
      r.InputMoment[ci][ji] = curves[c][j].moment;
      (as_curvature ? r.InputCurvature : r.InputEI)[ci][ji] = curves[c][j].second;
    }
  }
}

// The record is copied out because the model ends with Echo_Curves, and the derived values are
// part of what is tested.
struct Echo {
  bool epp = false;
  std::string report;
  Section_Record record;
};

// Sets USCS units and section 1, runs the printer and returns the flag, the text and the record.
// The flag starts as true, so a false result must have been written by the printer.
Echo Echo_Curves(bool as_curvature, const std::vector<std::vector<Point>>& curves) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  m.IUNITS = i_Units_USCS;
  Set_Curves(m.Pile_Sections[1], as_curvature, curves);
  m.Pile_Sections[1].b_ElasticPlasticCurves = true;  // left from an earlier run
  test::CapturedSinks sinks(m);
  Print_Input_MPhi_Curves(m, 1, Make_Section_Units(m));
  return {m.Pile_Sections[1].b_ElasticPlasticCurves, sinks.report(), m.Pile_Sections[1]};
}

// The accepted form: a zero point, a yield point, then the same moment at a larger curvature.
const std::vector<Point> kEPP = {{0.0, 0.0}, {500.0, 0.001}, {500.0, 0.01}};

TEST(PrintInputMPhiCurves, ElasticPerfectlyPlasticCurvesAreRecognised) {
  EXPECT_TRUE(Echo_Curves(true, {kEPP, kEPP}).epp);
  EXPECT_FALSE(Echo_Curves(false, {kEPP, kEPP}).epp);  // the same numbers read as EI
  std::vector<Point> four = kEPP;
  four.push_back({500.0, 0.02});
  // One curve with a fourth point is enough to refuse the section, even though its moment stays
  // flat.
  EXPECT_FALSE(Echo_Curves(true, {kEPP, four}).epp);
  // From here one condition is broken at a time: the moment drops to 499, the curvature does not
  // grow, the yield curvature is zero, the first moment is not zero. Last, no curves at all must
  // not count as passing.
  EXPECT_FALSE(Echo_Curves(true, {{{0.0, 0.0}, {500.0, 0.001}, {499.0, 0.01}}}).epp);
  EXPECT_FALSE(Echo_Curves(true, {{{0.0, 0.0}, {500.0, 0.01}, {500.0, 0.01}}}).epp);
  EXPECT_FALSE(Echo_Curves(true, {{{0.0, 0.0}, {500.0, 0.0}, {500.0, 0.01}}}).epp);
  EXPECT_FALSE(Echo_Curves(true, {{{1.0, 0.0}, {500.0, 0.001}, {500.0, 0.01}}}).epp);
  EXPECT_FALSE(Echo_Curves(true, {}).epp);
}

TEST(PrintInputMPhiCurves, CurvatureInputGetsItsEIAndTheFirstPointThatOfTheSecond) {
  // The first point is 0 over 0 and has no EI of its own, so it takes the 500000 of point 2.
  const Echo e = Echo_Curves(true, {kEPP});
  // 500 / 0.001 at points 1 and 2, 500 / 0.01 at point 3.
  EXPECT_EQ(e.record.InputEI[1][1], 500000.0);
  EXPECT_EQ(e.record.InputEI[1][2], 500000.0);
  EXPECT_EQ(e.record.InputEI[1][3], 50000.0);
  const std::string table =
      "   Number of Moment-vs.-Curvature Points on Curve 1" + std::string(4, ' ') + "=" +
      std::string(15, ' ') + "3\n\n"
      "   Point         Bending Moment            Computed EI            Bending Curvature \n"
      "    No.              in-lbs                   lb-in2                 radians/inch   \n"
      "   -----      --------------------     --------------------     --------------------\n"
      "      1             0.000000000000                  500000.           0.000000000000\n"
      "      2         500.00000000000000                  500000.         0.00100000000000\n"
      "      3         500.00000000000000                   50000.         0.01000000000000\n\n\n";
  EXPECT_TRUE(test::Ends_With_Text(e.report, table)) << e.report;
}

TEST(PrintInputMPhiCurves, EIInputGetsItsCurvatureAndAZeroEIGivesZeroCurvature) {
  // Curvature is moment over EI: 1000 / 1.0e6 = 0.001 at point 2. At point 3 the EI is 0, and the
  // result must be 0 and not an infinite value, either in the record or in the report.
  const Echo e = Echo_Curves(false, {{{0.0, 2.0e6}, {1000.0, 1.0e6}, {1500.0, 0.0}}});
  EXPECT_EQ(e.record.InputCurvature[1][1], 0.0);
  EXPECT_EQ(e.record.InputCurvature[1][2], 0.001);
  EXPECT_EQ(e.record.InputCurvature[1][3], 0.0);
  EXPECT_TRUE(test::Contains(e.report, "   Number of Moment-vs.-EI Points on Curve 1"));
  EXPECT_FALSE(test::Contains(e.report, "Not-a-Number"));
  EXPECT_FALSE(test::Contains(e.report, "Inf"));
}

TEST(PrintInputMPhiCurves, SectionWithoutCurvesPrintsItsHeadOnly) {
  const Echo e = Echo_Curves(true, {});
  // Padding the label to 55 characters puts the equals sign at column 56. The label is taken by
  // value because it is resized.
  auto line = [](std::string label, const std::string& rest) {
    label.resize(55, ' ');
    return label + "= " + rest + "\n";
  };
  // With no curves the report must stop after the count of 0, with no table headings. The other
  // values print as zero because nothing set them.
  EXPECT_EQ(e.report, "   Section 1 is a pile with user-defined nonlinear bending properties\n" +
                          line("   Length of section", "      0.0000 ft") +
                          line("   Section diameter", "      0.0000 in") +
                          line("   Shear capacity of section", "      0.0000 lbs") +
                          line("   Number of axial thrust force values", "           0") + "\n\n");
}

}  // namespace
}  // namespace tarvo
