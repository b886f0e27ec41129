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
      // A table's closing lines (one per check) follow an empty line; the line
      // naming the unsolved combination comes before the first of them.
      std::string expected, line, previous;
      int dash_rows = 0;
      const std::string unsolved_head = "  " + std::to_string(unsolved) + " ";
      const std::string all_passed = "All LRFD load combinations have passed the ";
      while (std::getline(lines, line)) {
        const std::string original = line;
        if (line.starts_with("---- ")) ++dash_rows;  // the dash row under a table's header
        if (line.starts_with(unsolved_head)) line = Unsolved_Row(unsolved, narrow ? dash_rows : 0);
        if (line.starts_with(all_passed)) {
          line = "The other LRFD load combinations have passed the " + line.substr(all_passed.size());
          if (previous.empty())
            line = "LRFD Load Case No. " + std::to_string(unsolved) +
                   " has no solution due to runtime error No. 9 and was not checked.\n" + line;
        }
        expected += line + "\n";
        previous = original;
      }
      expected.pop_back();
      // Moment and shear in the wide table, one of each in the narrow tables.
      ASSERT_EQ(Count(twin.report, "All LRFD load combinations have passed the moment capacity check"), 1) << name;
      ASSERT_EQ(Count(twin.report, "All LRFD load combinations have passed the shear capacity check"), 1) << name;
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

namespace tarvo {
namespace {

// The closing line of a check in a performance table.
std::string Check_Line(const std::string& check, bool failed) {
  return failed ? "1 LRFD load combinations have failed the " + check + " capacity check."
                : "All LRFD load combinations have passed the " + check + " capacity check for all pile sections.";
}

TEST(LRFDPerformanceRun, EachLineAndTheWarningNameTheCheckThatFailed) {
  // Strength I carries 62.5 kN + 1.75 x live at the head of a free-head pile in
  // a linear subgrade, whose largest moment is a fixed fraction of that shear.
  // Against phi_V x 500 = 375 kN and phi_M x 600 = 540 kN-m: 180 kN passes both,
  // 450 kN fails only the shear, 680 kN both; with a shear capacity of 5000 kN,
  // 680 kN fails only the moment. Strength III (45 kN) passes both.
  struct Case {
    const char* name;
    double strength_one_shear;  // kN
    const char* shear_capacity;
    bool moment_fails, shear_fails;
    const char* overloaded;  // the warning's last line names it
  };
  const Case cases[] = {
      {"none", 180.0, "500.0", false, false, nullptr},
      {"shear only", 450.0, "500.0", false, true, "shear capacity"},
      {"moment only", 680.0, "5000.0", true, false, "moment capacity"},
      {"both", 680.0, "500.0", true, true, "moment and shear capacities"},
  };
  for (const Case& c : cases) {
    for (const bool narrow : {false, true}) {
      const std::string name = std::string(c.name) + (narrow ? ", narrow" : ", wide");
      std::string input = H_Pile_Lrfd(std::to_string((c.strength_one_shear - 62.5) / 1.75), true, narrow);
      input = Replaced(input, "12\n25.0\n500.0\n500.0\n", std::string("12\n25.0\n") + c.shear_capacity + "\n" +
                                                            c.shear_capacity + "\n");
      auto mp = Make_Model();
      const auto run = Run_Input(*mp, input);
      ASSERT_EQ(mp->Num_Converged_Cases, 2) << name << run.messages;
      // The premise: the ratios the checks compare with 1.
      EXPECT_EQ(mp->MomentFraction[1][1] >= 1.0, c.moment_fails) << name << " " << mp->MomentFraction[1][1];
      EXPECT_EQ(mp->ShearFraction[1][1] >= 1.0, c.shear_fails) << name << " " << mp->ShearFraction[1][1];

      const std::string tables = Performance_Tables(run.report) + "\n";
      const std::string moment = "\n" + Check_Line("moment", c.moment_fails) + "\n";
      const std::string shear = "\n" + Check_Line("shear", c.shear_fails) + "\n";
      EXPECT_EQ(Count(tables, moment), 1) << name << tables;
      EXPECT_EQ(Count(tables, shear), 1) << name << tables;
      EXPECT_LT(tables.find(moment), tables.find(shear)) << name;
      EXPECT_EQ(Count(tables, "LRFD load combinations have"), 2) << name;
      if (narrow) {
        // Each line closes its own table: the shear table's header lies between them.
        const auto shear_header = tables.find(" for LRFD ", tables.find(moment));
        EXPECT_LT(shear_header, tables.find(shear)) << name;
      } else {
        EXPECT_EQ(tables.find(shear), tables.find(moment) + moment.size() - 1) << name;
      }

      if (c.overloaded == nullptr) {
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_FALSE(Contains(run.report, "Failure for One or More LRFD Load Cases")) << name;
        continue;
      }
      EXPECT_EQ(run.status, -400) << name;
      EXPECT_TRUE(Contains(run.report, "**** Warning - Failure for One or More LRFD Load Cases ****\n\n"
                                       "This warning message is provided to alert the user that one or more of \n"
                                       "LRFD load cases has overloaded the " +
                                           std::string(c.overloaded) + " of the pile.\n"))
          << name;
    }
  }
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// The H-pile run with its 25 m section replaced by `sections` (their count line
// and sections): 12.5 m of the H-pile ("H") and 12.5 m of the elastic 600 mm
// pile ("E"), in the order given.
std::string Lrfd_Sections(const std::string& order) {
  const std::string h_pile = "12\n25.0\n500.0\n500.0\n4\n200000000.0\n600.0\n378.0\n356.0\n17.9\n17.9\n19400.0\n437000000.0\n";
  const double length = 25.0 / static_cast<double>(order.size());
  std::string sections = "SECTIONS\n" + std::to_string(order.size()) + "\n";
  for (std::size_t s = 0; s < order.size(); ++s) {
    std::ostringstream part;
    part << s + 1 << "\n"
         << (order[s] == 'H' ? "12" : "11") << "\n"
         << length << "\n"
         << (order[s] == 'H' ? "500.0\n500.0\n4\n200000000.0\n600.0\n378.0\n356.0\n17.9\n17.9\n19400.0\n437000000.0\n"
                             : "2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n6361725123.5\n6361725123.5\n");
    sections += part.str();
  }
  return Replaced(H_Pile_Lrfd("30.0", true, false), "SECTIONS\n1\n1\n" + h_pile, sections);
}

// The closing lines name what each check checked: an elastic section has no
// moment or shear capacity and an H-pile section has both (the shear check is
// printed where section 1 has a shear capacity). Where every section was
// checked and passed the line is the one it always was.
TEST(LRFDPerformanceRun, ClosingLinesNameTheSectionsChecked) {
  const struct {
    const char* order;
    const char* closing;  // the lines after the table's last row
  } cases[] = {
      {"H",
       "All LRFD load combinations have passed the moment capacity check for all pile sections.\n"
       "All LRFD load combinations have passed the shear capacity check for all pile sections.\n"},
      {"E", "No pile section was checked for moment capacity: no section has a moment capacity to check.\n"},
      {"EE", "No pile section was checked for moment capacity: no section has a moment capacity to check.\n"},
      {"HE",
       "All LRFD load combinations have passed the moment capacity check for pile section 1.\n"
       "Pile section 2 has no moment capacity to check and was not checked.\n"
       "All LRFD load combinations have passed the shear capacity check for pile section 1.\n"
       "Pile section 2 has no shear capacity to check and was not checked.\n"},
      {"EH",
       "All LRFD load combinations have passed the moment capacity check for pile section 2.\n"
       "Pile section 1 has no moment capacity to check and was not checked.\n"},
      {"HEH",
       "All LRFD load combinations have passed the moment capacity check for pile sections 1 and 3.\n"
       "Pile section 2 has no moment capacity to check and was not checked.\n"
       "All LRFD load combinations have passed the shear capacity check for pile sections 1 and 3.\n"
       "Pile section 2 has no shear capacity to check and was not checked.\n"},
      {"EHEE",
       "All LRFD load combinations have passed the moment capacity check for pile section 2.\n"
       "Pile sections 1, 3 and 4 have no moment capacity to check and were not checked.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, Lrfd_Sections(c.order));
    ASSERT_EQ(mp->Num_Converged_Cases, 2) << run.messages;
    EXPECT_EQ(mp->Num_Pile_Sections, static_cast<int>(std::string(c.order).size()));
    const std::string tables = Performance_Tables(run.report) + "\n";
    EXPECT_TRUE(Contains(tables, "\n\n" + std::string(c.closing))) << tables;
    EXPECT_EQ(Count(tables, "capacity check"), Count(c.closing, "capacity check")) << tables;
  }
}

}  // namespace
}  // namespace tarvo
