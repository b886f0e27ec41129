// Whole LRFD runs in which one combination has no solution next to one that is
// solved and passes: the performance tables check the solved one as a run in
// which both are solved does, and say of the other that it has no solution,
// without values, a pass or a failure.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Replaced;
using test::Run_Input;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The elastic-subgrade pile as an LRFD run on a strong H-pile of plastic moment
// 600 kN-m and shear capacity 500 kN (the sections' capacities are computed, so
// not only the elastic bending stiffness). Dead load 50 kN and live load `live`
// at the head; "Strength I" is 1.25 DL + 1.75 LL, "Strength III" 0.9 DL = 45 kN,
// phi_M = 0.9 and phi_V = 0.75 in both; `strength_one_first` orders them.
std::string H_Pile_Lrfd(const std::string& live, bool strength_one_first, bool narrow) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "UseLRFD NO\n", "UseLRFD YES\nComputeEIOnly NO\n");
  if (narrow) input = Replaced(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
  input = Replaced(input,
                   "11\n25.0\n2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n6361725123.5\n6361725123.5\n",
                   "12\n25.0\n500.0\n500.0\n4\n200000000.0\n600.0\n378.0\n356.0\n17.9\n17.9\n19400.0\n437000000.0\n");
  input.erase(input.rfind("\nEND"));
  auto combination = [](int number, const char* factors, const char* name) {
    return std::to_string(number) + " " + factors + " 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\n" + name + "\n";
  };
  const int one = strength_one_first ? 1 : 2, three = 3 - one;
  const std::string strength_one = combination(one, "1.25 1.75", "Strength I");
  const std::string strength_three = combination(three, "0.9 0", "Strength III");
  return input + "\nLRFD LOADS\n2\n1 1 50.0 0.0 0.0 0\n2 2 " + live + " 0.0 0.0 0\nLRFD FACTORS AND CASES\n2\n" +
         (strength_one_first ? strength_one + strength_three : strength_three + strength_one) + "END\n";
}

// The performance tables with their closing lines, up to the greatest-ratio blocks.
std::string Performance_Tables(const std::string& report) {
  const auto from = report.find("LRFD Performance by Load Case Combination");
  const auto to = report.find("\n\n\nThe load case and pile section with the greatest", from);
  if (from == std::string::npos || to == std::string::npos) return "";
  return report.substr(from, to - from);
}

// The row of combination j (its only section) without a solution, cell by
// cell: number, section, the resistance factor, nothing in the value cells and
// "No solution" in the pass/fail cells. `table` is 0 for the wide table, 1 and 2
// for the narrow moment and shear tables.
std::string Unsolved_Row(int j, int table) {
  const std::string blank(12, ' '), no_solution = " No solution";
  const std::string head = "  " + std::to_string(j) + " ";
  const std::string phi_m = "    0.90    ", phi_v = "    0.75    ";
  if (table == 0) {
    std::string name = "Strength I";
    name.resize(45, ' ');
    return head + " " + "   1   " + " " + phi_m + " " + blank + " " + blank + " " + blank + " " + no_solution +
           " " + phi_v + " " + blank + " " + blank + " " + blank + " " + no_solution + " " + blank + " " + blank +
           " " + name;
  }
  const std::string gap(4, ' ');
  return head + gap + "   1   " + gap + (table == 1 ? phi_m : phi_v) + gap + blank + gap + blank + gap + no_solution;
}

TEST(LRFDPerformanceRun, CombinationWithoutSolutionIsNotChecked) {
  // Strength I with a live load of 3e8 kN passes the deflection limit (runtime
  // error 9); its twin, with 30 kN, is solved and passes. Every line of the
  // twin's tables but Strength I's rows and the closing line stays as it is;
  // Strength I is combination 1 (no solution before the solved one, whose cells
  // must not be taken for it) or combination 2.
  for (const bool narrow : {false, true}) {
    for (const bool strength_one_first : {true, false}) {
      const std::string name =
          std::string(narrow ? "narrow" : "wide") + (strength_one_first ? ", unsolved first" : ", unsolved last");
      const int unsolved = strength_one_first ? 1 : 2, solved = 3 - unsolved;
      auto mp = Make_Model();
      const auto run = Run_Input(*mp, H_Pile_Lrfd("3.0E8", strength_one_first, narrow));
      auto twin_mp = Make_Model();
      const auto twin = Run_Input(*twin_mp, H_Pile_Lrfd("30.0", strength_one_first, narrow));
      EXPECT_EQ(run.status, -500) << name;
      EXPECT_EQ(mp->i_CaseRuntimeError[unsolved], 9) << name;
      ASSERT_EQ(mp->Num_Converged_Cases, 1) << name;
      ASSERT_EQ(twin_mp->Num_Converged_Cases, 2) << name;
      EXPECT_EQ(twin.status, 0) << name << twin.messages;

      // The twin's tables with Strength I's rows and the closing line replaced.
      std::istringstream lines(Performance_Tables(twin.report));
      std::string expected, line;
      int dash_rows = 0;
      const std::string unsolved_head = "  " + std::to_string(unsolved) + " ";
      while (std::getline(lines, line)) {
        if (line.starts_with("---- ")) ++dash_rows;  // the dash row under a table's header
        if (line.starts_with(unsolved_head)) line = Unsolved_Row(unsolved, narrow ? dash_rows : 0);
        if (line == "All LRFD load combinations have passed for all pile sections.")
          line = "LRFD Load Case No. " + std::to_string(unsolved) +
                 " has no solution due to runtime error No. 9 and was not checked.\n"
                 "The other LRFD load combinations have passed for all pile sections.";
        expected += line + "\n";
      }
      expected.pop_back();
      ASSERT_EQ(Count(twin.report, "All LRFD load combinations have passed for all pile sections."), narrow ? 2 : 1)
          << name;
      EXPECT_EQ(Performance_Tables(run.report), expected) << name << run.report;
      EXPECT_FALSE(Contains(run.report, "All LRFD load combinations have passed")) << name;
      EXPECT_EQ(Count(run.report, "    Pass    "), 2) << name;  // the solved one's moment and shear checks

      // No failure is counted for the combination without a solution, and the
      // greatest ratios are the solved one's: 45 kN of shear against 0.75 x 500.
      EXPECT_EQ(mp->Warning_Count[400], 0) << name;
      EXPECT_EQ(mp->i_WorstMomentCombination, solved) << name;
      EXPECT_EQ(mp->i_WorstShearCombination, solved) << name;
      constexpr double kRoundOff = 1e-9;
      EXPECT_NEAR(mp->DevelopedShear[solved][1], 0.9 * 50.0, kRoundOff) << name;
      EXPECT_NEAR(mp->FactoredShearCapacity[solved][1], 0.75 * 500.0, kRoundOff) << name;
      EXPECT_EQ(mp->DevelopedMoment[unsolved][1], 0.0) << name;
      EXPECT_EQ(Count(run.report, "LRFD Load Case No.                    = " + std::to_string(solved) + "\n"), 2)
          << name;
    }
  }
}

}  // namespace
}  // namespace tarvo
