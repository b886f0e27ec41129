// Whole runs through the run driver on the example inputs: piles that converge,
// a case beyond the deflection limit, an iterations limit too small, and load
// cases that are all switched off.
#include <gtest/gtest.h>

#include <cmath>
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

// The elastic-subgrade example (Es = 12000 kPa, EI = 30 GPa x 6.3617e-3 m4) with
// a deflection limit of 0.09 m (3.54 in). A head held at zero deflection and
// turned by a slope s deflects a long pile as y = (s / beta) exp(-beta x)
// sin(beta x), largest at beta x = pi / 4: the limit is tested there, since the
// given head deflection says nothing of the solution. Linear springs converge
// at any load, so without that test each case below would be a solution.
double Largest_Deflection_Of_Head_Slope(double slope) {
  const double Es = 20000.0 * 0.6, EI = 30.0e6 * 6361725123.5e-12;
  const double beta = std::pow(Es / (4.0 * EI), 0.25);
  const double pi = std::acos(-1.0);
  return slope / beta * std::exp(-pi / 4.0) * std::sin(pi / 4.0);
}

TEST(LoadCaseRun, GivenHeadDeflectionHoldsTheLimitAtEveryNode) {
  constexpr double kLimit = 0.09;
  // Nodes 0.125 m apart about a flat peak, and the finite-difference curvature.
  constexpr double kDiscretisation = 0.01;
  struct Case {
    const char* line;  // loading type, load 1, load 2
    double largest;    // largest deflection from the closed form (0: at the head)
    bool solution;
  };
  const Case cases[] = {
      {"5 0.01 -4090.0", Largest_Deflection_Of_Head_Slope(-4090.0), false},  // converges at 6e3 m
      {"5 0.0 -0.12", Largest_Deflection_Of_Head_Slope(-0.12), false},       // 1.2 times the limit
      {"5 0.0 -0.08", Largest_Deflection_Of_Head_Slope(-0.08), true},        // 0.8 times the limit
      {"4 0.01 0.0", 0.0, true},
      {"1 100.0 0.0", 0.0, true},
  };
  std::string loading = "LOADING\n5\n";
  for (int c = 1; c <= 5; ++c)
    loading += std::to_string(c) + " " + cases[c - 1].line + " 0.0 1 1\n";
  std::string input = Example_With("elastic_subgrade_si.inp", "MaxDeflectionLimit\n2.54\n", "MaxDeflectionLimit\n0.09\n");
  input = test::Replaced(input, "LOADING\n1\n1 1 100.0 0.0 0.0 0 1\n", loading);
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_EQ(run.status, -500) << run.messages;
  EXPECT_EQ(Count(run.report, "**** Runtime Error No. 9 ****"), 2);
  EXPECT_EQ(Count(run.messages, "The analysis ended due to runtime error No. 9."), 2);
  EXPECT_EQ(mp->Num_Analysed_Cases, 5);
  EXPECT_EQ(mp->Num_Converged_Cases, 3);
  for (int c = 1; c <= 5; ++c) {
    const Case& k = cases[c - 1];
    EXPECT_EQ(mp->b_CaseConverged[c], k.solution) << k.line;
    EXPECT_EQ(mp->i_CaseRuntimeError[c], k.solution ? 0 : 9) << k.line;
    if (k.largest != 0.0) {
      EXPECT_EQ(std::fabs(k.largest) > kLimit, !k.solution) << k.line;
    }
  }
  // Each block names the deflection that is beyond the limit, not the given head's.
  const std::string label = "          The largest deflection along the pile is    ";
  std::size_t at = 0;
  for (int c = 1; c <= 2; ++c) {
    at = run.report.find(label, at);
    ASSERT_NE(at, std::string::npos) << c;
    at += label.size();
    const double printed = std::stod(run.report.substr(at, 12));
    EXPECT_NEAR(printed / cases[c - 1].largest, 1.0, kDiscretisation) << cases[c - 1].line;
  }
}

TEST(LoadCaseRun, GivenHeadDeflectionBeyondTheLimitAtDepthEndsTheIterations) {
  // Soft clay gives way under a head slope of -4090 rad: the deflections at
  // depth grow past the 3.54 in limit while the head stays at the given 0.5 in,
  // and the case ends at the first iteration the limit is tested, the 11th,
  // instead of running out its 100 iterations. The next case is still solved.
  std::string input =
      Example_With("softclay_us.inp", "MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n3.54\n");
  input = test::Replaced(input, "LOADING\n3\n1 1 10000.0 0.0 50000.0 0 1\n",
                         "LOADING\n2\n1 5 0.5 -4090.0 0.0 1 1\n");
  input = test::Replaced(input, "2 1 20000.0 0.0 100000.0 0 1\n3 1 30000.0 0.0 50000.0 1 1\n",
                         "2 1 20000.0 0.0 100000.0 1 1\n");
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_EQ(run.status, -500) << run.messages;
  EXPECT_EQ(Count(run.report, "**** Runtime Error No. 9 ****"), 1);
  EXPECT_FALSE(Contains(run.report, "Runtime Error No. 10"));
  const std::string first_case = run.messages.substr(0, run.messages.find("for load number 2"));
  EXPECT_TRUE(Contains(first_case, "\nIteration 11,   Y(top) =  5.0000E-01,"));
  EXPECT_FALSE(Contains(first_case, "\nIteration 12,"));
  EXPECT_EQ(mp->i_CaseRuntimeError[1], 9);
  EXPECT_TRUE(mp->b_CaseConverged[2]);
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

// With its one load case switched off, the options example still asks for the
// special analyses: a run whose special analysis reported results analysed the
// pile and ends normally (its summary says that no load case was analysed); a
// run that reported none analysed nothing.
TEST(LoadCaseRun, ASpecialAnalysisWithEveryCaseSwitchedOffIsAnAnalysis) {
  struct Case {
    const char* name;
    const char* kmatrix;  // the ComputeKmatrix option
    const char* method;   // the first line of FOUNDATION STIFFNESS
    bool pushover, buckling;
    bool analysed;
    const char* heading;  // of the results reported
  } cases[] = {
      {"pushover", "NO", "2", true, false, true, "Results of Push-over Analysis"},
      {"stiffness matrix, method 2", "YES", "2", false, false, true, "Computed Pile-head Stiffness Matrix Values"},
      {"buckling", "NO", "2", false, true, true, "Results of Pile Buckling Analysis"},
      {"all three", "YES", "2", true, true, true, "Results of Push-over Analysis"},
      {"none", "NO", "2", false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = Example_With("options_control.inp", "1 1 100.0 0.0 0.0 0 1\n", "1 1 100.0 0.0 0.0 0 0\n");
    const bool kmatrix = std::string(c.kmatrix) == "YES";
    // An analysis not asked for reads no data section: its section goes.
    const auto option = [&text](const std::string& name, bool on, const std::string& section,
                                const std::string& data) {
      text = test::Replaced(text, name + " YES", name + (on ? " YES" : " NO"));
      text = test::Replaced(text, section, on ? data : "");
    };
    option("ComputeKmatrix", kmatrix, "FOUNDATION STIFFNESS\n2\n20\n0\n0.05\n0.01\n",
           std::string("FOUNDATION STIFFNESS\n") + c.method + "\n20\n0\n0.05\n0.01\n");
    option("ComputePushover", c.pushover, "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.01\n0.05\n0.10\n500.0\n",
           "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.01\n0.05\n0.10\n500.0\n");
    option("ComputePileBuckling", c.buckling,
           "DATA PILE BUCKLING ANALYSIS\n0\n5\n10.0\n0.0\n0.0\n0.0\n0.0\n4000.0\n",
           "DATA PILE BUCKLING ANALYSIS\n0\n5\n10.0\n0.0\n0.0\n0.0\n0.0\n4000.0\n");
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, text);
    EXPECT_EQ(mp->Num_Analysed_Cases, 0);
    EXPECT_EQ(Count(run.report, "Analysis was not performed."), 1);
    EXPECT_TRUE(Contains(run.report,
                         "No load case was analysed: there is no maximum pile-head deflection or rotation.\n"));
    if (*c.heading) {
      EXPECT_TRUE(Contains(run.report, c.heading)) << run.report;
    }
    if (c.analysed) {
      // Status 0 or the warnings' code, as any normal end.
      EXPECT_LE(run.status, 0);
      EXPECT_NE(run.status, -500);
      EXPECT_NE(run.status, -502);
      EXPECT_EQ(run.status == 0, !Contains(run.messages, "The analysis ended with one or more warning messages."));
      EXPECT_TRUE(Contains(run.report, "\nThe analysis ended normally. \n")) << run.report;
      EXPECT_TRUE(Contains(run.messages, "\nThe analysis ended normally. \n"));
      EXPECT_FALSE(Contains(run.report, "No analysis was performed."));
      EXPECT_FALSE(Contains(run.messages, "No analysis was performed."));
    } else {
      EXPECT_EQ(run.status, -502);
      EXPECT_TRUE(Contains(run.report, "\nNo analysis was performed. \n"));
      EXPECT_TRUE(Contains(run.messages, "\nNo analysis was performed. \n"));
      EXPECT_FALSE(Contains(run.report, "The analysis ended normally."));
    }
  }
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
