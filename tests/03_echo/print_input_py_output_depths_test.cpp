/*
 * Checks how Print_Input_PY_Output_Depths validates, compacts and tabulates the depths at which
 * p-y curves are wanted. Load_Pile sets up a pile with its depths, a test may then change the
 * batter or the head position, and the sinks capture the report and messages texts. A depth must
 * lie between the ground surface and the pile tip, both included. The tests look at the printed
 * text and also at the model, because the call rewrites the number of depths, the print flag and
 * the depth records.
 */
#include "03_echo/print_input_py_output_depths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "03_echo/echo_test_support.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;

// A vertical 40 ft pile with the ground surface 2 ft below its head, p-y printing asked.
void Load_Pile(Model& m, const std::vector<double>& depths, int units = i_Units_USCS) {
  // Sets the batter to 0 and the head 2 above the ground, so a test that wants other values must
  // assign them after this call.
  Set_Unit_Labels(m, units);
  m.PileLength = 40.0;
  m.HeadAboveGround = 2.0;
  m.BatterAngle = 0.0;
  m.i_PrintPYCurves = 1;
  m.Num_PY_Output_Depths = static_cast<int>(depths.size());
  // The model counts depths from 1: {5, 10, 20} fills entries 1 to 3 and leaves entry 0 unused.
  // The list must fit the array, as nothing here checks its length.
  for (std::size_t k = 0; k < depths.size(); ++k) m.XOutputDepth[k + 1] = depths[k];
}

const std::string kHeading = test::Heading_Block(20, "Specified Depths for Output of p-y Curves");

// The last column is the depth less the 2 ft of pile above the ground, so 5.000 below the head
// gives 3.000 below the surface.
TEST(PrintInputPYOutputDepths, DepthsBetweenGroundAndTipAreKeptAndTabulated) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {5.0, 10.0, 20.0});
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.i_PrintPYCurves, 1);
  EXPECT_EQ(m.Num_PY_Output_Depths, 3);
  EXPECT_EQ(sinks.report(),
            kHeading +
                "Lateral load-transfer (p-y) curves are computed and output at 3 depths.\n"
                "(Note that load-transfer values are computeded at the specified depths and \n"
                "may differ from values computed at nodal points )\n"
                "\n"
                "\n"
                "Depth      Depth Below Pile Head      Depth Below Ground Surface\n"
                " No.                 ft                         ft\n"
                "-----      ---------------------      --------------------------\n"
                "  1                 5.000                      3.000\n"
                "  2                10.000                      8.000\n"
                "  3                20.000                     18.000\n"
                "\n"
                "Depth of ground surface below top of pile = 2.0000 ft\n"
                "\n\n\n");
  // An accepted list writes to the report alone.
  EXPECT_EQ(sinks.messages(), "");
}

// Both limits are inclusive. The first depth equals the 2 ft head height and the second equals the
// tip, 40 cos(0) = 40 ft.
TEST(PrintInputPYOutputDepths, GroundSurfaceAndTipDepthsBothPass) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {2.0, 40.0});
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_PY_Output_Depths, 2);
  EXPECT_EQ(m.i_PrintPYCurves, 1);
}

// An empty list is not an error: the code stays 0 and the table is printed without rows. The print
// flag goes from 1 to 0, so later code sees that no curves are wanted.
TEST(PrintInputPYOutputDepths, NoDepthsPrintsAnEmptyTableAndSwitchesPrintingOff) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {}, i_Units_SI);
  m.HeadAboveGround = 0.5;
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.i_PrintPYCurves, 0);
  EXPECT_EQ(sinks.report(),
            kHeading +
                "Lateral load-transfer (p-y) curves are computed and output at 0 depths.\n"
                "(Note that load-transfer values are computeded at the specified depths and \n"
                "may differ from values computed at nodal points )\n"
                "\n"
                "\n"
                "Depth      Depth Below Pile Head      Depth Below Ground Surface\n"
                " No.                 m                          m\n"
                "-----      ---------------------      --------------------------\n"
                "\n"
                "Depth of ground surface below top of pile = 0.5000 m\n"
                "\n\n\n");
}

// 40 ft along a pile battered 0.2 radians reaches 40 cos(0.2) = 39.2027 ft below its head.
TEST(PrintInputPYOutputDepths, DepthBelowBatteredTipIsErrorThirtyInBothFiles) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {10.0, 39.5});
  // Makes 39.5 ft too deep. It is less than the 40 ft pile length, so a check against the length
  // rather than the vertical depth would let it through.
  m.BatterAngle = 0.2;
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  const std::string block =
      "**** Input Data Error No. 30 ****\n"
      "\n"
      "\n"
      "Problem:  Printing of a p-y curve was specified below the pile tip.\n"
      "\n"
      "\n"
      "Solution:  Specify printing depths only for depths above the pile tip.\n"
      "\n"
      "\n"
      "Input Point 2 at 39.50 ft was not printed because it is below the pile tip, at 39.20 ft\n";
  // The error code is 100 plus the message number, here 30; the depth above the ground gives 129
  // in the same way.
  EXPECT_EQ(m.i_Error_Code, 130);
  EXPECT_EQ(m.Num_PY_Output_Depths, 1);  // the depth accepted before the failing one
  EXPECT_EQ(sinks.messages(), block);
  // The failure takes the place of the table: after the heading come only the error block and the
  // closing text for a run that ended early.
  EXPECT_EQ(sinks.report(), kHeading + block + test::Ended_Prematurely("INP00030"));
}

// The tip is at 39.2027 ft, which prints as 39.20. A depth of 39.2 is just above it and must not
// be refused.
TEST(PrintInputPYOutputDepths, DepthOnTheBatteredTipPasses) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {39.2});
  m.BatterAngle = 0.2;
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_PY_Output_Depths, 1);
}

// The first depth, 1 ft, lies above the ground at 2 ft and ends the checking. Nothing had been
// accepted by then, so the count is 0 even though 5 ft would have been valid, and the print flag
// is cleared.
TEST(PrintInputPYOutputDepths, DepthAboveGroundIsErrorTwentyNineWordedPerFile) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {1.0, 5.0});
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  EXPECT_EQ(m.i_Error_Code, 129);
  EXPECT_EQ(m.Num_PY_Output_Depths, 0);
  EXPECT_EQ(m.i_PrintPYCurves, 0);
  // The two texts differ in line breaks, indentation and blanks after "Solution:", so they cannot
  // share one expected block as error 30 does.
  EXPECT_EQ(sinks.messages(),
            "**** Input Data Error No. 29 ****\n"
            "\n"
            "Problem:  A depth above the ground surface was specified for the printing\n"
            "of a p-y curve.\n"
            "\n"
            "Solution:  Specify a depth between the ground surface and pile tip.\n"
            "\n");
  EXPECT_EQ(sinks.report(),
            kHeading +
                "**** Input Data Error No. 29 ****\n"
                "\n"
                "Problem:  A depth above the ground surface was specified for the printing \n"
                "          of a p-y curve.\n"
                "\n"
                "Solution: Specify a depth between the ground surface and pile tip.\n"
                "\n" +
                test::Ended_Prematurely("INP00029"));
}

// With the ground surface above the pile head a depth can lie below the ground yet
// above the head; a negative depth is refused all the same.
TEST(PrintInputPYOutputDepths, NegativeDepthIsErrorTwentyNine) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {-0.5});
  // Puts the ground 1 ft above the head. The depth of -0.5 is then -0.5 - (-1.0) = 0.5 ft below
  // the ground, so a test against the surface alone would accept it.
  m.HeadAboveGround = -1.0;
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  EXPECT_EQ(m.i_Error_Code, 129);
}

// A NaN compares false with any limit, so plain less-than and greater-than checks do not catch it.
// It is removed without an error or a message, and the later depths close the gap.
TEST(PrintInputPYOutputDepths, DepthThatIsNotANumberIsDroppedAndTheRestKeepTheirYValues) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {5.0, std::nan(""), 20.0});
  // Marks each record with its own index, so that a record which moves can be recognised
  // afterwards.
  for (int k = 1; k <= 3; ++k) {
    m.Num_User_Y_Values[k] = k;
    m.UserYValues[k][1] = 0.1 * k;
  }
  CapturedSinks sinks(m);
  Print_Input_PY_Output_Depths(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(sinks.messages(), "");
  // An assertion, because the entries read below mean nothing unless two depths remain.
  ASSERT_EQ(m.Num_PY_Output_Depths, 2);
  EXPECT_EQ(m.XOutputDepth[1], 5.0);
  EXPECT_EQ(m.XOutputDepth[2], 20.0);
  // The record of 20 ft moved up with its own y-values.
  EXPECT_EQ(m.Num_User_Y_Values[2], 3);
  // Repeats the product used to fill the entry. In doubles 0.1 * 3 is not equal to 0.3, so the
  // literal would fail this exact comparison.
  EXPECT_EQ(m.UserYValues[2][1], 0.1 * 3);
  EXPECT_TRUE(test::Contains(sinks.report(), "output at 2 depths.\n"));
}

TEST(PrintInputPYOutputDepths, DecimalCommaModeWritesCommasInBothFiles) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Pile(m, {39.5});
  m.BatterAngle = 0.2;
  CapturedSinks sinks(m);
  // The comma setting belongs to each writer, so both are switched to see 39,50 and 39,20 in both
  // texts.
  m.Report.comma = true;
  m.Messages.comma = true;
  Print_Input_PY_Output_Depths(m);
  const std::string line =
      "Input Point 1 at 39,50 ft was not printed because it is below the pile tip, at 39,20 ft\n";
  EXPECT_TRUE(test::Contains(sinks.messages(), line));
  EXPECT_TRUE(test::Contains(sinks.report(), line));
}

}  // namespace
}  // namespace tarvo
