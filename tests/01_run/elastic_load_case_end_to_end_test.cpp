// Whole runs of the elastic-subgrade example with one load case of each loading
// type and one with an axial thrust: the nodal moduli and bending stiffness never
// change, so every case converges at the sixth solution (the first to which the
// convergence test applies), balances, and meets its prescribed head values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string Six_Case_Input() {
  std::string text = test::Read_File(test::Example_Path("elastic_subgrade_si.inp"));
  const size_t at = text.find("LOADING\n");
  return text.substr(0, at) +
         "LOADING\n6\n"
         "1 1 100.0 50.0 0.0 0 1\n"
         "2 2 100.0 0.0 0.0 0 1\n"
         "3 3 100.0 50000.0 0.0 0 1\n"
         "4 4 0.005 50.0 0.0 0 1\n"
         "5 5 0.005 -0.001 0.0 0 1\n"
         "6 1 100.0 0.0 2000.0 0 1\n"
         "END\n";
}

TEST(ElasticLoadCaseEndToEnd, EveryLoadingTypeConvergesInSixIterationsAndBalances) {
  auto mp = Make_Model();
  Model& m = *mp;
  const test::RunResult run = test::Run_Input(m, Six_Case_Input());
  ASSERT_EQ(run.status, 0) << run.messages;
  EXPECT_EQ(Count(run.report, "Number of iterations             =              6\n"), 6u);
  EXPECT_EQ(Count(run.report, "Output Verification: Computed forces and moments are within specified convergence limits."),
            6u);
  EXPECT_EQ(Count(run.plot, ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"), 6u * 201u);
  constexpr double kRoundOff = 1e-9;
  for (int c = 1; c <= 6; ++c) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(m.b_CaseConverged[c]);
    if (c <= 3 || c == 6) {
      EXPECT_NEAR(m.HeadShear[c], 100.0, kRoundOff * 100.0);
    }
  }
  EXPECT_EQ(m.HeadDefl[4], 0.005);
  EXPECT_EQ(m.HeadDefl[5], 0.005);
  EXPECT_NEAR(m.HeadRotation[2], 0.0, 1e-15);
  EXPECT_EQ(m.HeadRotation[5], -0.001);
}

}  // namespace
}  // namespace tarvo
