// Trial solutions of the special analyses in whole runs: a trial whose nodes miss
// a soil layer solves no pile; a trial at the load case's length and thrust
// solves the load case again.
#include "06_analyses/solve_trial_pile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "06_analyses/seam_pile_input.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Replaced;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The 19 m pile of 100 increments has nodes at 9.88 and 10.07 m: the seam from
// 9.99 to 10.05 m holds none. With its only load case not analysed, no first pass
// of the criteria has looked for such a layer before the stiffness matrix or the
// pushover, whose trials keep the last moduli: their first trial is runtime
// error 29, where it solved a pile without the seam before.
TEST(TrialPile, LayerWithoutANodeAtThePilesOwnLengthIsRuntimeError29InEveryAnalysis) {
  struct Case {
    const char* name;
    const char* option;
    const char* data;
    const char* second_trial;  // the message of a second trial, which must not come
  } cases[] = {
      {"stiffness matrix", "ComputeKmatrix", "FOUNDATION STIFFNESS\n0\n3\n1\n",
       "Computing pile response for pile-head stiffness matrix case 2"},
      {"pushover", "ComputePushover", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.03\n0.01\n0.0\n",
       "Computing pile response for pushover case 2"},
      {"buckling", "ComputePileBuckling",
       "DATA PILE BUCKLING ANALYSIS\n0\n4\n100.0\n0.0\n0.0\n0.0\n0.0\n20000.0\n",
       "Computing lateral response of pile buckling trial 2"},
  };
  for (bool us : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (us ? ", US customary" : ", SI"));
      std::string input = test::Seam_Pile_Input(us, 19.0, 9.99, 10.05);
      input = Replaced(input, std::string(c.option) + " NO", std::string(c.option) + " YES");
      input = Replaced(input, " 0 1\nEND\n", " 0 0\n" + std::string(c.data) + "END\n");  // case not run
      auto mp = Make_Model();
      const test::RunResult run = test::Run_Input(*mp, input);
      EXPECT_EQ(run.status, 229) << run.messages;
      EXPECT_EQ(mp->Num_Analysed_Cases, 0);
      const std::string block = "**** Runtime Error No. 29 ****\n\n"
                                "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n";
      EXPECT_EQ(Count(run.report, block), 1) << run.report;
      EXPECT_EQ(Count(run.messages, block), 1) << run.messages;
      EXPECT_FALSE(Contains(run.messages, c.second_trial));
      EXPECT_FALSE(Contains(run.report, "Results of Push-over Analysis"));
      EXPECT_FALSE(Contains(run.report, "The analysis ended normally."));
    }
  }
}

// A concrete shaft in a steel casing (36 in, 30 ft, bent by its moment-curvature
// curve) in massive rock, under 300 kips at the free head, asking for the head
// deflection against pile length and a buckling analysis whose first thrust (0)
// and head loads are the load case's. Massive rock's initial slope grows with the
// pile's initial EI: a trial that took its first moduli before its EI started
// every rock node without a spring (runtime error 11 at the full length, or the
// other equilibrium of the cracking moment). Both first trials are the load case
// again, to its printed precision.
TEST(TrialPile, FirstTrialOfACasedShaftInMassiveRockRepeatsItsLoadCase) {
  const std::string input =
      "TARVOP11\nTITLE\nCased shaft in massive rock\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\n"
      "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
      "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
      "ComputePileBuckling YES\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
      "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n2\n30.0\n0.0\n36.0\n0.5\n36000.0\n29000000.0\n4000.0\n0.75\n"
      "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n6\n2\n8\n1.0\n0.79\n"
      "3.0\n0.0\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n"
      "SOIL LAYERS\n1\n13 0.0 50.0\n140.0 2000.0 3 0.25 50.0 400000.0 0.0\n145.0 2000.0 3 0.25 50.0 400000.0 0.0\n"
      "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 300000.0 0.0 0.0 0 1\n"
      "DATA PILE BUCKLING ANALYSIS\n0\n3\n300000.0\n0.0\n0.0\n0.0\n0.0\n2000000.0\nEND\n";
  auto mp = Make_Model();
  const Model& m = *mp;
  const test::RunResult run = test::Run_Input(*mp, input);
  EXPECT_EQ(run.status, -415) << run.report;  // its series of deflection against pile length stops early
  EXPECT_FALSE(Contains(run.report, "Runtime Error")) << run.report;
  ASSERT_TRUE(m.b_CaseConverged[1]);
  // The report prints the head deflection in inches to 8 decimals.
  const double kPrintPrecision = 0.5e-8;
  ASSERT_GE(m.Num_DL_Points[1], 1);
  EXPECT_EQ(m.DL_Length[1], 360.0);
  EXPECT_NEAR(m.DL_HeadDefl[1], m.HeadY_ByCase[1], kPrintPrecision);
  // The moments print to 7 significant digits.
  EXPECT_NEAR(m.DL_MaxMoment[1] / m.MaxMoment[1], 1.0, 5e-7);
  ASSERT_GE(m.Num_Buckling_Points, 1);
  EXPECT_EQ(m.BK_Thrust[1], 0.0);
  EXPECT_NEAR(m.BK_HeadDefl[1], m.HeadY_ByCase[1], kPrintPrecision);
  // The full-length row and the summary print the same deflection.
  const std::string label = "Pile-head deflection             = ";
  const std::size_t summary = run.report.find(label);
  ASSERT_NE(summary, std::string::npos);
  std::string printed;
  std::istringstream(run.report.substr(summary + label.size(), 20)) >> printed;
  ASSERT_EQ(printed.size(), 10u) << printed;
  EXPECT_TRUE(Contains(run.report, "\n   30.00000    " + printed + " ")) << printed;
}

}  // namespace
}  // namespace tarvo
