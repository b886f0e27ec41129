/*
 * Fills a model by hand, passes it to Print_Input_Data and checks both the text written and the
 * values changed in the model. The tests start from the same lateral run, which already contains
 * one failing check, and alter a few fields to move or silence the errors. Sinks have to be
 * attached to the model before the call, since the report and messages are read back from them.
 * Each test makes its own model, so no error code or tolerance carries over.
 */
#include "echo/print_input_data.h"

#include <gtest/gtest.h>

#include "engine/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

// A lateral run of a vertical 40 ft pile, ground at the head, that uses a bad tip
// shear curve, a good tip moment curve and one printed p-y depth.
void Load_Lateral_Run(Model& m) {
  Set_Unit_Labels(m, i_Units_USCS);
  m.IUNITS = i_Units_USCS;
  m.i_Analysis_Type = i_Analysis_With_EI;
  m.Convergence_Tolerance = 1.0e-5;
  m.PileLength = 40.0;
  m.b_UseTipShear = true;
  m.Num_TipShear_Points = 2;
  // Points count from 1. A first deflection of 0.1 is what makes this curve fail, while the moment
  // curve sets its second point and passes.
  m.TipCurveDeflection[1] = 0.1;
  m.b_UseTipMoment = true;
  m.Num_TipMoment_Points = 2;
  m.TipCurveRotation[2] = 0.01;
  m.i_PrintPYCurves = 1;
  m.Num_PY_Output_Depths = 1;
  m.XOutputDepth[1] = 10.0;
  m.Soil_Type_Code_Table[13] = "MassRock  ";
  m.i_Number_of_Layers = 1;
  m.i_SoilLayer_py_Type[1] = 13;
  m.i_HB_RockType[1] = 35;
}

TEST(PrintInputData, LateralRunEchoesEveryBlockAfterAFailedCheck) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Lateral_Run(m);
  test::CapturedSinks sinks(m);
  Print_Input_Data(m);
  const std::string report = sinks.report();
  // Input error 50 is stored as 100 + 50. The blocks found below show that printing goes on after
  // it.
  EXPECT_EQ(m.i_Error_Code, 150);
  // The call also fills in model values: rock type 35 of the layer gives 32 in both entries.
  EXPECT_EQ(m.HB_mi[1], 32.0);
  EXPECT_EQ(m.HB_mi[2], 32.0);
  const auto shear = report.find("Shear Resistance Curve at Pile Tip");
  const auto moment = report.find("Moment Resistance Curve at Pile Tip");
  const auto depths = report.find("Specified Depths for Output of p-y Curves");
  ASSERT_NE(shear, std::string::npos) << report;
  ASSERT_NE(moment, std::string::npos) << report;
  ASSERT_NE(depths, std::string::npos) << report;
  EXPECT_LT(shear, moment);
  EXPECT_LT(moment, depths);
  EXPECT_TRUE(Contains(report, "output at 1 depths.")) << report;
  // The tolerance of 1.0e-5 is kept, so no reset note appears.
  EXPECT_FALSE(Contains(report, "reset by program"));
}

// Each failed check records its own number over the one before it.
TEST(PrintInputData, LaterFailedCheckReplacesTheEarlierErrorNumber) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Lateral_Run(m);
  m.HeadAboveGround = 12.0;  // the printed depth of 10 ft now lies above the ground
  test::CapturedSinks sinks(m);
  Print_Input_Data(m);
  // The code holds the last error, 100 + 29, while the messages keep both in the order they were
  // found.
  EXPECT_EQ(m.i_Error_Code, 129);
  const std::string messages = sinks.messages();
  const auto fifty = messages.find("**** Input Data Error No. 50 ****");
  const auto twenty_nine = messages.find("**** Input Data Error No. 29 ****");
  ASSERT_NE(fifty, std::string::npos) << messages;
  ASSERT_NE(twenty_nine, std::string::npos) << messages;
  EXPECT_LT(fifty, twenty_nine);
}

TEST(PrintInputData, BendingPropertiesOnlyRunResetsTheToleranceAndNothingElse) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Lateral_Run(m);
  // The faulty shear curve stays loaded, so the error code of 0 shows that this kind of run skips
  // the check.
  m.i_Analysis_Type = i_Analysis_EI_Only;
  m.Convergence_Tolerance = 0.0;
  test::CapturedSinks sinks(m);
  Print_Input_Data(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Convergence_Tolerance, 1.0e-6);
  EXPECT_EQ(sinks.report(),
            "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n");
  EXPECT_EQ(sinks.messages(), "");
  EXPECT_EQ(m.i_PrintPYCurves, 1);
}

TEST(PrintInputData, UnusedTipCurvesAndPrintingAreNeitherEchoedNorChecked) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Lateral_Run(m);
  m.b_UseTipShear = false;
  m.b_UseTipMoment = false;
  m.i_PrintPYCurves = 0;
  // A depth below the tip of the 40 ft pile, put there to show that depths are ignored while
  // printing is off.
  m.XOutputDepth[1] = 99.0;
  test::CapturedSinks sinks(m);
  Print_Input_Data(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(sinks.report(), "");
}

}  // namespace
}  // namespace tarvo
