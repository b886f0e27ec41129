/*
 * Runs the complete input echo on a small consistent model and compares the report, the messages
 * and the error status it leaves behind. Tests start from test::Load_Consistent_Run, change a few
 * inputs, attach captured sinks and call Print_Input_Data, mostly through Run_Echo. Two kinds of
 * error are told apart: those found inside a printed block, after which the echo goes on, and
 * failed consistency checks, which end it. In both kinds the expected status is 100 plus the error
 * number, as in 117 for error 17.
 */
#include "03_echo/print_input_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

// Results are copied out of the model and its sinks, because both are gone once Run_Echo returns.
struct Echo {
  int status = 0;
  std::string report, messages;
};

// The change is applied after the consistent values are loaded, so it overrides them, and a test
// needs to name only the inputs it is about. A case that moves the ground surface must also move
// the layer top and the unit weights, or a different check fails first.
template <class Change>
Echo Run_Echo(Change change) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Load_Consistent_Run(m);
  change(m);
  test::CapturedSinks sinks(m);
  Print_Input_Data(m);
  return {m.i_Error_Code, sinks.report(), sinks.messages()};
}

// This text shows that the echo reached its end, not that it found no error: runs that end with
// status 128 or 129 write it too.
constexpr const char* kCompleted = "Output of input data completed\n\n";

TEST(PrintInputData, ConsistentRunEchoesItsBlocksInOrderAndCompletes) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Load_Consistent_Run(m);
  // From here the switches for the optional blocks are turned on, so that the pushover, buckling,
  // soil movement, distributed load and tip curve headings turn up in one report.
  m.ib_ComputeKmatrix_1T0F = 1;
  m.b_ComputePushover = true;
  m.b_ComputePileBuckling = true;
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 1;
  m.b_SoilMoveOne = m.b_SoilMoveAll = true;
  m.b_DistLoadOne = m.b_DistLoadAll = true;
  m.b_UseTipShear = m.b_UseTipMoment = true;
  m.i_PrintPYCurves = 1;
  // PI is cleared so that the later comparison shows the echo sets it itself.
  m.PI = 0.0;
  test::CapturedSinks sinks(m);
  Print_Input_Data(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.PI, 3.141592653589793);
  const std::string report = sinks.report();
  const std::vector<std::string> order = {
      "Tarvo for Windows, Version",
      "Files Used for Analysis",
      "Date and Time of Analysis",
      "Problem Title",
      "Program Options and Settings",
      "Pile Structural Properties and Geometry",
      "Control Data for Pile-head Stiffness Computations",
      "Control Data for Pushover Analysis",
      "Control Data for Pile Buckling Analysis",
      "Ground Slope and Pile Batter Angles",
      "Soil and Rock Layering Information",
      "Summary of Input Soil Properties",
      "p-y Modification Factors for Group Action",
      "Lateral Soil Movements Applied to All Load Cases",
      "Lateral Soil Movements Applied to Individual Load Cases",
      "Static Loading Type",
      "Distributed Lateral Loading Used For All Load Cases",
      "Distributed Lateral Loading for Individual Load Cases",
      "Pile-head Loading and Pile-head Fixity Conditions",
      "Shear Resistance Curve at Pile Tip",
      "Moment Resistance Curve at Pile Tip",
      "Specified Depths for Output of p-y Curves"};
  std::size_t at = 0;
  // The search starts at the heading found before, so a heading printed too early is not found and
  // the test stops there with its name. The order of this list is therefore part of what is
  // tested.
  for (const std::string& heading : order) {
    const std::size_t next = report.find(heading, at);
    ASSERT_NE(next, std::string::npos) << heading;
    at = next;
  }
  const std::string messages = sinks.messages();
  // The opening message has 26 characters and two newlines, which gives the length of 28.
  EXPECT_EQ(messages.substr(0, 28), "Output of input data begun\n\n");
  EXPECT_EQ(test::After_File_List(messages), kCompleted);
}

TEST(PrintInputData, LrfdRunReportsItsLoadingGroupsInPlaceOfThePileHeadLoads) {
  // One load and one combination are enough to make the loading groups appear; the ordinary
  // pile-head load block must then be left out.
  const Echo e = Run_Echo([](Model& m) {
    m.b_UseLRFD = true;
    m.Num_LRFD_Loads = 1;
    m.i_LRFD_LoadType[1] = 1;
    m.LRFD_HForce[1] = 1000.0;
    m.Num_LRFD_Combinations = 1;
    m.LRFD_LoadFactor[1][1] = 1.25;
  });
  EXPECT_EQ(e.status, 0);
  const auto loading = e.report.find("Loading Groups for LRFD Analysis");
  ASSERT_NE(loading, std::string::npos);
  // The loading type is expected before the groups, the place the pile-head loads would otherwise
  // follow.
  EXPECT_LT(e.report.find("Static Loading Type"), loading);
  EXPECT_FALSE(Contains(e.report, "Pile-head Loading and Pile-head Fixity Conditions"));
}

// The echo goes on after errors found inside its blocks; the last one recorded holds.
TEST(PrintInputData, ErrorsInsideBlocksLeaveTheRestOfTheEchoRunning) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Load_Consistent_Run(m);
  m.b_UseTipShear = true;
  m.Num_TipShear_Points = 2;
  m.TipCurveDeflection[1] = 0.1;  // error 50: does not start at 0
  // Depth printing is switched on with one depth of 10, which ends up above the ground when the
  // pile head stands 12 above it.
  m.i_PrintPYCurves = 1;
  m.Num_PY_Output_Depths = 1;
  m.XOutputDepth[1] = 10.0;
  m.HeadAboveGround = 12.0;  // error 29: the printed depth lies above the ground
  // Unit weights and the first layer move down with the ground surface to 12. Left at their old
  // depths they would bring in the start-depth check, which ends the echo, and the completed
  // message would be missing.
  m.XUnitWeight[1] = 12.0;
  m.XLayerTop[1] = 12.0;
  // The echo also derives values for this soil type: rock type 35 is expected to put 32 in entries
  // 1 and 2 of HB_mi.
  m.i_SoilLayer_py_Type[1] = test::kMassRock;
  m.i_HB_RockType[1] = 35;
  m.EffUnitWeight[1] = m.EffUnitWeight[2] = 140.0;
  test::CapturedSinks sinks(m);
  Print_Input_Data(m);
  // One status holds one error. Error 50 is reported first and error 29 after it, so 129 is what
  // remains, while the messages keep both texts.
  EXPECT_EQ(m.i_Error_Code, 129);
  EXPECT_EQ(m.HB_mi[1], 32.0);
  EXPECT_EQ(m.HB_mi[2], 32.0);
  const std::string messages = sinks.messages();
  const auto fifty = messages.find("**** Input Data Error No. 50 ****");
  const auto twenty_nine = messages.find("**** Input Data Error No. 29 ****");
  ASSERT_NE(fifty, std::string::npos) << messages;
  ASSERT_NE(twenty_nine, std::string::npos) << messages;
  EXPECT_LT(fifty, twenty_nine);
  EXPECT_TRUE(test::Ends_With_Text(messages, kCompleted));
}

TEST(PrintInputData, BendingPropertiesOnlyRunEchoesOptionsAndPileOnly) {
  const Echo e = Run_Echo([](Model& m) {
    m.i_Analysis_Type = i_Analysis_EI_Only;
    // A zero tolerance is replaced, not rejected, and the report says so with the new value of
    // 0.000001 inches.
    m.Convergence_Tolerance = 0.0;
    m.PileLength = 90.0;  // longer than the soil profile: not checked here
    // The pushover flag is set on purpose: in this analysis type its block must stay out even when
    // it is asked for.
    m.b_ComputePushover = true;
  });
  EXPECT_EQ(e.status, 0);
  EXPECT_TRUE(Contains(e.report, "Pile Structural Properties and Geometry"));
  EXPECT_TRUE(Contains(e.report,
                       "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"));
  // "Error" is in this list because the pile of 90 is longer than the soil profile, which in a
  // full analysis gives error 18.
  for (const char* absent : {"Analysis Control Options:", "Ground Slope and Pile Batter Angles",
                             "Soil and Rock Layering Information", "Pushover", "Static Loading",
                             "Pile-head Loading", "Error"}) {
    EXPECT_FALSE(Contains(e.report, absent)) << absent;
  }
  EXPECT_EQ(test::After_File_List(e.messages), kCompleted);
}

TEST(PrintInputData, UnusedTipCurvesAndPrintingAreNeitherEchoedNorChecked) {
  // The values are bad but the switches that put them to use are not turned on. A status of 0
  // shows that the checks depend on the switches and not on the point counts.
  const Echo e = Run_Echo([](Model& m) {
    m.Num_TipShear_Points = 2;
    m.TipCurveDeflection[1] = 0.1;  // would fail its check
    m.Num_TipMoment_Points = 1;
    m.TipCurveRotation[1] = 0.1;
    m.Num_PY_Output_Depths = 1;
    m.XOutputDepth[1] = 99.0;  // below the tip
  });
  EXPECT_EQ(e.status, 0);
  for (const char* absent : {"Resistance Curve at Pile Tip", "Specified Depths for Output"}) {
    EXPECT_FALSE(Contains(e.report, absent)) << absent;
  }
  EXPECT_EQ(test::After_File_List(e.messages), kCompleted);
}

// One failing input with its expected outcome. The change is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct Check_Case {
  const char* name;
  void (*change)(Model&);
  int status;
  // The messages after the file list must equal this text exactly, which also proves that no
  // completed message follows it.
  std::string block;  // in both files; the report then gets the "ended prematurely" line
};

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid.
const std::vector<Check_Case>& Check_Cases() {
  static const std::vector<Check_Case> cases = {
      {"TooManyPropertyPoints",
       [](Model& m) {
         // 41 is one more than the 40 points allowed. The widths are filled with 24 because a zero
         // diameter is an error of its own, number 27, and would add its text to the expected
         // block.
         m.Num_Section_Points = 41;
         for (int k = 1; k <= kMaxSectionPoints; ++k) m.WidthPoint[k] = 24.0;
       },
       117,
       "\n\n**** Input Data Error No. 17 ****\n\n"
       "The number of points to define the pile properties is 2 to 40, not the input value of 41\n\n"},
      {"OnePropertyPoint", [](Model& m) { m.Num_Section_Points = 1; }, 117,
       "\n\n**** Input Data Error No. 17 ****\n\n"
       "The number of points to define the pile properties is 2 to 40, not the input value of 1\n\n"
       "The number of input values for pile diameter = 1 \n"
       "Please add the properties for the tip of the pile.\n\n"},
      {"ProfileAbovePileTip", [](Model& m) { m.XLayerBottom[1] = 35.0; }, 118,
       "**** Input Data Error No. 18 ****\n\n"
       "Problem: The depth at the bottom of the lowermost soil layer is   3.5000E+01\n"
       "         This depth is higher than the tip of the pile at   4.0000E+01.\n"
       "Solution: Increase the depth of the soil profile or shorten the pile length.\n\n"},
      {"NoSoilLayers", [](Model& m) { m.i_Number_of_Layers = 0; }, 118,
       "**** Input Data Error No. 18 ****\n\n"
       "Problem: The depth at the bottom of the lowermost soil layer is   0.0000E+00\n"
       "         This depth is higher than the tip of the pile at   4.0000E+01.\n"
       "Solution: Increase the depth of the soil profile or shorten the pile length.\n\n"},
      {"UnitWeightsStartBelowGround", [](Model& m) { m.XUnitWeight[1] = 1.5; }, 119,
       "**** Input Data Error No. 19 ****\n\n"
       "The depth of the first point of the data for effective unit\n"
       "is located at       1.5000 below the top of the pile.\n"
       "The ground surface is located at       0.0000.\n"
       "The first point for the effective unit weight should be located\n"
       "at the same elevation as the ground surface.\n\n"},
      {"UnitWeightsStartAboveGround",
       [](Model& m) {
         // Depths run downward from the top of the pile, so a smaller number lies higher. With the
         // ground at 2.0, a first unit weight at 1.25 starts above it and gives error 20; the case
         // before has it at 1.5 with the ground at 0, below the surface, and gives error 19.
         m.HeadAboveGround = 2.0;
         m.XLayerTop[1] = 2.0;
         m.XUnitWeight[1] = 1.25;
       },
       120,
       "**** Input Data Error No. 20 ****\n\n"
       "Problem:  The first depth of the soil profile is located at 1.2500\n"
       "          below the top of the pile.\n"
       "          The ground surface is elevation is located at 2.0000.\n"
       "Solution: Correct the input data so that the first depth of the soil profile \n"
       "          data is be located at the same elevation as the ground surface.\n\n"},
      {"MultipliersStartAboveGround",
       [](Model& m) {
         m.HeadAboveGround = 2.0;
         m.XLayerTop[1] = 2.0;
         // Unit weights are put at the ground surface so that their own check passes and the
         // multiplier at 1.0, above the ground at 2.0, is the only fault left.
         m.XUnitWeight[1] = 2.0;
         m.b_UsePYModifiers = true;
         m.Num_PY_Modifiers = 1;
         m.XPYModifier[1] = 1.0;
       },
       121,
       "**** Input Data Error No. 21 ****\n\n"
       "Problem:  The depth for the first data for p-multipliers is \n"
       "          located at   1.0000E+00 below the top of the pile.\n"
       "          The ground surface is located at   2.0000E+00.\n"
       "Solution: Correct the input data so that the first depth for \n"
       "          the p-multiplier data is the same as the elevation as the \n"
       "          ground surface.\n\n"},
  };
  return cases;
}

TEST(PrintInputData, FailedConsistencyChecksWriteTheirBlocksAndEndTheEcho) {
  for (const Check_Case& c : Check_Cases()) {
    // The case name is added to failure output, since all the cases share the same expectations.
    SCOPED_TRACE(c.name);
    const Echo e = Run_Echo(c.change);
    EXPECT_EQ(e.status, c.status);
    EXPECT_EQ(test::After_File_List(e.messages), c.block);
    // Status 117 gives "INP00017". The fixed zeros fit two-digit error numbers only, which holds
    // for the cases in the table.
    const std::string code = "INP000" + std::to_string(c.status - 100);
    // The report must end with the error block and the closing line directly after it, so nothing
    // more of the echo may be printed once a check fails.
    EXPECT_TRUE(test::Ends_With_Text(e.report, c.block + test::Ended_Prematurely(code))) << e.report;
  }
}

TEST(PrintInputData, BoundaryValuesPassTheChecks) {
  // The limits themselves are valid: a profile ending at 40 meets a pile tip at 40, and unit
  // weights at 2.0 meet the ground at 2.0. Multipliers may start deeper, here at 3.0, because only
  // a start above the ground is refused.
  const Echo e = Run_Echo([](Model& m) {
    m.XLayerBottom[1] = 40.0;  // the profile ends at the pile tip
    m.HeadAboveGround = 2.0;   // unit weights start at the ground surface
    m.XLayerTop[1] = 2.0;
    m.XUnitWeight[1] = 2.0;
    m.b_UsePYModifiers = true;  // multipliers start below it
    m.Num_PY_Modifiers = 1;
    m.XPYModifier[1] = 3.0;
    m.b_Cyclic = true;
    // 2 is the lowest number of cycles allowed; the second run below takes the highest, 5000.
    m.NumCycles = 2.0;
  });
  EXPECT_EQ(e.status, 0) << e.report;
  EXPECT_EQ(test::After_File_List(e.messages), kCompleted);
  const Echo most = Run_Echo([](Model& m) {
    m.b_Cyclic = true;
    m.NumCycles = 5000.0;
  });
  EXPECT_EQ(most.status, 0) << most.report;
}

// Kept as a std::string so that the tests can join it to literals with +.
const std::string kError28 =
    "\n\n**** Input Data Error No. 28 ****\n\n"
    "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
    "are outside the valid range of 2 to 5,000.\n\n"
    "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
    "or specify static loading.\n";

TEST(PrintInputData, TooFewCyclesGivesErrorTwentyEightThenTwentyTwo) {
  // 1.5 is below the limit of 2 and is printed as 1, without its fraction. The loading block
  // reports error 28 and the echo goes on; the later consistency check then reports error 22 and
  // ends it, so 122 replaces 128.
  const Echo e = Run_Echo([](Model& m) {
    m.b_Cyclic = true;
    m.NumCycles = 1.5;
  });
  EXPECT_EQ(e.status, 122);
  const std::string error22 =
      "**** Input Data Error No. 22 ****\n\n"
      "Loading was specified as cyclic, but the number of cycles of \n"
      "loading was specified as            1 (must range from 2 to 5000).\n\n";
  // Exact equality shows that both errors are written, in this order, and that the completed
  // message is not.
  EXPECT_EQ(test::After_File_List(e.messages),
            kError28 + "Number of cycles of loading = 1\n\n\n" + error22);
  const auto cyclic = e.report.find("Cyclic Loading Type");
  const auto error28 = e.report.find(kError28);
  const auto loads = e.report.find("Pile-head Loading and Pile-head Fixity Conditions");
  // A missing heading or block gives npos, the largest value, so this assertion keeps a missing
  // error text from passing the first comparison below.
  ASSERT_NE(error28, std::string::npos) << e.report;
  EXPECT_LT(cyclic, error28);
  EXPECT_LT(error28, loads);  // the echo went on after error 28
  EXPECT_TRUE(test::Ends_With_Text(e.report, error22 + test::Ended_Prematurely("INP00022")));
}

TEST(PrintInputData, TooManyCyclesGivesOnlyErrorTwentyEight) {
  // 6000 is above the upper limit, but here only the loading block objects. No later check ends
  // the echo, so status 128 stays and the completed message is still written.
  const Echo e = Run_Echo([](Model& m) {
    m.b_Cyclic = true;
    m.NumCycles = 6000.0;
  });
  EXPECT_EQ(e.status, 128);
  EXPECT_EQ(test::After_File_List(e.messages),
            kError28 + "Number of cycles of loading = 6000\n\n\n" + kCompleted);
  // The report prints the cycle count before and after the error text. Its closing line is joined
  // without its first two characters, because the newlines in front of it are already written out
  // in the literal.
  EXPECT_TRUE(Contains(e.report, "Number of cycles of loading = 6000\n\n" + kError28 +
                                     "Number of cycles of loading = 6000\n\n\n\n\n" +
                                     test::Ended_Prematurely("INP00028").substr(2)));
}

}  // namespace
}  // namespace tarvo
