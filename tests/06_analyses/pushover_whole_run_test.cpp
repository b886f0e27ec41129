// Whole runs of the pushover analysis: what its error blocks, its report lines
// and its plot records say of the steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Replaced;
using test::Run_Input;

// The elastic-subgrade example (SI) with a pushover analysis appended.
std::string Elastic_Pushover_Input(const std::string& limit_m, const std::string& pushover_data) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "ComputePushover NO", "ComputePushover YES");
  input = Replaced(input, "MaxDeflectionLimit\n2.54", "MaxDeflectionLimit\n" + limit_m);
  input.erase(input.rfind("\nEND"));
  return input + "\nPILE PUSHOVER ANALYSIS DATA\n" + pushover_data + "END\n";
}

// The line of `text` that starts with `start`, or "".
std::string Line_Starting(const std::string& text, const std::string& start) {
  const auto at = text.find("\n" + start);
  if (at == std::string::npos) return "";
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// The number of `text` that follows `label`.
double Number_After(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  if (at == std::string::npos) return std::nan("");
  return std::stod(text.substr(at + label.size()));
}

// A long elastic pile pinned at the head: the head is the largest deflection,
// y = y0 exp(-beta x) cos(beta x). Pushed to 0.1 m against a limit of 0.05 m
// (step 1 of 0.02 m is within it), step 2 converges beyond the limit. More
// iterations would not help, so the block says what was passed, in the decimal
// mode of the report.
TEST(PushoverWholeRun, StepBeyondTheDeflectionLimitNamesTheDeflections) {
  struct Case {
    int decimal_mode;
    std::string head, largest, limit;
  };
  const Case cases[] = {
      {1, "  1.0000E-01", "  1.0000E-01 m at a depth of   0.0000E+00", "  5.0000E-02"},
      {2, "  1,0000E-01", "  1,0000E-01 m at a depth of   0,0000E+00", "  5,0000E-02"},
  };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, Elastic_Pushover_Input("0.05",
                                                           "0\n1\n2\n0.1\n0.02\n0.0\n"),
                               c.decimal_mode);
    EXPECT_EQ(run.status, 248) << run.messages;
    EXPECT_EQ(mp->Num_Pinned_Steps, 1);
    EXPECT_TRUE(Contains(run.report,
                         "\n\n\n\n**** Runtime Error No. 248 ****\n\n"
                         "Problem:  The solution of pushover step 2 (pinned head) is beyond the maximum deflection limit.\n"
                         "          The pile-head deflection of the step is  " + c.head + " m\n"
                         "          The largest deflection along the pile is " + c.largest + " m\n"
                         "          The maximum deflection limit is          " + c.limit + " m\n"
                         "Solution: Please raise MaxDeflectionLimit in the analysis options or lower the pile-head\n"
                         "          deflections of the pushover analysis, and repeat the analysis.\n"))
        << run.report;
    EXPECT_FALSE(Contains(run.report, "The limit on iterations has been reached")) << c.decimal_mode;
    EXPECT_FALSE(Contains(run.report, "Results of Push-over Analysis"));
    EXPECT_TRUE(Contains(run.messages, "The analysis ended due to runtime error No. 48."));
  }
}

// A pile (EI = 4e6 psi x 16,286 in^4) in an elastic subgrade (Es = 100 pci x
// 24 in) carried by a soil movement of 4.14 in over its whole length, the head
// held at 0.1 in with zero moment. Long-pile solution:
//   y = d + (y0 - d) exp(-beta x) cos(beta x),
// largest at beta x = 3 pi / 4 (20.04 ft), where it is d + (d - y0) exp(-3 pi/4) / sqrt 2
// = 4.411 in, beyond the limit of 3 in at the first step, whose head is only at 0.1 in.
// The same pile in soft clay passes the limit before its deflections converge.
TEST(PushoverWholeRun, SoilMovementCarriesThePileBeyondTheLimit) {
  const double E = 4.0e6, D = 24.0, I = std::numbers::pi * std::pow(D, 4) / 64.0, A = std::numbers::pi * D * D / 4;
  const double Es = 100.0 * D, beta = std::pow(Es / (4.0 * E * I), 0.25);
  const double d = 4.14, y0 = 0.1, h = 6.0;  // 120 increments of a 60 ft pile
  const double kDiscretisation = 2.0 * (beta * h) * (beta * h);
  const auto input = [&](const std::string& soil) {
    return
      "TARVOP11\nTITLE\nElastic pile carried by a soil movement\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
      "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
      "UseDistributedLoading NO\nUseSoilMovement ONE\nComputeKmatrix NO\nComputePushover YES\n"
      "ComputePileBuckling NO\nNumberPileIncrements\n120\nIterationsLimit\n100\nMaxDeflectionLimit\n3.0\n"
      "ConvergenceTolerance\n1e-05\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
      "END OPTIONS\nSECTIONS\n1\n1\n11\n60.0\n2\n4000000.0\n24.0\n24.0\n" +
      std::to_string(A) + "\n" + std::to_string(A) + "\n" + std::to_string(I) + "\n" + std::to_string(I) +
      "\nSOIL LAYERS\n1\n" + soil + "PILE BATTER AND SLOPE\n0.0\n0.0\n"
      "LOADING\n1\n1 1 0.0 0.0 0.0 1 0\nSOIL MOVEMENTS\n2\n1 0.0 4.14\n2 70.0 4.14\n"
      "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0.5\n0.1\n0.0\nEND\n";
  };
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input("16 0.0 70.0\n110.0 100.0\n110.0 100.0\n"));
  EXPECT_EQ(run.status, 248) << run.report;
  EXPECT_EQ(mp->Num_Pinned_Steps, 0);
  const std::string problem = Line_Starting(run.report, "Problem:  ");
  EXPECT_EQ(problem, "Problem:  The solution of pushover step 1 (pinned head) is beyond the maximum deflection limit.");
  const std::string head = Line_Starting(run.report, "          The pile-head deflection of the step is  ");
  const std::string largest = Line_Starting(run.report, "          The largest deflection along the pile is ");
  EXPECT_TRUE(head.ends_with(" in") && largest.ends_with(" ft")) << head << "\n" << largest;
  EXPECT_NEAR(Number_After(head, "step is"), y0, 1e-4);
  const double t = 3.0 * std::numbers::pi / 4.0;
  EXPECT_NEAR(Number_After(largest, "pile is") / (d + (d - y0) * std::exp(-t) / std::sqrt(2.0)), 1.0,
              kDiscretisation);
  EXPECT_NEAR(Number_After(largest, "depth of"), t / beta / 12.0, h / 12.0);
  EXPECT_EQ(Line_Starting(run.report, "          The maximum deflection limit is "),
            "          The maximum deflection limit is            3.0000E+00 in");
  EXPECT_FALSE(Contains(run.report, "The limit on iterations has been reached"));

  // In soft clay the movement carries the pile past the limit while it iterates.
  auto clay = Make_Model();
  const auto clay_run = Run_Input(*clay, input("1 0.0 70.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n"));
  EXPECT_EQ(clay_run.status, 248) << clay_run.report;
  EXPECT_TRUE(Contains(clay_run.report,
                       "Problem:  The deflections of pushover step 1 (pinned head) passed the maximum deflection limit\n"
                       "          in iteration 11, before they converged.\n"))
      << clay_run.report;
  EXPECT_GE(std::fabs(Number_After(Line_Starting(clay_run.report, "          The largest deflection along the pile is "),
                                   "pile is")),
            3.0);
}

// A step that runs out of iterations still gets the advice on iterations.
TEST(PushoverWholeRun, StepOutOfIterationsKeepsTheIterationsBlock) {
  std::string input = Read_File(Example_Path("softclay_us.inp"));
  input = Replaced(input, "ComputePushover NO", "ComputePushover YES");
  input = Replaced(input, "IterationsLimit\n100", "IterationsLimit\n30");
  input = Replaced(input, "ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1e-10");
  input.erase(input.rfind("\nEND"));
  input += "\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n20.0\n1.0\n0.0\nEND\n";
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_EQ(run.status, 248) << run.report;
  EXPECT_TRUE(Contains(run.report,
                       "**** Runtime Error No. 248 ****\n\n"
                       "The limit on iterations has been reached in computing pile pushover analysis. \n"
                       "Please increase the maximum number of iterations to 1000 in the Program Options \n"
                       "and Settings and repeat the analysis.\n"))
      << run.report;
  EXPECT_FALSE(Contains(run.report, "MaxDeflectionLimit"));
}

// The range printed above the table is the range the steps take: the user's
// list in any order, or the generated range as given.
TEST(PushoverWholeRun, ReportedDeflectionRangeIsTheStepsRange) {
  struct Case {
    std::string example, list_from, list_to, smallest, largest;
  };
  const Case cases[] = {
      {"options_control.inp", "", "", "0.010000 m", "0.100000 m"},
      {"options_control.inp", "0.01\n0.05\n0.10\n", "0.05\n0.10\n0.01\n", "0.010000 m", "0.100000 m"},
      {"sand_shaft_us.inp", "", "", "0.039370 in", "3.937008 in"},
  };
  for (const Case& c : cases) {
    std::string input = Read_File(Example_Path(c.example));
    if (!c.list_from.empty()) input = Replaced(input, c.list_from, c.list_to);
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, input);
    EXPECT_TRUE(Contains(run.messages, "The analysis ended")) << run.messages;
    const std::string min = Line_Starting(run.report, "Minimum pushover deflection");
    const std::string max = Line_Starting(run.report, "Maximum pushover deflection");
    EXPECT_TRUE(min.ends_with(" " + c.smallest)) << c.example << ": " << min;
    EXPECT_TRUE(max.ends_with(" " + c.largest)) << c.example << ": " << max;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::vector<double> Values(const std::string& record) {
  std::vector<double> values;
  std::size_t used = 0;
  const std::string fields = record.substr(0, 119);
  for (std::size_t at = 0; at < fields.size(); at += used) {
    if (fields.find_first_not_of(' ', at) == std::string::npos) break;
    values.push_back(std::stod(fields.substr(at), &used));
  }
  return values;
}

// Each "Line 17" record holds, by its label, the step's head deflection and head
// shear, the largest moment and shear along the pile and their depths: the same
// numbers, in the same units, as that step's nodal records ("Line 10po": depth,
// y, slope, M, V, p, EI) show. In both unit systems.
TEST(PushoverWholeRun, Line17LabelsWhatTheNodalRecordsHold) {
  struct Case {
    std::string example, label;
    int records;
  };
  const Case cases[] = {
      {"sand_shaft_us.inp",
       "Line 17: point#, BC#, Top Y(in), Top V(lbs), Max Moment(in-lbs), Max Shear(lbs), X Mmax(in), X Vmax(in)", 10},
      {"options_control.inp",
       "Line 17: point#, BC#, Top Y(m), Top V(kN), Max Moment(kN-m), Max Shear(kN), X Mmax(m), X Vmax(m)", 6},
  };
  constexpr double kPrinted = 1e-6;  // ES15.7 keeps 8 digits
  const auto same = [&](double a, double b) { return std::fabs(a - b) <= kPrinted * std::fmax(std::fabs(b), 1e-12); };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, Read_File(Example_Path(c.example)));
    ASSERT_TRUE(Contains(run.messages, "The analysis ended")) << run.messages;
    std::vector<std::vector<std::vector<double>>> nodes(1);  // per step, per node
    int records = 0;
    for (const std::string& line : Lines(run.plot)) {
      if (line.find("Line 9po:") != std::string::npos) {
        nodes.resize(static_cast<std::size_t>(Values(line)[0]) + 1);
      } else if (line.find("Line 10po(") != std::string::npos) {
        nodes.back().push_back(Values(line));
      } else if (line.find("Line 17:") != std::string::npos) {
        ++records;
        EXPECT_EQ(line.substr(119), c.label);
        const std::vector<double> v = Values(line);
        ASSERT_EQ(v.size(), 8u);
        const auto& step = nodes.at(static_cast<std::size_t>(v[0]));
        ASSERT_FALSE(step.empty());
        EXPECT_TRUE(same(v[2], step[0][1])) << c.example << " step " << v[0] << ": head deflection";
        EXPECT_TRUE(same(v[3], step[0][4])) << c.example << " step " << v[0] << ": head shear";
        for (const auto& [value, depth, column] : {std::tuple{v[4], v[6], 3}, std::tuple{v[5], v[7], 4}}) {
          double largest = 0.0;
          for (const auto& n : step) largest = std::fmax(largest, std::fabs(n[column]));
          EXPECT_TRUE(same(value, largest)) << c.example << " step " << v[0] << " column " << column;
          bool at_a_node_of_it = false;
          for (const auto& n : step) at_a_node_of_it |= same(std::fabs(n[column]), largest) && same(depth, n[0]);
          EXPECT_TRUE(at_a_node_of_it) << c.example << " step " << v[0] << " depth " << depth;
        }
      }
    }
    EXPECT_EQ(records, c.records) << c.example;
  }
}

}  // namespace
}  // namespace tarvo
