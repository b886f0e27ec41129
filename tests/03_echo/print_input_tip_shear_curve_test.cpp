/*
 * Checks the echo of the shear-displacement curve at the pile tip: the table, its unit labels, and
 * the rule that deflections start at zero and rise strictly. Load_Shear_Curve fills the model,
 * then the print call lists the points and judges them. A rejected curve leaves error code 150 and
 * a text naming the first offending point; an accepted one leaves code 0 and an empty message
 * file. The last test covers a point count larger than the arrays.
 */
#include "03_echo/print_input_tip_shear_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "03_echo/echo_test_support.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;

// x is the deflection and y the shear force, as Load_Shear_Curve stores them.
struct Point {
  double x, y;
};

// points[0] lands at index 1 of the model arrays. An empty list gives a count of 0, which the
// check accepts.
void Load_Shear_Curve(Model& m, const std::vector<Point>& points) {
  m.Num_TipShear_Points = static_cast<int>(points.size());
  for (std::size_t j = 0; j < points.size(); ++j) {
    m.TipCurveDeflection[j + 1] = points[j].x;
    m.TipCurveShear[j + 1] = points[j].y;
  }
}

const std::string kShearHeader =
    "Point     Displacement     Tip Shear Force\n"
    " No.           in                  lbs\n"
    "-----     ------------     ---------------\n";

TEST(PrintInputTipShearCurve, GoodCurveIsTabulatedAndClosedByThreeEmptyLines) {
  auto mp = Make_Model();
  auto& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  Load_Shear_Curve(m, {{0.0, 0.0}, {0.1, 50.0}, {0.5, 120.0}});
  CapturedSinks sinks(m);
  Print_Input_Tip_Shear_Curve(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(sinks.report(), test::Heading_Block(23, "Shear Resistance Curve at Pile Tip") +
                                kShearHeader +
                                "   1          0.000               0.000\n"
                                "   2          0.100              50.000\n"
                                "   3          0.500             120.000\n"
                                "\n\n\n");
  EXPECT_EQ(sinks.messages(), "");
}

TEST(PrintInputTipShearCurve, SiLabelsNameMetersAndKilonewtons) {
  auto mp = Make_Model();
  auto& m = *mp;
  Set_Unit_Labels(m, i_Units_SI);
  // One point at the origin is enough to pass the check, and the label line is what matters here.
  // The newline that opens the searched text pins the match to the start of a line.
  Load_Shear_Curve(m, {{0.0, 0.0}});
  CapturedSinks sinks(m);
  Print_Input_Tip_Shear_Curve(m);
  EXPECT_TRUE(test::Contains(sinks.report(), "\n No.           m                   kN\n"))
      << sinks.report();
}

TEST(PrintInputTipShearCurve, EqualDeflectionsFailAtTheSecondOfThemInBothFiles) {
  auto mp = Make_Model();
  auto& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  // A step from 0.2 to 0.2 does not rise, so equality fails, and the later point of the pair is
  // the one named.
  Load_Shear_Curve(m, {{0.0, 0.0}, {0.2, 10.0}, {0.2, 20.0}});
  CapturedSinks sinks(m);
  Print_Input_Tip_Shear_Curve(m);
  // One block serves both outputs because they receive identical text; the report goes on with the
  // early-ending notice.
  const std::string block =
      "**** Input Data Error No. 50 ****\n"
      "\n"
      "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
      "           error at point 3.\n"
      "\n"
      "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
      "           increase in deflection and magnitude.\n";
  EXPECT_EQ(m.i_Error_Code, 150);
  EXPECT_EQ(sinks.messages(), block);
  EXPECT_EQ(sinks.report(), test::Heading_Block(23, "Shear Resistance Curve at Pile Tip") +
                                kShearHeader +
                                "   1          0.000               0.000\n"
                                "   2          0.200              10.000\n"
                                "   3          0.200              20.000\n" +
                                block + test::Ended_Prematurely("INP00050"));
}

// The point named by the check (0 for a curve that passes); only the abscissa counts.
TEST(PrintInputTipShearCurve, CheckLooksAtTheAbscissaOnly) {
  // A comparison with not-a-number is false, so a check that fails a point when it is at or below
  // the previous one would let it through. These cases hold the check to the opposite form: a
  // point passes when it is greater than the one before.
  const double nan = std::nan("");
  struct Case {
    const char* what;
    std::vector<Point> curve;
    int failing_point;
  };
  // Where a curve breaks the rule twice, the first break is reported: 0, 0.3, 0.2, 0.1 falls at
  // points 3 and 4 and must name 3.
  const Case cases[] = {
      {"rising from the origin", {{0, 0}, {0.1, 50}, {0.5, 120}}, 0},
      {"non-zero first shear", {{0, 25}, {0.1, 50}}, 0},
      {"falling shears", {{0, 100}, {0.1, 50}, {0.2, 10}}, 0},
      {"no points", {}, 0},
      {"single origin point", {{0, 0}}, 0},
      {"first deflection off zero", {{0.0001, 0}, {0.1, 50}}, 1},
      {"negative first deflection", {{-0.1, 0}, {0.1, 50}}, 1},
      {"equal deflections", {{0, 0}, {0.2, 10}, {0.2, 20}}, 3},
      {"doubling back", {{0, 0}, {0.3, 10}, {0.2, 20}}, 3},
      {"doubling back early", {{0, 0}, {0.3, 10}, {0.2, 20}, {0.1, 30}}, 3},
      {"not-a-number deflection", {{0, 0}, {nan, 10}, {0.2, 20}}, 2},
      {"not-a-number first deflection", {{nan, 0}, {0.2, 20}}, 1},
  };
  for (const Case& c : cases) {
    // A new model for each case keeps the error code and leftover points of one curve from
    // reaching the next.
    auto mp = Make_Model();
    auto& m = *mp;
    Set_Unit_Labels(m, i_Units_USCS);
    Load_Shear_Curve(m, c.curve);
    CapturedSinks sinks(m);
    Print_Input_Tip_Shear_Curve(m);
    const std::string messages = sinks.messages();
    if (c.failing_point == 0) {
      EXPECT_EQ(m.i_Error_Code, 0) << c.what;
      EXPECT_EQ(messages, "") << c.what;
    } else {
      EXPECT_EQ(m.i_Error_Code, 150) << c.what;
      // The full stop after the number keeps a search for point 1 from matching a longer number
      // such as 12.
      EXPECT_TRUE(test::Contains(messages, "           error at point " +
                                               std::to_string(c.failing_point) + ".\n"))
          << c.what << "\n" << messages;
    }
  }
}

TEST(PrintInputTipShearCurve, CountBeyondCapacityReadsOnlyTheTable) {
  auto mp = Make_Model();
  auto& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  // Steps of 0.1 from 0 make the filled part a valid curve, so an error here would have to come
  // from reading past its last point.
  for (int j = 1; j <= kMaxTipCurvePoints; ++j) m.TipCurveDeflection[j] = 0.1 * (j - 1);
  // The count claims ten points more than the table has. Rows 52 and 53 are literals below, which
  // ties this test to a capacity of 52; they have to change along with it.
  m.Num_TipShear_Points = kMaxTipCurvePoints + 10;
  CapturedSinks sinks(m);
  Print_Input_Tip_Shear_Curve(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "\n  52 ")) << report;
  EXPECT_FALSE(test::Contains(report, "\n  53 ")) << report;
}

}  // namespace
}  // namespace tarvo
