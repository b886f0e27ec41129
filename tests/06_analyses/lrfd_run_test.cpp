// A whole LRFD run of the elastic-subgrade example: the combinations are solved
// with their factored loads and summarised with their performance table.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Run_Input;

TEST(LRFDRun, CombinationsOfTheElasticSubgradeExample) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  const auto at = input.find("UseLRFD NO");
  ASSERT_NE(at, std::string::npos);
  input.replace(at, 10, "UseLRFD YES");
  input.erase(input.rfind("\nEND"));
  // Dead load 50 kN and live load 30 kN at the head, no thrust: 1.25 DL + 1.75 LL = 115 kN, 0.9 DL = 45 kN.
  input += "\nLRFD LOADS\n2\n1 1 50.0 0.0 0.0 0\n2 2 30.0 0.0 0.0 0\n"
           "LRFD FACTORS AND CASES\n2\n"
           "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
           "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength III\nEND\n";
  auto mp = Make_Model();
  auto& m = *mp;
  const auto run = Run_Input(m, input);
  EXPECT_TRUE(Contains(run.messages, "The analysis ended normally.")) << run.messages;
  ASSERT_EQ(m.Num_Converged_Cases, 2);
  EXPECT_DOUBLE_EQ(m.FactoredShear[1], 115.0);
  EXPECT_DOUBLE_EQ(m.FactoredShear[2], 45.0);
  // A linear pile: head deflections in the ratio of the factored shears.
  EXPECT_NEAR(m.HeadDefl[1] / m.HeadDefl[2], 115.0 / 45.0, 1e-9);
  // Each combination's head block shows the factored loads that were solved, as
  // loading type 1 (load case 1 of the input carries 100 kN).
  auto head_block = [](const char* shear) {
    auto line = [](std::string label, const std::string& value) {
      label.resize(55, ' ');
      return label + "= " + value + "\n";
    };
    return "Pile-head conditions are Shear and Moment (Loading Type 1)\n\n" +
           line("Shear force at pile head", std::string(shear) + " kN") +
           line("Applied moment at pile head", "       0.000 kN-m") +
           line("Axial thrust load on pile head", "       0.000 kN") + "\n";
  };
  const auto second = run.report.find("for Lateral Loading for LRFD Load Case Number 2\n");
  ASSERT_NE(second, std::string::npos);
  EXPECT_TRUE(Contains(run.report.substr(0, second), head_block("     115.000"))) << run.report;
  EXPECT_TRUE(Contains(run.report.substr(second), head_block("      45.000"))) << run.report;
  EXPECT_FALSE(Contains(run.report, "Shear force at pile head                               =      100.000"));
  EXPECT_TRUE(Contains(run.report, "Summary of Pile Responses for LRFD Analyses"));
  EXPECT_TRUE(Contains(run.report, "LRFD Performance by Load Case Combination"));
  // An elastic section has no capacity to check: nothing is called passed.
  EXPECT_TRUE(Contains(run.report,
                       "\nNo pile section was checked for moment capacity: no section has a moment capacity to "
                       "check.\n"));
  EXPECT_FALSE(Contains(run.report, "have passed"));
  EXPECT_TRUE(Contains(run.plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2\n"));
}

}  // namespace
}  // namespace tarvo
