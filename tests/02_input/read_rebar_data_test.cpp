/*
 * Checks how reinforcing bar lines become bar positions, sizes and areas in the current section
 * record. Shaft prepares a model with just enough geometry for the placement, and Read_Text then
 * runs the rebar reader alone on a short text. Two tests go through Read_Section_Data instead,
 * because what they check is the effect of the rebar group on the groups read after it. Next_Line
 * shows where reading stopped, which matters as much as the stored values: one line too many or
 * too few would put every later group out of step.
 */
#include "02_input/read_rebar_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "02_input/read_section_data.h"
#include "02_input/section_fixtures.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Next_Line;
using test::Read_Text;

// Allows for rounding in the sine and cosine terms. It is an absolute tolerance, fit for
// coordinates of the order of 10, where double spacing is about 2e-15.
constexpr double kRoundOff = 1e-12;

// A model whose section 1 is a round shaft (or a rectangle) ready for its bar lines.
std::unique_ptr<Model> Shaft(int type = 1, double diameter = 36.0, double depth = 0.0) {
  auto mp = Make_Model();
  // The rebar reader takes its section from this index, so it has to be set before the call; the
  // record filled below must be the same one.
  mp->i_CurrentSection = 1;
  Section_Record& s = mp->Pile_Sections[1];
  s.Section_Type_Code = type;
  s.SectionDiameter = diameter;
  // Width and diameter get the same value so that one helper serves round shafts, which leave
  // depth at 0, and rectangles, which need width and depth.
  s.SectionWidth = diameter;
  s.SectionDepth = depth;
  return mp;
}

TEST(ReadRebarData, CircleOfTwelveBars) {
  auto mp = Shaft();
  Model& m = *mp;
  // After the strength and modulus come the number of bundles, bars per bundle, size index, bar
  // diameter, bar area, clear cover and cage offset, one value to a line.
  const auto r = Read_Text(m,
                           "Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n"
                           "12\n1\n9\n1.128\n1.0\n3.0\n0.0\nEND\n",
                           Read_Rebar_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_TRUE(s.b_RebarSameAsAbove);
  EXPECT_TRUE(s.b_RebarInCircle);
  EXPECT_FALSE(s.b_RectangularRebar);
  EXPECT_EQ(s.FyRebar, 60000.0);
  EXPECT_EQ(s.i_BarSizeIndex, 9);
  EXPECT_EQ(s.NumBars, 12);
  const double R = 14.436;  // (36 - 1.128)/2 - 3
  for (int k = 1; k <= 12; ++k) {
    // Bar 1 lies on the positive x axis and each next bar is 30 degrees further on, towards
    // positive y; bar 4 is therefore at (0, 14.436).
    const double angle = (k - 1) * std::numbers::pi / 6.0;
    EXPECT_NEAR(s.BarX[k], R * std::cos(angle), kRoundOff);
    EXPECT_NEAR(s.BarY[k], R * std::sin(angle), kRoundOff);
    EXPECT_EQ(s.BarDiameter[k], 1.128);
    EXPECT_EQ(s.BarArea[k], 1.0);
  }
}

TEST(ReadRebarData, BundlesAndCageOffset) {
  // 8 bundles of 2: 16 bars, bundle angles 45 degrees apart, every y shifted by 1.5.
  auto mp = Shaft();
  Model& m = *mp;
  const auto r = Read_Text(m,
                           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                           "8\n2\n8\n1.0\n0.79\n3.0\n1.5\nEND\n",
                           Read_Rebar_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.NumBars, 16);
  // The circle radius is (36 - 1)/2 - 3 = 14.5. The two bars of a bundle sit side by side on it,
  // each turned from the bundle angle by bar radius over circle radius, 0.5/14.5, so that their
  // centres are about one diameter apart.
  const double R = 14.5, half_beta = 0.5 / 14.5;
  const double theta = std::numbers::pi / 4.0;  // bundle 2
  // Bars are numbered bundle by bundle: 1 and 2 belong to bundle 1, so bar 3 is the first bar of
  // bundle 2 and takes the minus sign.
  EXPECT_NEAR(s.BarX[3], R * std::cos(theta - half_beta), kRoundOff);
  EXPECT_NEAR(s.BarY[3], R * std::sin(theta - half_beta) + 1.5, kRoundOff);
  EXPECT_NEAR(s.BarY[1], R * std::sin(-half_beta) + 1.5, kRoundOff);
  EXPECT_EQ(s.BarY[17], 0.0);  // the shift stops at the last bar
}

// The section is 30 wide and 24 deep. Using the width would put the first bar at (30 - 1)/2 - 2 =
// 12.5, outside the 12 available from the centre to the nearer faces.
TEST(ReadRebarData, RectangularPileCircleFitsTheSmallerSide) {
  auto mp = Shaft(0, 30.0, 24.0);
  Model& m = *mp;
  const auto r = Read_Text(m,
                           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                           "6\n1\n8\n1.0\n0.79\n2.0\n0\nEND\n",
                           Read_Rebar_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_NEAR(m.Pile_Sections[1].BarX[1], 9.5, kRoundOff);  // (24 - 1)/2 - 2
}

// The word order of the layout line decides the format: "layout manual" is followed by an offset
// line, "manual layout" is not. The offset moves y only, so the first bar goes from -5 to -3 and
// its x stays 10.
TEST(ReadRebarData, ManualLayoutsWithAndWithoutOffset) {
  const struct {
    const char* layout;
    const char* offset_line;
    double shift;
  } cases[] = {{"Rebar in manual layout", "", 0.0}, {"Rebar in layout manual", "2.0\n", 2.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    auto mp = Shaft();
    Model& m = *mp;
    m.Pile_Sections[1].CageOffset = 7.0;  // a manual layout without an offset line leaves it alone
    // The bar lines are numbered 1, 3, 2 on purpose. Bars are stored in the order they are read,
    // so slot 2 gets the size 9 bar of the line numbered 3.
    const auto r = Read_Text(m,
                             std::string("Rebar Arrangement Not Same As Section Above\n") + c.layout +
                                 "\n60000\n29000000\n" + c.offset_line +
                                 "3\n1 8 1.0 0.79 10 -5\n3 9 1.128 1.0 -10 0\n2 8 1.0 0.79 0 5\nEND\n",
                             Read_Rebar_Data);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Next_Line(m), "END");
    const Section_Record& s = m.Pile_Sections[1];
    EXPECT_FALSE(s.b_RebarInCircle);
    EXPECT_FALSE(s.b_RectangularRebar);
    EXPECT_EQ(s.NumBars, 3);
    EXPECT_EQ(s.i_BarSize[2], 9);
    EXPECT_EQ(s.BarDiameter[2], 1.128);
    EXPECT_EQ(s.BarX[1], 10.0);
    EXPECT_EQ(s.BarY[1], -5.0 + c.shift);
    EXPECT_EQ(s.BarY[3], 5.0 + c.shift);
    EXPECT_EQ(s.CageOffset, c.shift == 0.0 ? 7.0 : c.shift);
  }
}

TEST(ReadRebarData, SIManualBarsAreReadInMillimetres) {
  auto mp = Shaft();
  Model& m = *mp;
  m.IUNITS = i_Units_SI;
  const auto r = Read_Text(m,
                           "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n420000\n200000000\n"
                           "1\n1 25 25.4 510 300 -150\nEND\n",
                           Read_Rebar_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = m.Pile_Sections[1];
  // Lengths are divided by 1000 and areas by 1000000: 25.4 mm becomes 0.0254 m and 510 square mm
  // becomes 0.00051 square m. The strength is stored as read.
  EXPECT_DOUBLE_EQ(s.BarDiameter[1], 0.0254);
  EXPECT_DOUBLE_EQ(s.BarArea[1], 0.00051);
  EXPECT_DOUBLE_EQ(s.BarX[1], 0.3);
  EXPECT_DOUBLE_EQ(s.BarY[1], -0.15);
  EXPECT_EQ(s.FyRebar, 420000.0);
}

TEST(ReadRebarData, NoRebarEndsTheGroup) {
  auto mp = Shaft();
  Model& m = *mp;
  // A leftover count is planted, because a reader that merely returned at "No rebar" would keep
  // five bars from before.
  m.Pile_Sections[1].NumBars = 5;
  const auto r = Read_Text(m, "No rebar\nUnconfined Section\n", Read_Rebar_Data);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(m.Pile_Sections[1].NumBars, 0);
  EXPECT_EQ(Next_Line(m), "Unconfined Section");
}

TEST(ReadRebarData, NoRebarForgetsAnEarlierRectangularLayout) {
  // The same section slot held a rectangular layout in an earlier run: the
  // confinement lines of this one must not be read with tie legs.
  auto mp = Make_Model();
  Model& m = *mp;
  m.Pile_Sections[1].b_RectangularRebar = true;
  const auto r = Read_Text(m,
                           test::One_Section("1", std::string("30\n0\n36\n") + test::kDefaultConcrete +
                                                      "No rebar\nConfined Section\n1\n4\n1\n60000\n0.5\n0.2\n3.0\n"
                                                      "No strain hardening\n" + test::kNoOptions),
                           Read_Section_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  // The values 60000 and 3.0 reach these fields only if the confinement group was read line for
  // line in its circular form; a different number of lines would shift them.
  EXPECT_EQ(m.Pile_Sections[1].FyTransverse, 60000.0);
  EXPECT_EQ(m.Pile_Sections[1].SpacingTransverse, 3.0);
}

// The layout line itself is used up, but the strength line stays unread, and no error is raised.
TEST(ReadRebarData, UnknownLayoutReadsNothingMore) {
  auto mp = Shaft();
  Model& m = *mp;
  const auto r = Read_Text(m, "Rebar Arrangement Not Same As Section Above\nRebar in spiral\n60000\n",
                           Read_Rebar_Data);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Next_Line(m), "60000");
}

TEST(ReadRebarData, UnrecognisedContinuationLine) {
  auto mp = Shaft();
  Model& m = *mp;
  const auto r = Read_Text(m, "Rebar same as above\n", Read_Rebar_Data);
  EXPECT_EQ(r.status, 195);
  EXPECT_EQ(r.report,
            "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n" +
                test::Ended_Prematurely("INP00095"));
}

// The lines start at the layout line, since the test puts the arrangement line in front of them.
// The unnamed namespace keeps this type apart from the one of the same name in the section reader
// tests.
struct RefusalCase {
  const char* what;
  const char* lines;
  int error;
  const char* problem;
};

TEST(ReadRebarData, RefusesLayoutsItCannotPlace) {
  // Totals are checked as products, 101 bundles of 3 giving 303. A 3 by 3 grid has 2(3 + 3) - 4 =
  // 8 perimeter places, leaving out the centre. That formula would give 6 for a 1 by 4 grid, yet a
  // single row holds just 4, so it has to be counted separately.
  const RefusalCase cases[] = {
      {"no bars per bundle", "Rebar in circle\n60000\n29000000\n8\n0\n8\n1.0\n0.79\n3.0\n0\n", 192,
       "Problem:  The number of bars per bundle = 0 of pile section 1 is less than 1."},
      {"bundles times bars past 300", "Rebar in circle\n60000\n29000000\n101\n3\n8\n0.5\n0.2\n3.0\n0\n", 190,
       "Problem:  The number of reinforcing bars = 303 exceeds the maximum of 300."},
      {"manual bars past 300", "Rebar in manual layout\n60000\n29000000\n301\n1 8 1 1 0 0\n", 190,
       "Problem:  The number of reinforcing bars = 301 exceeds the maximum of 300."},
      {"rectangle with a bundle too many",
       "Rebar in Rectangular Layout\n60000\n29000000\n9\n1\n3\n3\n8\n1.0\n0.79\n2.0\n0\n", 192,
       "Problem:  The rectangular rebar layout of 3 by 3 bundles of pile section 1 holds 8 bundles on "
       "its perimeter, but 9 bundles were entered."},
      {"rectangle with a bundle too few",
       "Rebar in Rectangular Layout\n60000\n29000000\n3\n1\n1\n4\n8\n1.0\n0.79\n2.0\n0\n", 192,
       "Problem:  The rectangular rebar layout of 1 by 4 bundles of pile section 1 holds 4 bundles on "
       "its perimeter, but 3 bundles were entered."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Shaft(0, 18.0, 24.0);
    Model& m = *mp;
    const auto r = Read_Text(m, std::string("Rebar Arrangement Not Same As Section Above\n") + c.lines + "END\n",
                             Read_Rebar_Data);
    EXPECT_EQ(r.status, c.error);
    EXPECT_TRUE(Contains(r.report, std::string("\n\n") + c.problem + "\nSolution: ")) << r.report;
    EXPECT_EQ(m.Pile_Sections[1].BarX[1], 0.0);  // nothing placed
  }
}

TEST(ReadRebarData, PlacementErrorStopsTheSectionReader) {
  // A bar wider than the shaft: runtime error 39, and the reader goes no further.
  auto mp = Make_Model();
  Model& m = *mp;
  const auto r = Read_Text(m,
                           test::One_Section("1", std::string("30\n0\n2\n") + test::kDefaultConcrete +
                                                      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                                                      "60000\n29000000\n4\n1\n8\n3.0\n0.79\n0.5\n0\n"
                                                      "Unconfined Section\n" + test::kNoOptions),
                           Read_Section_Data);
  // Runtime errors return their number plus 200, so 39 becomes 239, while input data errors add
  // 100.
  EXPECT_EQ(r.status, 239);
  EXPECT_TRUE(Contains(r.report, "**** Runtime Error No. 39 ****\n\nProblem:  Input value for rebar diameter "
                                 "is greater than pile diameter.\n"));
  // The whole rebar group has been consumed by the time placement fails, and reading stops at the
  // confinement line. No depth points follow, so the pile length stays 0.
  EXPECT_EQ(Next_Line(m), "Unconfined Section");
  EXPECT_EQ(m.PileLength, 0.0);
}

}  // namespace
}  // namespace tarvo
