// Whole runs through the run driver on the example inputs: piles that converge,
// a case beyond the deflection limit, an iterations limit too small, and load
// cases that are all switched off.
#include <gtest/gtest.h>

#include <string>

#include "01_run/lgo.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Run_Input;

std::string Example_With(const std::string& name, const std::string& from, const std::string& to) {
  std::string text = Read_File(Example_Path(name));
  if (from.empty()) return text;
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LoadCaseRun, ExamplePilesConvergeAndEndNormally) {
  struct Case {
    const char* file;
    int cases;
  };
  for (const Case c : {Case{"softclay_us.inp", 3}, Case{"elastic_subgrade_si.inp", 1}}) {
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, Example_With(c.file, "", ""));
    EXPECT_LE(run.status, 0) << c.file;
    EXPECT_NE(run.status, -500) << c.file;
    EXPECT_NE(run.status, -502) << c.file;
    EXPECT_EQ(Count(run.messages, "The convergence criteria have been met for load case "), c.cases)
        << c.file;
    EXPECT_TRUE(Contains(run.messages, "\nThe analysis ended normally. \n")) << c.file;
    EXPECT_TRUE(Contains(run.report, "\nThe analysis ended normally. \n")) << c.file;
    EXPECT_EQ(mp->Num_Analysed_Cases, c.cases);
    EXPECT_EQ(mp->Num_Converged_Cases, c.cases);
  }
}

TEST(LoadCaseRun, ElasticSubgradePileConvergesAtTheSixthSolution) {
  // Linear springs: the deflections stop changing after the second solution.
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, Example_With("elastic_subgrade_si.inp", "", ""));
  EXPECT_EQ(Count(run.messages, "\nIteration "), 6);
  EXPECT_TRUE(Contains(run.report, "Number of iterations             =              6"));
}

TEST(LoadCaseRun, HeadBeyondTheDeflectionLimitHasNoSolution) {
  // Every case of the soft clay pile deflects more than 0.01 in and needs more
  // than ten solutions.
  auto mp = Make_Model();
  const auto run = Run_Input(
      *mp, Example_With("softclay_us.inp", "MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n0.01\n"));
  EXPECT_EQ(run.status, -500);
  EXPECT_EQ(Count(run.report, "**** Runtime Error No. 9 ****"), 3);
  EXPECT_EQ(Count(run.messages, "The analysis ended due to runtime error No. 9."), 3);
  EXPECT_TRUE(Contains(run.messages, "\nThe analysis ended with one or more load cases with no solution. \n"));
  EXPECT_FALSE(Contains(run.messages, "The analysis ended normally."));
  EXPECT_EQ(mp->Num_Analysed_Cases, 3);
  EXPECT_EQ(mp->Num_Converged_Cases, 0);
  EXPECT_EQ(mp->i_Error_Code, 0);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(mp->i_CaseRuntimeError[c], 9) << c;
}

TEST(LoadCaseRun, ConvergedHeadBeyondTheDeflectionLimitHasNoSolution) {
  // Linear springs converge at any load; 1e9 kN deflects the head 1e7 times as
  // far as the example's 100 kN, far beyond the limit of 2.54 m. The first case
  // stays a solution.
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, Example_With("elastic_subgrade_si.inp", "LOADING\n1\n1 1 100.0 0.0 0.0 0 1\n",
                                               "LOADING\n2\n1 1 100.0 0.0 0.0 0 1\n"
                                               "2 1 1.0E9 0.0 0.0 0 1\n"));
  EXPECT_EQ(run.status, -500);
  EXPECT_EQ(Count(run.report, "**** Runtime Error No. 9 ****"), 1);
  EXPECT_EQ(Count(run.messages, "The analysis ended due to runtime error No. 9."), 1);
  EXPECT_TRUE(Contains(run.report, "          The specified deflection iteration limit is      2.5400E+00 m"))
      << run.report;
  EXPECT_EQ(mp->Num_Analysed_Cases, 2);
  EXPECT_EQ(mp->Num_Converged_Cases, 1);
  EXPECT_TRUE(mp->b_CaseConverged[1]);
  EXPECT_FALSE(mp->b_CaseConverged[2]);
  EXPECT_EQ(mp->i_CaseRuntimeError[1], 0);
  EXPECT_EQ(mp->i_CaseRuntimeError[2], 9);
}

TEST(LoadCaseRun, IterationsLimitTooSmallGivesTheConvergenceAnalysis) {
  // The smallest limit the input accepts, with a tolerance no case meets in time.
  std::string text = Example_With("softclay_us.inp", "IterationsLimit\n100\n", "IterationsLimit\n30\n");
  const std::string tolerance = "ConvergenceTolerance\n0.00001\n";
  text.replace(text.find(tolerance), tolerance.size(), "ConvergenceTolerance\n0.0000000001\n");
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, text);
  EXPECT_EQ(run.status, -500);
  EXPECT_EQ(Count(run.report, "  ****  Runtime Error No. 10  ****  "), 3);
  EXPECT_TRUE(Contains(run.report, "Analysis Case 1 has failed to converge within 30 iterations."));
  EXPECT_TRUE(Contains(run.report, "Analysis of Convergence Performance and Recommendations for"));
  EXPECT_TRUE(Contains(run.report, "tolerance value is "));
  EXPECT_FALSE(Contains(run.messages, "The analysis ended due to runtime error No. 10"));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(mp->i_CaseRuntimeError[c], 10) << c;
  EXPECT_TRUE(Contains(run.report, "\nThe analysis ended with one or more load cases with no solution. \n"));
}

TEST(LoadCaseRun, EveryCaseSwitchedOffMeansNoAnalysis) {
  std::string text = Read_File(Example_Path("softclay_us.inp"));
  for (const char* line : {"1 1 10000.0 0.0 50000.0 0 ", "2 1 20000.0 0.0 100000.0 0 ",
                           "3 1 30000.0 0.0 50000.0 1 "}) {
    const auto at = text.find(std::string(line) + "1\n");
    ASSERT_NE(at, std::string::npos) << line;
    text.replace(at, std::string(line).size() + 2, std::string(line) + "0\n");
  }
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, text);
  EXPECT_EQ(run.status, -502);
  EXPECT_EQ(Count(run.report, "Analysis was not performed."), 3);
  EXPECT_TRUE(Contains(run.messages, "\nNo analysis was performed. \n"));
  EXPECT_FALSE(Contains(run.messages, "Iteration "));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(mp->i_CaseRuntimeError[c], 0) << c;  // not run: no runtime error
}

TEST(LoadCaseRun, IterationLinesFollowTheDecimalMode) {
  for (int mode : {1, 2}) {
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, Example_With("elastic_subgrade_si.inp", "", ""), mode);
    const auto at = run.messages.find("\nIteration 1,    Y(top) = ");
    ASSERT_NE(at, std::string::npos) << mode;
    // "  d.dddd" of the ES12.4 field: the separator is its fourth character.
    const std::string field = run.messages.substr(at + 25, 12);
    EXPECT_EQ(field[3], mode == 2 ? ',' : '.') << field;
  }
}

TEST(LoadCaseRun, SecondCallStartsFromRest) {
  // The same input twice through one model gives the same report after the
  // banner's date line.
  auto mp = Make_Model();
  const std::string input = Example_With("softclay_us.inp", "", "");
  const auto first = Run_Input(*mp, input);
  const auto second = Run_Input(*mp, input);
  const auto from = [](const std::string& r) { return r.substr(r.find("Computed Values of Pile Loading")); };
  EXPECT_EQ(from(first.report), from(second.report));
  EXPECT_EQ(first.plot, second.plot);
}

}  // namespace
}  // namespace tarvo
