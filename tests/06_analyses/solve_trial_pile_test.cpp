// Trial solutions of the special analyses in whole runs: a trial whose nodes miss
// a soil layer solves no pile.
#include "06_analyses/solve_trial_pile.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvo
