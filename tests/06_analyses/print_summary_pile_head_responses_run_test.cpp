// Whole runs with a load case that has no solution next to cases that converge:
// the summary of pile-head responses keeps its table as a run without that case
// writes it, and names the case and its runtime error (9, 10 or 28) below the
// table, in the wide, the narrow and the summary-only report and in LRFD runs.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Replaced;
using test::Run_Input;

// The summary of pile-head responses, from its heading to the maxima lines.
std::string Summary(const std::string& report) {
  const auto from = report.find("Summary of Pile");
  const auto to = report.find(" deg. \n", from);
  if (from == std::string::npos || to == std::string::npos) return "";
  return report.substr(from, to - from);
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const std::string kElasticLoading = "LOADING\n1\n1 1 100.0 0.0 0.0 0 1\n";

// The two elastic-subgrade cases: 100 kN that converges and `second`.
std::string Elastic_Two_Cases(const std::string& first, const std::string& second) {
  return Replaced(Read_File(Example_Path("elastic_subgrade_si.inp")), kElasticLoading,
                  "LOADING\n2\n" + first + "\n" + second + "\n");
}

std::string Narrow_Summary_Only(std::string text) {
  text = Replaced(text, "PrintSummaryOnly NO\n1\n", "PrintSummaryOnly YES\n");
  return Replaced(text, "PrintNarrowReport NO", "PrintNarrowReport YES");
}

// The soft clay pile with a tolerance no loaded case meets within 30 iterations;
// 100 lbs deflects it so little that it still converges.
std::string Soft_Clay_Two_Cases(const std::string& second) {
  std::string text = Read_File(Example_Path("softclay_us.inp"));
  text = Replaced(text, "IterationsLimit\n100\n", "IterationsLimit\n30\n");
  text = Replaced(text, "ConvergenceTolerance\n0.00001\n", "ConvergenceTolerance\n0.0000000001\n");
  return Replaced(text,
                  "LOADING\n3\n1 1 10000.0 0.0 50000.0 0 1\n2 1 20000.0 0.0 100000.0 0 1\n"
                  "3 1 30000.0 0.0 50000.0 1 1\n",
                  "LOADING\n2\n1 1 100.0 0.0 0.0 0 1\n" + second + "\n");
}

TEST(SummaryRun, CaseWithoutSolutionIsNamedBelowTheTable) {
  // Each input against its twin in which the case without a solution is not
  // run: the twin's summary has the same table and no line about the case. The
  // twin runs on the same model after the input, so nothing of the earlier
  // call's runtime errors may stay.
  struct Case {
    const char* name;
    std::string input, twin, line;
  };
  const std::string solved = "1 1 100.0 0.0 0.0 0 1";
  const Case cases[] = {
      {"deflection limit", Elastic_Two_Cases(solved, "2 1 1.0E9 0.0 0.0 0 1"),
       Elastic_Two_Cases(solved, "2 1 1.0E9 0.0 0.0 0 0"),
       "Load Case No. 2 has no solution due to runtime error No. 9."},
      {"deflection limit, narrow summary only",
       Narrow_Summary_Only(Elastic_Two_Cases(solved, "2 1 1.0E9 0.0 0.0 0 1")),
       Narrow_Summary_Only(Elastic_Two_Cases(solved, "2 1 1.0E9 0.0 0.0 0 0")),
       "Load Case No. 2 has no solution due to runtime error No. 9."},
      {"deflection not a number",
       Elastic_Two_Cases("1 1 1.7E308 0.0 0.0 0 1", "2 1 100.0 0.0 0.0 0 1"),
       Elastic_Two_Cases("1 1 1.7E308 0.0 0.0 0 0", "2 1 100.0 0.0 0.0 0 1"),
       "Load Case No. 1 has no solution due to runtime error No. 28."},
      {"iterations limit", Soft_Clay_Two_Cases("2 1 20000.0 0.0 100000.0 0 1"),
       Soft_Clay_Two_Cases("2 1 20000.0 0.0 100000.0 0 0"),
       "Load Case No. 2 has no solution due to runtime error No. 10."},
  };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, -500) << c.name;
    EXPECT_EQ(mp->Num_Converged_Cases, 1) << c.name;
    const auto twin = Run_Input(*mp, c.twin);
    EXPECT_EQ(mp->Num_Converged_Cases, 1) << c.name;
    const std::string summary = Summary(run.report), twin_summary = Summary(twin.report);
    const auto maxima = twin_summary.find("\n\nMaximum pile-head deflection = ");
    ASSERT_NE(maxima, std::string::npos) << c.name << twin.report;
    std::string expected = twin_summary;
    expected.insert(maxima, "\n" + c.line + "\n");
    EXPECT_EQ(summary, expected) << c.name;
    EXPECT_EQ(Count(run.report, "has no solution due to runtime error"), 1) << c.name;
    EXPECT_FALSE(Contains(twin.report, "has no solution")) << c.name;
  }
}

TEST(SummaryRun, LRFDCombinationWithoutSolutionIsNamedBelowItsTable) {
  // Strength I with a live load of 3e8 kN passes the deflection limit; its
  // twin, with 30 kN, converges. Strength III has the same row in both runs.
  auto lrfd = [](const char* live, bool narrow) {
    std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
    input = Replaced(input, "UseLRFD NO", "UseLRFD YES");
    if (narrow) input = Replaced(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
    input.erase(input.rfind("\nEND"));
    return input + "\nLRFD LOADS\n2\n1 1 50.0 0.0 0.0 0\n2 2 " + live +
           " 0.0 0.0 0\n"
           "LRFD FACTORS AND CASES\n2\n"
           "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
           "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength III\nEND\n";
  };
  for (const bool narrow : {false, true}) {
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, lrfd("3.0E8", narrow));
    auto twin_mp = Make_Model();
    const auto twin = Run_Input(*twin_mp, lrfd("30.0", narrow));
    EXPECT_EQ(run.status, -500) << narrow;
    ASSERT_EQ(twin_mp->Num_Converged_Cases, 2) << narrow;
    // The twin's table without the row of combination 1, then the line.
    std::string twin_summary = Summary(twin.report);
    const auto row1 = twin_summary.find("\n  1  ");
    ASSERT_NE(row1, std::string::npos) << narrow << twin.report;
    twin_summary.erase(row1, twin_summary.find('\n', row1 + 1) - row1);
    const std::string table = twin_summary.substr(0, twin_summary.find("\n\nMaximum pile-head"));
    EXPECT_TRUE(Contains(Summary(run.report),
                         table + "\nLoad Case No. 1 has no solution due to runtime error No. 9.\n\n\n"
                                 "Maximum pile-head deflection = "))
        << narrow << run.report;
  }
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST(SummaryRun, NoConvergedCaseHasNoMaxima) {
  // Every case passes the deflection limit (runtime error 9): the maxima of no
  // case are not a deflection and a rotation of 0. In an LRFD run both
  // combinations carry 1.25 x 3e8 kN or more.
  const std::string failed = "1 1 1.0E9 0.0 0.0 0 1";
  std::string lrfd = Replaced(Read_File(Example_Path("elastic_subgrade_si.inp")), "UseLRFD NO", "UseLRFD YES");
  lrfd.erase(lrfd.rfind("\nEND"));
  lrfd += "\nLRFD LOADS\n1\n1 1 3.0E8 0.0 0.0 0\nLRFD FACTORS AND CASES\n2\n"
          "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
          "2 1.5 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength II\nEND\n";
  struct Case {
    const char* name;
    std::string input;
  };
  for (const Case& c : {Case{"conventional", Elastic_Two_Cases(failed, "2 1 2.0E9 0.0 0.0 0 1")},
                        Case{"LRFD", lrfd}}) {
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, -500) << c.name << run.messages;
    EXPECT_EQ(mp->Num_Analysed_Cases, 2) << c.name;
    EXPECT_EQ(mp->Num_Converged_Cases, 0) << c.name;
    EXPECT_TRUE(Contains(run.report, "Load Case No. 2 has no solution due to runtime error No. 9.\n\n\n"
                                     "No load case converged: there is no maximum pile-head deflection or rotation.\n"))
        << c.name << run.report;
    EXPECT_FALSE(Contains(run.report, "Maximum pile-head deflection")) << c.name;
    EXPECT_FALSE(Contains(run.report, "Maximum pile-head rotation")) << c.name;
  }
  // With every case switched off none was analysed, so none failed to converge.
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, Elastic_Two_Cases("1 1 100.0 0.0 0.0 0 0", "2 1 200.0 0.0 0.0 0 0"));
  EXPECT_EQ(mp->Num_Analysed_Cases, 0);
  EXPECT_TRUE(Contains(run.report,
                       "No load case was analysed: there is no maximum pile-head deflection or rotation.\n"))
      << run.report;
  EXPECT_FALSE(Contains(run.report, "converged")) << run.report;
}

}  // namespace
}  // namespace tarvo
