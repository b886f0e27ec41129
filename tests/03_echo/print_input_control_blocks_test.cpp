/*
 * Checks the report text of several input echo blocks: stiffness matrix, pushover, slope and
 * batter, p-y modifiers, soil movements and distributed loads. A shared helper builds a model,
 * lets the test fill it, runs one print function and returns the captured report. Fields a test
 * leaves alone keep the values of a new model, and several expected rows rely on these being zero.
 * The last tests give counts larger than the tables to check where the rows stop.
 */
#include "03_echo/print_input_control_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

// Setup and print are template parameters, so a test can pass a lambda or the print function
// itself; a lambda is needed where the print function takes a second argument. The setup runs
// after the units are set and before the sinks are attached, so the returned text comes from the
// print step.
template <class Setup, class Print>
std::string Block(int units, Setup setup, Print print) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, units);
  m.IUNITS = units;
  setup(m);
  test::CapturedSinks sinks(m);
  print(m);
  return sinks.report();
}

// Pads the label to 55 characters so that the rest starts in column 56. A longer label would be
// cut by the resize. An empty label gives 55 blanks, as in the radians line below a degrees line.
std::string At_56(std::string label, const std::string& rest) {
  label.resize(55, ' ');
  return label + rest + "\n";
}

TEST(PrintInputKmatrixControl, UserMaximaAndArithmeticPoints) {
  const std::string report = Block(
      i_Units_SI,
      [](Model& m) {
        m.i_Kmatrix_Method = 2;
        m.Kmatrix_YMax = 0.05;
        m.Kmatrix_RotationMax = 0.01;
        m.Num_Kmatrix_Points = 20;
        m.i_Kmatrix_Spacing = 1;
      },
      Print_Input_Kmatrix_Control);
  EXPECT_EQ(report,
            test::Heading_Block(16, "Control Data for Pile-head Stiffness Computations") +
                "  Computation Method 2 - Use user-specified maximum pile-head displacements\n\n" +
                At_56("  - Maximum pile-head displacement", "=     0.050000 m") +
                At_56("  - Maximum pile-head rotation    ", "=     0.010000 radians") +
                At_56("  Number of K-matrix points to generate", "=           20") +
                At_56("  Point distribution method", "= arithmetic distribution") + "\n\n\n");
}

TEST(PrintInputPushoverControl, UserListHasNoRangeLines) {
  const std::string report = Block(
      i_Units_USCS,
      [](Model& m) {
        m.i_Pushover_Fixity = 5;  // no such fixity: no line
        // Spacing 2 selects the user's list: a count and a table replace the lines for the number
        // of points, the distribution method and the range.
        m.i_Pushover_Spacing = 2;
        m.Num_Pushover_Points = 2;
        m.Pushover_YList[1] = 0.5;
        m.Pushover_YList[2] = 1.5;
      },
      Print_Input_Pushover_Control);
  EXPECT_EQ(report, test::Heading_Block(23, "Control Data for Pushover Analysis") +
                        "\n  Number of user-defined pushover displacement values = 2\n\n"
                        "     Point          Displacement\n"
                        "      No." + std::string(16, ' ') + "in\n"
                        "  ------------      ------------\n"
                        "        1" + std::string(11, ' ') + "    0.500000\n"
                        "        2" + std::string(11, ' ') + "    1.500000\n\n\n\n");
}

TEST(PrintInputPushoverControl, GeneratedPointsShowTheirRange) {
  const std::string report = Block(
      i_Units_USCS,
      [](Model& m) {
        m.i_Pushover_Fixity = 2;
        // Spacing 0 is reported as logarithmic, and the range lines appear because the points are
        // generated between the two limits.
        m.i_Pushover_Spacing = 0;
        m.Num_Pushover_Points = 10;
        m.Pushover_YMin = 0.01;
        m.Pushover_YMax = 2.0;
      },
      Print_Input_Pushover_Control);
  // Only the end of the report is compared. The unit label keeps a blank after "in", which the
  // expected text must repeat.
  EXPECT_TRUE(test::Ends_With_Text(
      report, At_56("Pile-head fixity condition", "= free and fixed head") +
                  At_56("Number of pushover points to generate", "=           10") +
                  At_56("Pushover point distribution method", "=  logarithmic") + "\n" +
                  At_56("Minimum pushover pile-head deflection", "=     0.010000 in ") +
                  At_56("Maximum pushover pile-head deflection", "=     2.000000 in ") + "\n\n\n"));
}

TEST(PrintInputSlopeAndBatter, DegreesAndRadians) {
  // The angle is held in radians: 0.1 times 180 / pi is 5.7296, printed as 5.730 degrees. The
  // batter angle is left at zero and still gets both of its lines.
  const std::string report = Block(
      i_Units_USCS, [](Model& m) { m.GroundSlopeAngle = 0.1; }, Print_Input_Slope_And_Batter);
  EXPECT_EQ(report, test::Heading_Block(23, "Ground Slope and Pile Batter Angles") +
                        At_56("Ground Slope Angle", "=        5.730 degrees") +
                        At_56("", "=        0.100 radians") + "\n" +
                        At_56("Pile Batter Angle", "=        0.000 degrees") +
                        At_56("", "=        0.000 radians") + "\n\n");
}

TEST(PrintInputPYModifiers, TableOfMultipliers) {
  const std::string report = Block(
      i_Units_USCS,
      [](Model& m) {
        m.Num_PY_Modifiers = 2;
        // Points count from 1. The first depth is not set and prints as 0.000, while 10.0 is
        // printed unchanged under ft.
        m.XPYModifier[2] = 10.0;
        m.PMultiplier[1] = 0.8;
        m.PMultiplier[2] = 0.9;
        m.YMultiplier[1] = m.YMultiplier[2] = 1.0;
      },
      Print_Input_PY_Modifiers);
  EXPECT_EQ(report, test::Heading_Block(20, "p-y Modification Factors for Group Action") +
                        "Distribution of p-y modifiers with depth defined using 2 points\n\n"
                        "Point      Depth X         p-mult         y-mult\n"
                        " No.          ft\n"
                        "-----     ----------     ----------     ----------\n"
                        "  1            0.000         0.8000         1.0000\n"
                        "  2           10.000         0.9000         1.0000\n\n\n\n");
}

TEST(PrintInputSoilMovements, IndividualProfilesOneAfterAnother) {
  const std::string report = Block(
      i_Units_SI,
      [](Model& m) {
        // The second load case gets no points, so its count line and table header appear with no
        // rows below them. The first index is the load case, the second the point.
        m.NumLoadCases = 2;
        m.Num_SoilMove_Points[1] = 1;
        m.XSoilMove[1][1] = 2.0;
        m.SoilMovement[1][1] = 0.025;
      },
      [](Model& m) { Print_Input_Soil_Movements(m, true); });
  const std::string header =
      "Point       Depth X     Soil Movement\n"
      " No.           m              m  \n"
      "-----     ----------    -------------\n";
  EXPECT_EQ(report, test::Heading_Block(13, "Lateral Soil Movements Applied to Individual Load Cases") +
                        "Profile of soil movement with depth for load case 1 defined using 1 points\n\n" +
                        header + "  1          2.00000        0.02500\n\n" +
                        "Profile of soil movement with depth for load case 2 defined using 0 points\n\n" +
                        header + "\n\n");
}

TEST(PrintInputDistributedLoads, IndividualProfilesOfTwoPointsAreNotTabulated) {
  const std::string report = Block(
      i_Units_USCS,
      [](Model& m) {
        m.NumLoadCases = 2;
        // Two points give only the count line, three give a table. The third load of case 2 is
        // left unset and prints as 0.000, and the depths 120 and 240 are echoed under in without
        // conversion.
        m.NumDistPoints[1] = 2;
        m.NumDistPoints[2] = 3;
        m.XDistLoad[2][2] = 120.0;
        m.XDistLoad[2][3] = 240.0;
        m.DistLoad[2][1] = m.DistLoad[2][2] = 10.0;
      },
      [](Model& m) { Print_Input_Distributed_Loads(m, true); });
  EXPECT_EQ(report,
            test::Heading_Block(14, "Distributed Lateral Loading for Individual Load Cases") +
                "Distributed lateral load intensity for Load Case 1 defined using 2 points\n\n\n\n"
                "Distributed lateral load intensity for Load Case 2 defined using 3 points\n\n"
                "Point           Depth X            Dist. Load\n"
                " No.               in                lb/in\n"
                "-----          ----------          ----------\n"
                "  1               0.000              10.000\n"
                "  2             120.000              10.000\n"
                "  3             240.000               0.000\n\n\n\n\n");
}

TEST(PrintInputDistributedLoads, ProfileForAllCasesIsAlwaysTabulated) {
  // Row 0 holds the profile shared by all load cases, chosen by passing false. A single point is
  // tabulated here, although two points are not in an individual profile.
  const std::string report = Block(
      i_Units_USCS, [](Model& m) { m.NumDistPoints[0] = 1; },
      [](Model& m) { Print_Input_Distributed_Loads(m, false); });
  EXPECT_TRUE(test::Ends_With_Text(report,
                                   "defined using 1 points\n\n"
                                   "Point           Depth X            Dist. Load\n"
                                   " No.               in                lb/in\n"
                                   "-----          ----------          ----------\n"
                                   "  1               0.000               0.000\n\n\n\n"));
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The newline put before the start ties each match to the beginning of a line, so the first line
// of the text is not counted. Stepping one character past a match keeps the search from finding it
// again.
int Count_Lines_Starting(const std::string& text, const std::string& start) {
  int n = 0;
  for (std::size_t at = 0; (at = text.find("\n" + start, at)) != std::string::npos; ++at) ++n;
  return n;
}

// Counts beyond a table's capacity are echoed as given, but no row beyond the
// table is read.
TEST(PrintInputDistributedLoads, CountAboveCapacityReadsNoMoreThanTheTableHolds) {
  const std::string report = Block(
      i_Units_USCS,
      [](Model& m) {
        // The table holds 50 points, so the count becomes 60. The heading must show 60 while the
        // rows end at 50.
        m.NumDistPoints[0] = kMaxDistLoadPoints + 10;
        for (int k = 1; k <= kMaxDistLoadPoints; ++k) m.DistLoad[0][k] = 7.0;
      },
      [](Model& m) { Print_Input_Distributed_Loads(m, false); });
  EXPECT_TRUE(Contains(report, "defined using 60 points\n"));
  // Row numbers are right-aligned in three columns, hence the leading blank; the trailing blank
  // ends the number.
  EXPECT_EQ(Count_Lines_Starting(report, " 50 "), 1);
  EXPECT_EQ(Count_Lines_Starting(report, " 51 "), 0);
}

TEST(PrintInputPushoverControl, CountAboveCapacityReadsNoMoreThanTheTableHolds) {
  const std::string report = Block(
      i_Units_USCS,
      [](Model& m) {
        m.i_Pushover_Spacing = 2;
        m.Num_Pushover_Points = kMaxAnalysisPoints + 5;
      },
      Print_Input_Pushover_Control);
  // The number fills nine columns, so 101 has six blanks before it. Row 101 is the last one the
  // table holds, although the count is 5 higher.
  EXPECT_EQ(Count_Lines_Starting(report, "      101"), 1);
  EXPECT_EQ(Count_Lines_Starting(report, "      102"), 0);
}

}  // namespace
}  // namespace tarvo
