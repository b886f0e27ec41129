// The pile-head stiffness matrix and the pushover analysis solve their cases
// under an axial thrust too: a case past a critical load of the pile's own
// system keeps its row, with a warning that names it; below one nothing is said.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "06_analyses/round_bar_input.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Replaced;

// `text` with the continuation lines of its warnings joined to the line before.
std::string Joined(std::string text) {
  const std::string continued = "\n" + std::string(10, ' ');
  for (auto at = text.find(continued); at != std::string::npos; at = text.find(continued, at))
    text.replace(at, continued.size(), " ");
  return text;
}

// The 40 ft bar standing 20 ft above a subgrade so stiff that its free part
// is all but fixed at the ground, under a head shear of 100 lbs and the axial
// thrust `thrust`, with the stiffness matrix of method 0 (a shear with the
// head's slope held, then a moment with its deflection held) or a pushover of
// both head conditions under the same thrust.
std::string Stiff_Base_Input(double thrust, bool kmatrix) {
  std::ostringstream thrust_text;
  thrust_text.precision(15);
  thrust_text << thrust;
  const std::string extra = kmatrix ? "FOUNDATION STIFFNESS\n0\n2\n1\n"
                                    : "PILE PUSHOVER ANALYSIS DATA\n2\n1\n2\n0.2\n0.1\n" + thrust_text.str() + "\n";
  std::string input = test::Round_Bar_Input({40.0, 20.0, 1.0e6}, 100.0, false, thrust, extra, true);
  input = Replaced(input, "ComputePileBuckling YES", "ComputePileBuckling NO");
  return Replaced(input, kmatrix ? "ComputeKmatrix NO" : "ComputePushover NO",
                  kmatrix ? "ComputeKmatrix YES" : "ComputePushover YES");
}

// The Euler loads of the free part, L = 20 ft, on a fixed base bound the first
// critical load of each head condition from above, and the stiff subgrade
// keeps it within 15 % of them: a free head pi^2 EI / 4 L^2 (79.0 kips), a
// head whose slope is held pi^2 EI / L^2 (316.1 kips), a head whose deflection
// is held 20.19 EI / L^2 (646.7 kips), and one whose deflection and slope are
// held 4 pi^2 EI / L^2 (1,265 kips).
TEST(PastBucklingHeadAnalyses, RowsPastACriticalLoadOfTheirHeadConditionAreNamed) {
  const double EI_L2 = test::kRoundBarModulus * test::kRoundBarInertia / (240.0 * 240.0);
  const double pi2 = std::numbers::pi * std::numbers::pi;
  const double slope_held = pi2 * EI_L2, deflection_held = 20.19 * EI_L2, both_held = 4.0 * pi2 * EI_L2;
  struct Case {
    double thrust;
    const char* thrust_text;
    bool kmatrix_shear, kmatrix_moment, pinned, fixed;  // past a critical load
  } cases[] = {
      {0.85 * slope_held, "2.6870E+05", false, false, false, false},
      {1.02 * slope_held, "3.2244E+05", true, false, false, false},
      {0.85 * deflection_held, "5.4967E+05", true, false, false, false},
      {1.02 * deflection_held, "6.5961E+05", true, true, true, false},
      {1.02 * both_held, "1.2898E+06", true, true, true, true},
  };
  // The warning's first sentence, its lines joined.
  const auto row_warning = [](const std::string& subject, const std::string& thrust) {
    return "\nWARNING:  " + subject + " past a buckling load of the pile at an axial thrust of " + thrust + " lbs:";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thrust);
    {
      auto mp = Make_Model();
      const test::RunResult run = test::Run_Input(*mp, Stiff_Base_Input(c.thrust, true));
      ASSERT_EQ(mp->Num_Kmatrix_Cases_Solved, 4) << run.report;
      const std::string report = Joined(run.report.substr(run.report.find("Computed Pile-head Stiffness Matrix Values")));
      const std::string shear_table = report.substr(0, report.find("K[2,3] = abs"));
      const std::string moment_table = report.substr(report.find("K[2,3] = abs"));
      const std::string warning = row_warning("Rows 1 and 2 of the table above are", c.thrust_text);
      EXPECT_EQ(Contains(shear_table, warning), c.kmatrix_shear) << report;
      EXPECT_EQ(Contains(moment_table, warning), c.kmatrix_moment) << report;
      // The message file names them by their cases: 1 and 2, then 3 and 4.
      EXPECT_EQ(Contains(Joined(run.messages), row_warning("Pile-head stiffness matrix cases 1 and 2 are", c.thrust_text)),
                c.kmatrix_shear);
      EXPECT_EQ(Contains(Joined(run.messages), row_warning("Pile-head stiffness matrix cases 3 and 4 are", c.thrust_text)),
                c.kmatrix_moment);
      // The free head of the load case itself is past its first critical load.
      EXPECT_TRUE(Contains(run.report, "WARNING:  Load case 1 is past a buckling load"));
      // One count per warning paragraph, the load case's included.
      const int paragraphs = 1 + (c.kmatrix_shear ? 1 : 0) + (c.kmatrix_moment ? 1 : 0);
      EXPECT_TRUE(Contains(run.report, "The following warning was reported " + std::to_string(paragraphs) +
                                           " times\n\n\n**** Warning - Pile Past Its Buckling Load ****\n"))
          << run.report;
    }
    {
      auto mp = Make_Model();
      const test::RunResult run = test::Run_Input(*mp, Stiff_Base_Input(c.thrust, false));
      ASSERT_EQ(mp->Num_Pinned_Steps + mp->Num_Fixed_Steps, 4) << run.report;
      const std::string report = Joined(run.report.substr(run.report.find("Results of Push-over Analysis")));
      EXPECT_EQ(Contains(report, row_warning("Pushover points 1 and 2 are", c.thrust_text)), c.pinned) << report;
      EXPECT_EQ(Contains(report, row_warning("Pushover points 3 and 4 are", c.thrust_text)), c.fixed) << report;
      EXPECT_EQ(Contains(report, "WARNING:  Pushover point"), c.pinned || c.fixed) << report;
    }
  }
}

// A pushover whose later step passes the deflection limit ends with runtime
// error 248 before its results block; the points solved before it stay in the
// plot file, and those past a critical load are named, ahead of the error, in
// the report and the message file, and counted in the summary of warnings.
// Past the first critical load of the head whose deflection is held (646.7
// kips), the pinned points 1 and 2 (0.1 and 0.2 in) are past it, and point 3
// (0.3 in) passes the deflection limit; below it nothing is said.
TEST(PastBucklingHeadAnalyses, PointsSolvedBeforeAStepWithoutSolutionAreNamed) {
  const double deflection_held = 20.19 * test::kRoundBarModulus * test::kRoundBarInertia / (240.0 * 240.0);
  struct Case {
    double thrust;
    const char* thrust_text;
    bool past;
    const char* limit;  // in: past the critical load the pile deflects most below the head
  } cases[] = {{1.02 * deflection_held, "6.5961E+05", true, "0.7"}, {0.85 * deflection_held, "5.4967E+05", false, "0.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thrust);
    std::string input = Replaced(Stiff_Base_Input(c.thrust, false), "PILE PUSHOVER ANALYSIS DATA\n2\n1\n2\n0.2\n0.1\n",
                                 "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.3\n0.1\n");
    input = Replaced(input, "MaxDeflectionLimit\n100\n", "MaxDeflectionLimit\n" + std::string(c.limit) + "\n");
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, input);
    EXPECT_EQ(run.status, 248) << run.report;
    EXPECT_EQ(mp->Num_Pinned_Steps, 2) << run.report;
    // The plot file keeps points 1 and 2 as completed.
    std::string completed;
    for (std::size_t from = 0, end; (end = run.plot.find('\n', from)) != std::string::npos; from = end + 1) {
      const std::string line = run.plot.substr(from, end - from);
      if (line.find("Line 9po:") != std::string::npos) completed += line.substr(0, 10) + "|";
    }
    EXPECT_EQ(completed, "    1    1|    2    1|") << run.plot;
    EXPECT_FALSE(Contains(run.report, "Results of Push-over Analysis"));
    const std::string warning = "\nWARNING:  Pushover points 1 and 2 of the plot file are past a buckling load of the "
                                "pile at an axial thrust of " + std::string(c.thrust_text) + " lbs: their results "
                                "solve the equations of the pile but are no state the pile can stand in.\n";
    const std::string report = Joined(run.report);
    EXPECT_EQ(Contains(report, warning), c.past) << report;
    EXPECT_EQ(Contains(Joined(run.messages), warning), c.past) << run.messages;
    EXPECT_EQ(Contains(report, "WARNING:  Pushover point"), c.past);
    if (c.past) {
      EXPECT_LT(report.find(warning), report.find("**** Runtime Error No. 248 ****"));
    }
    // The load case's free head is past its own first critical load (79.0 kips)
    // in both: one paragraph, or two with the points'.
    EXPECT_TRUE(Contains(run.report, "The following warning was reported " + std::to_string(c.past ? 2 : 1) +
                                         " times\n\n\n**** Warning - Pile Past Its Buckling Load ****\n"))
        << run.report;
  }
}

// Below every critical load the two analyses print as they did: no warning,
// no count, in the report or the message file.
TEST(PastBucklingHeadAnalyses, NothingIsSaidBelowTheFirstCriticalLoad) {
  for (const bool kmatrix : {true, false}) {
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Stiff_Base_Input(-50000.0, kmatrix));
    EXPECT_EQ(run.status, 0) << run.report;
    EXPECT_FALSE(Contains(run.report, "buckling")) << run.report;
    EXPECT_FALSE(Contains(run.messages, "buckling"));
  }
}

}  // namespace
}  // namespace tarvo
