/*
 * Checks how the moment-rotation curve at the pile tip is echoed and how its rotations are judged.
 * Load_Moment_Curve puts the points into the model, and the print call writes the whole table
 * before it reports a fault, so a rejected curve is still listed ahead of the error text. A
 * rejection sets the error code to 150, writes problem and solution to both the message file and
 * the report, and closes the report with the early-ending notice. A good curve leaves the code at
 * 0 and ends with three empty lines.
 */
#include "03_echo/print_input_tip_moment_curve.h"

#include <gtest/gtest.h>

#include <vector>

#include "03_echo/echo_test_support.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;

// The unnamed namespace lets another test source define its own Point without a clash at link
// time.
struct Point {
  double rotation, moment;
};

// The curve arrays count from 1, so points[0] goes to index 1. The caller keeps the list within
// the capacity of those arrays.
void Load_Moment_Curve(Model& m, const std::vector<Point>& points) {
  m.Num_TipMoment_Points = static_cast<int>(points.size());
  for (std::size_t j = 0; j < points.size(); ++j) {
    m.TipCurveRotation[j + 1] = points[j].rotation;
    m.TipCurveMoment[j + 1] = points[j].moment;
  }
}

// Header for US customary units; the SI test spells out its own because the moment unit becomes
// kN-m.
const std::string kMomentTable =
    "Point       Rotation             Tip Moment\n"
    " No.          RAD                 in-lb\n"
    "-----     ------------     ---------------\n";

// The printed number is 50 while the model stores 150. The text stops where the line with the
// failing point follows.
const std::string kProblem =
    "**** Input Data Error No. 50 ****\n"
    "\n"
    "Problem:   The input data for moment resistance at the pile tip appears to be in \n";
// Stops short of the last line, whose wording depends on the output and on the failing point, so
// each test appends its own.
const std::string kSolution =
    "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n";

TEST(PrintInputTipMomentCurve, GoodCurveIsTabulated) {
  auto mp = Make_Model();
  auto& m = *mp;
  Set_Unit_Labels(m, i_Units_SI);
  Load_Moment_Curve(m, {{0.0, 0.0}, {0.002, 5000.0}});
  CapturedSinks sinks(m);
  Print_Input_Tip_Moment_Curve(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(sinks.report(), test::Heading_Block(23, "Moment Resistance Curve at Pile Tip") +
                                "Point       Rotation             Tip Moment\n"
                                " No.          RAD                 kN-m\n"
                                "-----     ------------     ---------------\n"
                                "   1       0.000000               0.000\n"
                                "   2       0.002000            5000.000\n"
                                "\n\n\n");
}

// The message file and the report word the last line differently.
TEST(PrintInputTipMomentCurve, FirstRotationOffZeroFailsAtPointOneThoughItsMomentIsZero) {
  auto mp = Make_Model();
  auto& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  // The second rotation does rise, so the rule for the first point is tested alone: the curve must
  // start at 0, and 0.0001 is not rounded down to it.
  Load_Moment_Curve(m, {{0.0001, 0.0}, {0.002, 5000.0}});
  CapturedSinks sinks(m);
  Print_Input_Tip_Moment_Curve(m);
  const std::string where = "           error at point 1.\n\n";
  EXPECT_EQ(m.i_Error_Code, 150);
  EXPECT_EQ(sinks.messages(),
            kProblem + where + kSolution + "           increase in totation and magnitude.\n");
  EXPECT_EQ(sinks.report(), test::Heading_Block(23, "Moment Resistance Curve at Pile Tip") +
                                kMomentTable +
                                "   1       0.000100               0.000\n"
                                "   2       0.002000            5000.000\n" +
                                kProblem + where + kSolution +
                                "           increase in rotation and magnitude.\n" +
                                test::Ended_Prematurely("INP00050"));
}

TEST(PrintInputTipMomentCurve, FallingRotationFailsAtThatPoint) {
  auto mp = Make_Model();
  auto& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  // Rotation 0.001 lies below the 0.002 before it, so point 3 fails although its moment still
  // grows from 5000 to 6000.
  Load_Moment_Curve(m, {{0.0, 0.0}, {0.002, 5000.0}, {0.001, 6000.0}});
  CapturedSinks sinks(m);
  Print_Input_Tip_Moment_Curve(m);
  const std::string where = "           error at point 3.\n\n";
  EXPECT_EQ(m.i_Error_Code, 150);
  EXPECT_EQ(sinks.messages(),
            kProblem + where + kSolution + "           increase in rotation and magnitude.\n");
  EXPECT_EQ(sinks.report(), test::Heading_Block(23, "Moment Resistance Curve at Pile Tip") +
                                kMomentTable +
                                "   1       0.000000               0.000\n"
                                "   2       0.002000            5000.000\n"
                                "   3       0.001000            6000.000\n" +
                                kProblem + where + kSolution +
                                "           increase in rotationn and magnitude.\n" +
                                test::Ended_Prematurely("INP00050"));
}

}  // namespace
}  // namespace tarvo
