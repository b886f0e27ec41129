// Whole runs of the pile-head stiffness matrix stepped up to the loads of load
// case 1 (method 0): a load that load case 1 does not give (a displacement in
// place of the shear, a rotation or rotational stiffness in place of the moment)
// is replaced by the stand-in for a zero load, and the report says so; a
// stand-in that soil movement or a distributed load outweighs is a warning. By
// its computed displacements (method 1), a displacement that load case 1 does not
// have is not stepped. A case whose head deflection comes out as 0 forms no
// stiffness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Replaced;
using test::Run_Input;

constexpr int kPoints = 3;
const std::string kElasticLoading = "LOADING\n1\n1 1 100.0 0.0 0.0 0 1\n";
const std::string kNoNote =
    "Computations are based on the pile-head loads defined in Load Case 1\n\n\n"
    "The K[2,2] and K[3,2] stiffnesses";

// `input` with the stiffness matrix by `method` (0 or 1), kPoints arithmetic steps.
std::string With_Method(std::string input, int method) {
  input = Replaced(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
  input.erase(input.rfind("\nEND"));
  return input + "\nFOUNDATION STIFFNESS\n" + std::to_string(method) + "\n" + std::to_string(kPoints) +
         "\n1\nEND\n";
}
std::string With_Method_0(std::string input) { return With_Method(std::move(input), 0); }

// No value that is not a number reaches the report or the plot file.
void Expect_Only_Numbers(const test::RunResult& run) {
  for (const char* bad : {"Not-a-Num", "NaN", "Infinity"}) {
    EXPECT_FALSE(Contains(run.report, bad)) << bad;
    EXPECT_FALSE(Contains(run.plot, bad)) << bad;
  }
}

// The report from the n-th dashed line under the column heads of the tables
// (1 deflection table, 2 rotation table).
std::string From_Table(const std::string& report, int n) {
  const std::string dashes = "  -----------  -----------  -----------  -----------  -----------  -----------\n";
  std::size_t at = report.find("Computed Pile-head Stiffness Matrix Values");
  for (int i = 1; i <= n && at != std::string::npos; ++i) at = report.find(dashes, at + 1);
  return at == std::string::npos ? "" : report.substr(at + dashes.size());
}

// The elastic-subgrade example (SI): Es = k b = 20000 kN/m3 x 0.6 m, EI = 30e6 kPa
// x 6.3617e-3 m4, 25 m long (beta L = 8.9: long), 200 increments.
struct Elastic_Example {
  double EI = 30.0e6 * 6361725123.5e-12;
  double Es = 20000.0 * 0.6;
  double h = 25.0 / 200.0;
  double Beta() const { return std::pow(Es / (4.0 * EI), 0.25); }
};

struct Load_Case_1 {
  const char* line;    // the case line of the LOADING section
  double shear_used;   // kN: the shear of the deflection half's last step
  double moment_used;  // kN-m: the moment of the rotation half's last step
  const char* shear_note;
  const char* moment_note;
};

// Each loading type takes out the load it does not give; type 1 gives both.
TEST(PileHeadStiffnessMatrixRun, EachLoadingTypeOfLoadCaseOneGivesOnlyItsLoads) {
  const double kShearStandIn = 0.0444822, kMomentStandIn = 0.0001129848;
  const Load_Case_1 cases[] = {
      {"1 1 100.0 50.0 0.0 0 1", 100.0, 50.0, nullptr, nullptr},
      {"1 2 100.0 -0.002 0.0 0 1", 100.0, kMomentStandIn, nullptr,
       "Load Case 1 (Loading Type 2) gives a pile-head rotation, not a moment."},
      {"1 3 100.0 1.0E7 0.0 0 1", 100.0, kMomentStandIn, nullptr,
       "Load Case 1 (Loading Type 3) gives a rotational stiffness, not a moment."},
      {"1 4 0.01 50.0 0.0 0 1", kShearStandIn, 50.0,
       "Load Case 1 (Loading Type 4) gives a pile-head displacement, not a shear force.", nullptr},
      {"1 5 0.01 -0.001 0.0 0 1", kShearStandIn, kMomentStandIn,
       "Load Case 1 (Loading Type 5) gives a pile-head displacement, not a shear force.",
       "Load Case 1 (Loading Type 5) gives a pile-head rotation, not a moment."},
  };
  // Hetenyi's long beam on an elastic foundation: zero head slope, V/y = 4 EI
  // beta^3 and M/y = 2 EI beta^2; zero head deflection, V/rot = 2 EI beta^2 and
  // M/rot = 2 EI beta. Central differences err by O((beta h)^2).
  const Elastic_Example e;
  const double b = e.Beta();
  const double K22 = 4.0 * e.EI * b * b * b, K32 = 2.0 * e.EI * b * b, K23 = K32, K33 = 2.0 * e.EI * b;
  const double kDiscretisation = (b * e.h) * (b * e.h);
  const double kRoundOff = 1e-9;
  for (const auto& c : cases) {
    const std::string input = With_Method_0(
        Replaced(Read_File(Example_Path("elastic_subgrade_si.inp")), kElasticLoading,
                 "LOADING\n1\n" + std::string(c.line) + "\n"));
    auto mp = Make_Model();
    auto& m = *mp;
    const auto run = Run_Input(m, input);
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run.status, 0) << run.messages;
    ASSERT_EQ(m.Num_Kmatrix_Cases_Solved, 2 * kPoints);
    EXPECT_NEAR(m.HeadShear_ByCase[kPoints] / c.shear_used, 1.0, kRoundOff);
    EXPECT_NEAR(std::fabs(m.HeadMoment_ByCase[2 * kPoints]) / c.moment_used, 1.0, kRoundOff);
    for (int j = 1; j <= kPoints; ++j) {
      EXPECT_NEAR(m.K22[j] / K22, 1.0, kDiscretisation) << j;
      EXPECT_NEAR(m.K32[j] / K32, 1.0, kDiscretisation) << j;
      EXPECT_NEAR(m.K23[kPoints + j] / K23, 1.0, kDiscretisation) << j;
      EXPECT_NEAR(m.K33[kPoints + j] / K33, 1.0, kDiscretisation) << j;
    }
    const std::string& r = run.report;
    EXPECT_EQ(Contains(r, kNoNote), c.shear_note == nullptr && c.moment_note == nullptr);
    const std::string heading = "Computations are based on the pile-head loads defined in Load Case 1\n";
    std::string note;
    if (c.shear_note != nullptr)
      note += std::string(c.shear_note) + "\nShear force used for K[2,2] and K[3,2]" + std::string(17, ' ') +
              "=     0.044482 kN\n";
    if (c.moment_note != nullptr)
      note += std::string(c.moment_note) + "\nMoment used for K[2,3] and K[3,3]" + std::string(22, ' ') +
              "=    0.0001130 kN-m\n";
    EXPECT_TRUE(Contains(r, heading + note + "\n\nThe K[2,2] and K[3,2] stiffnesses")) << r.substr(r.find(heading));
  }
}

// Soft clay (US customary) with load case 1 of loading type 3 and a rotational
// stiffness of 6.14635e8 in-lb/rad: the rotation half steps a moment of 1 in-lb,
// not the stiffness, so every step is solved at a small rotation.
TEST(PileHeadStiffnessMatrixRun, RotationalStiffnessOfLoadCaseOneIsNoMoment) {
  std::string input = Read_File(Example_Path("softclay_us.inp"));
  input = Replaced(input, "1 1 10000.0 0.0 50000.0 0 1\n", "1 3 10000.0 6.14635E8 50000.0 0 1\n");
  auto mp = Make_Model();
  auto& m = *mp;
  const auto run = Run_Input(m, With_Method_0(input));
  // A series of deflection against pile length stops early (-415); the matrix adds no warning.
  EXPECT_EQ(run.status, -415) << run.messages;
  EXPECT_TRUE(Contains(run.messages, "The analysis ended normally."));
  ASSERT_EQ(m.Num_Kmatrix_Cases_Solved, 2 * kPoints);
  // A 24 in steel pipe (EI = 7.3e10 lb-in2) held at zero head deflection in
  // clay turns by about M / (2 EI beta), some 1e-10 rad, under 1 in-lb.
  const double kSmallRotation = 1e-6;
  for (int j = kPoints + 1; j <= 2 * kPoints; ++j) {
    EXPECT_TRUE(std::isfinite(m.HeadSlope_ByCase[j])) << j;
    EXPECT_LT(std::fabs(m.HeadSlope_ByCase[j]), kSmallRotation) << j;
    EXPECT_GT(std::fabs(m.HeadSlope_ByCase[j]), 0.0) << j;
    EXPECT_NEAR(std::fabs(m.HeadMoment_ByCase[j]), 1.0 * (j - kPoints) / kPoints, 1e-9) << j;
  }
  EXPECT_NEAR(m.HeadShear_ByCase[kPoints], 10000.0, 1e-6);
  EXPECT_TRUE(Contains(run.report,
                       "Computations are based on the pile-head loads defined in Load Case 1\n"
                       "Load Case 1 (Loading Type 3) gives a rotational stiffness, not a moment.\n"
                       "Moment used for K[2,3] and K[3,3]" + std::string(22, ' ') + "=     1.000000 in-lb\n\n\n"));
  EXPECT_FALSE(Contains(run.report, "Runtime Error"));
  // Nothing but the stand-in moves the head: no warning.
  EXPECT_FALSE(Contains(run.report + run.messages, "stand-in moment"));
}

// An LRFD run's load case 1 is its first load combination (62.5 kN here), but the
// stiffness matrix steps the unfactored loads of the loading data's first load
// case, and says so with the loads; a load that case does not give takes the
// stand-in as in any run.
TEST(PileHeadStiffnessMatrixRun, LRFDRunNamesTheUnfactoredLoadsItSteps) {
  struct Case {
    const char* line;   // the first load case of the loading data
    double moment_used;  // kN-m
    std::string lines;   // below the heading
  };
  const std::string heading =
      "Computations are based on the unfactored pile-head loads of the first load\n"
      "case of the loading data. This LRFD run does not analyze that load case: its\n"
      "Load Case 1 is LRFD load combination 1.\n"
      "Shear force of the first load case" + std::string(21, ' ') + "=   100.000000 kN\n";
  const Case cases[] = {
      {"1 1 100.0 50.0 0.0 0 1", 50.0,
       heading + "Moment of the first load case" + std::string(26, ' ') + "=    50.000000 kN-m\n"},
      {"1 2 100.0 -0.002 0.0 0 1", 0.0001129848,
       heading + "That load case (Loading Type 2) gives a pile-head rotation, not a moment.\n"
                 "Moment used for K[2,3] and K[3,3]" + std::string(22, ' ') + "=    0.0001130 kN-m\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
    input = Replaced(input, "UseLRFD NO", "UseLRFD YES");
    input = Replaced(input, kElasticLoading, "LOADING\n1\n" + std::string(c.line) + "\n");
    input = With_Method_0(input);
    input.erase(input.rfind("\nEND"));
    input += "\nLRFD LOADS\n1\n1 1 50.0 0.0 0.0 0\n"
             "LRFD FACTORS AND CASES\n1\n"
             "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\nEND\n";
    auto mp = Make_Model();
    auto& m = *mp;
    const auto run = Run_Input(m, input);
    EXPECT_EQ(run.status, 0) << run.messages;
    ASSERT_EQ(m.Num_Kmatrix_Cases_Solved, 2 * kPoints);
    EXPECT_NEAR(m.HeadShear_ByCase[kPoints], 100.0, 1e-7);
    EXPECT_NEAR(std::fabs(m.HeadMoment_ByCase[2 * kPoints]) / c.moment_used, 1.0, 1e-9);
    const std::string& r = run.report;
    EXPECT_TRUE(Contains(r, "\n\n" + c.lines + "\n\nThe K[2,2] and K[3,2] stiffnesses"))
        << r.substr(r.find("Computed Pile-head Stiffness"));
    EXPECT_FALSE(Contains(r, "Computations are based on the pile-head loads defined in Load Case 1"));
  }
}

// A stand-in stepped while soil movement (US customary) or a distributed load (SI)
// moves the pile head is warning -413, in the report below the heading of its
// half and in the message file; the numbers stay as the stand-in gives them.
TEST(PileHeadStiffnessMatrixRun, StandInOutweighedByOtherLoadsIsAWarning) {
  std::string moved = Read_File(Example_Path("softclay_us.inp"));
  moved = Replaced(moved, "UseSoilMovement NO", "UseSoilMovement ONE");
  moved = Replaced(moved,
                   "LOADING\n3\n1 1 10000.0 0.0 50000.0 0 1\n2 1 20000.0 0.0 100000.0 0 1\n"
                   "3 1 30000.0 0.0 50000.0 1 1\n",
                   "LOADING\n1\n1 3 10000.0 6.14635E8 50000.0 0 1\nSOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\n");
  std::string distributed = Read_File(Example_Path("elastic_subgrade_si.inp"));
  distributed = Replaced(distributed, "UseDistributedLoading NO", "UseDistributedLoading ONE");
  // 10 kN/m at the head, down to 0 at 5 m.
  distributed = Replaced(distributed, kElasticLoading,
                         "LOADING\n1\n1 5 0.01 -0.001 0.0 0 1\n2\n1 0.0 10.0\n2 5.0 0.0\n");
  struct Case {
    const char* name;
    std::string input;
    std::string shear_warning, moment_warning;  // "" for none
  };
  const Case cases[] = {
      // 1 in at the ground line: K[3,3] of some 1e3 in-lb/rad where the pile alone gives 3.5e9.
      {"US customary, type 3, soil movement", moved, "",
       "\nWARNING:  K[2,3] and K[3,3] are stepped from a stand-in moment of\n"
       "          1.000000 in-lb, because Load Case 1 gives no moment. In these steps\n"
       "          the soil movement acts on the pile as well, so the pile-head rotations\n"
       "          that these stiffnesses divide by are those of the soil movement, not\n"
       "          of the stand-in moment. Give Load Case 1 a moment, or use Computation\n"
       "          Method 2 with a maximum pile-head deflection and rotation.\n\n"},
      {"SI, type 5, distributed load", distributed,
       "\nWARNING:  K[2,2] and K[3,2] are stepped from a stand-in shear force of\n"
       "          0.044482 kN, because Load Case 1 gives no shear force. In these steps\n"
       "          the distributed load acts on the pile as well, so the pile-head\n"
       "          deflections that these stiffnesses divide by are those of the\n"
       "          distributed load, not of the stand-in shear force. Give Load Case 1 a\n"
       "          shear force, or use Computation Method 2 with a maximum pile-head\n"
       "          deflection and rotation.\n\n",
       "\nWARNING:  K[2,3] and K[3,3] are stepped from a stand-in moment of\n"
       "          0.0001130 kN-m, because Load Case 1 gives no moment. In these steps\n"
       "          the distributed load acts on the pile as well, so the pile-head\n"
       "          rotations that these stiffnesses divide by are those of the\n"
       "          distributed load, not of the stand-in moment. Give Load Case 1 a\n"
       "          moment, or use Computation Method 2 with a maximum pile-head\n"
       "          deflection and rotation.\n\n"},
  };
  const std::string shear_heading = "shear force and rotation (Type 2) pile-head condition. \n";
  const std::string moment_heading = "and moment (Type 4) pile-head condition. \n";
  const std::string summary = "**** Warning - Stand-in Load in Pile-head Stiffness Matrix ****";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    auto& m = *mp;
    const auto run = Run_Input(m, With_Method_0(c.input));
    EXPECT_EQ(run.status, -413) << run.messages;
    ASSERT_EQ(m.Num_Kmatrix_Cases_Solved, 2 * kPoints);
    Expect_Only_Numbers(run);
    const std::pair<std::string, std::string> halves[] = {{shear_heading, c.shear_warning},
                                                          {moment_heading, c.moment_warning}};
    for (const auto& [heading, warning] : halves) {
      if (warning.empty()) {
        EXPECT_TRUE(Contains(run.report, heading + "\n  K[2,")) << heading;
        continue;
      }
      EXPECT_TRUE(Contains(run.report, heading + warning + "\n  K[2,")) << run.report.substr(run.report.find(heading));
      EXPECT_TRUE(Contains(run.messages, warning)) << run.messages;
    }
    EXPECT_TRUE(Contains(run.report, summary));
    // The stand-ins are stepped all the same.
    const bool us = m.IUNITS == i_Units_USCS;
    EXPECT_NEAR(std::fabs(m.HeadMoment_ByCase[2 * kPoints]) / (us ? 1.0 : 0.0001129848), 1.0, 1e-9);
    if (!us) {
      EXPECT_NEAR(m.HeadShear_ByCase[kPoints] / 0.0444822, 1.0, 1e-9);
    }
    EXPECT_TRUE(Contains(run.messages, "The analysis ended with one or more warning messages."));
  }
}

// Method 1 steps the head deflection and rotation that load case 1 computed: a
// half whose displacement is not there (no solution, or fixed at 0 by the
// loading type) has no rows, says why and what to do, and the other half keeps
// the closed-form stiffnesses.
TEST(PileHeadStiffnessMatrixRun, MethodOneStepsNoDisplacementThatLoadCaseOneLacks) {
  const std::string advice = "Use Computation Method 2 with a maximum pile-head deflection and rotation.\n";
  const std::string no_deflection = "No pile-head deflection is stepped from it, so this table has no rows.\n" + advice;
  const std::string no_rotation = "No pile-head rotation is stepped from it, so this table has no rows.\n" + advice;
  struct Case {
    const char* name;
    std::string loading;          // the LOADING section
    std::string deflection_rows;  // what stands in place of the deflection rows ("" for rows)
    std::string rotation_rows;
    double rotation = 0.0;  // rad: load case 1's head rotation when its deflection is 0
    double deflection = 0.0;  // m: load case 1's head deflection when its rotation is 0
  };
  const Elastic_Example e;
  const double b = e.Beta();
  const double K22 = 4.0 * e.EI * b * b * b, K32 = 2.0 * e.EI * b * b, K23 = K32, K33 = 2.0 * e.EI * b;
  const std::string no_solution = "Load Case 1 has no solution (runtime error No. 9).\n";
  const Case cases[] = {
      // 1e9 kN passes the deflection limit; load case 2 converges.
      {"no solution", "LOADING\n2\n1 1 1.0E9 0.0 0.0 0 1\n2 1 100.0 0.0 0.0 0 1\n", no_solution + no_deflection,
       no_solution + no_rotation},
      {"type 5, slope 0", "LOADING\n1\n1 5 0.01 0.0 0.0 0 1\n", "",
       "Load Case 1's pile-head rotation is fixed at 0 by its loading type (Type 5).\n" + no_rotation, 0.0, 0.01},
      // A shear at zero slope fixes the rotation as well: 100 kN deflects the head by V / K[2,2].
      {"type 2, slope 0", "LOADING\n1\n1 2 100.0 0.0 0.0 0 1\n", "",
       "Load Case 1's pile-head rotation is fixed at 0 by its loading type (Type 2).\n" + no_rotation, 0.0,
       100.0 / K22},
      {"type 4, deflection 0", "LOADING\n1\n1 4 0.0 50.0 0.0 0 1\n",
       "Load Case 1's pile-head deflection is fixed at 0 by its loading type (Type 4).\n" + no_deflection, "",
       50.0 / K33},
      {"type 5, deflection 0", "LOADING\n1\n1 5 0.0 -0.001 0.0 0 1\n",
       "Load Case 1's pile-head deflection is fixed at 0 by its loading type (Type 5).\n" + no_deflection, "",
       0.001},
  };
  // Hetenyi's long beam, as above.
  const double kDiscretisation = (b * e.h) * (b * e.h);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    auto& m = *mp;
    const auto run = Run_Input(
        m, With_Method(Replaced(Read_File(Example_Path("elastic_subgrade_si.inp")), kElasticLoading, c.loading), 1));
    Expect_Only_Numbers(run);
    const std::string first = From_Table(run.report, 1), second = From_Table(run.report, 2);
    // A pair of "Line 15" needs both halves.
    EXPECT_TRUE(Contains(run.plot, "    0" + std::string(114, ' ') + "Line 14:"));
    EXPECT_FALSE(Contains(run.plot, "Line 15"));
    // The message file names the cases not computed and the cause.
    const auto cause = [](const std::string& rows) { return rows.substr(0, rows.find('\n') + 1); };
    if (!c.deflection_rows.empty()) {
      EXPECT_EQ(first.substr(0, c.deflection_rows.size()), c.deflection_rows) << first;
      EXPECT_TRUE(Contains(run.messages, "\nNo deflection cases are computed: " + cause(c.deflection_rows)));
    }
    if (!c.rotation_rows.empty()) {
      EXPECT_EQ(second.substr(0, c.rotation_rows.size()), c.rotation_rows) << second;
      EXPECT_TRUE(Contains(run.messages, "\nNo rotation cases are computed: " + cause(c.rotation_rows)));
    }
    if (!c.deflection_rows.empty() && !c.rotation_rows.empty()) {
      EXPECT_EQ(m.Num_Converged_Cases, 1);
      continue;
    }
    EXPECT_EQ(run.status, 0) << run.messages;
    EXPECT_TRUE(Contains(run.messages, "The analysis ended normally."));
    ASSERT_EQ(m.Num_Kmatrix_Cases_Solved, 2 * kPoints);
    if (c.deflection_rows.empty()) {
      // Three rows up to load case 1's deflection, at zero slope.
      EXPECT_EQ(std::count(first.begin(), first.begin() + first.find("\n\n"), '\n'), kPoints - 1) << first;
      EXPECT_NEAR(m.HeadY_ByCase[kPoints] / c.deflection, 1.0, kDiscretisation);
      for (int j = 1; j <= kPoints; ++j) {
        EXPECT_NEAR(m.K22[j] / K22, 1.0, kDiscretisation) << j;
        EXPECT_NEAR(m.K32[j] / K32, 1.0, kDiscretisation) << j;
      }
    } else {
      // Up to load case 1's rotation (type 4: M / K[3,3] at zero deflection).
      EXPECT_NEAR(std::fabs(m.HeadSlope_ByCase[2 * kPoints]) / c.rotation, 1.0, kDiscretisation);
      EXPECT_EQ(std::count(second.begin(), second.begin() + second.find("\n\n"), '\n'), kPoints - 1) << second;
      for (int j = kPoints + 1; j <= 2 * kPoints; ++j) {
        EXPECT_NEAR(m.K23[j] / K23, 1.0, kDiscretisation) << j;
        EXPECT_NEAR(m.K33[j] / K33, 1.0, kDiscretisation) << j;
      }
    }
  }
}

// The lines of `text` up to its first empty line.
std::vector<std::string> Rows_Of(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line) && !line.empty();) rows.push_back(line);
  return rows;
}

// `field` as a number, or NaN when it is not one whole.
double Number_In(const std::string& field) {
  const std::size_t start = field.find_first_not_of(' ');
  if (start == std::string::npos) return std::nan("");
  char* end = nullptr;
  const double x = std::strtod(field.c_str() + start, &end);
  return end == field.c_str() + field.size() ? x : std::nan("");
}

// A 43 mm pile, 222 m long in 40 increments of 5.55 m, in a subgrade of k =
// 2e8 kN/m3 that holds every node below the head: the shear cases' head
// deflections are round-off of the solver, some exactly 0. A row of 0 forms no
// stiffness and says so; "Line 15" keeps eight numbers with 0 for K22 and K32.
// Where node 2 stays put, the head's difference equations give M / y = 2 EI / h^2
// at zero slope and M / rot = 2 EI / h, V / rot = 2 EI / h^2 at zero deflection.
TEST(PileHeadStiffnessMatrixRun, ZeroHeadDeflectionFormsNoStiffness) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "NumberPileIncrements\n200", "NumberPileIncrements\n40");
  input = Replaced(input, "25.0\n2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n6361725123.5\n6361725123.5\n",
                   "222.0\n2\n30000000.0\n43.0\n43.0\n1452.2012\n1452.2012\n167820.0017\n167820.0017\n");
  input = Replaced(input, "16 0.0 30.0\n18.0 20000.0\n18.0 20000.0\n", "16 0.0 230.0\n18.0 2.0E8\n18.0 2.0E8\n");
  input = Replaced(input, kElasticLoading, "LOADING\n1\n1 1 0.1 0.01 0.0 0 1\n");
  auto mp = Make_Model();
  auto& m = *mp;
  const auto run = Run_Input(m, With_Method_0(input));
  EXPECT_EQ(run.status, 0) << run.messages;
  ASSERT_EQ(m.Num_Kmatrix_Cases_Solved, 2 * kPoints);
  Expect_Only_Numbers(run);
  const double EI = 30.0e6 * 167820.0017e-12, h = 222.0 / 40.0, Es = 2.0e8 * 0.043;
  // Node 2 moves by a few EI / (Es h^4) = 6e-10 of the head's displacement; the
  // report prints seven digits.
  const double kNodeTwoHeld = 10.0 * EI / (Es * std::pow(h, 4)), kPrinted = 1e-6;

  const std::vector<std::string> shear_rows = Rows_Of(From_Table(run.report, 1));
  ASSERT_EQ(shear_rows.size(), static_cast<std::size_t>(kPoints)) << run.report;
  int zero = 0;
  for (int j = 1; j <= kPoints; ++j) {
    const std::string& row = shear_rows[j - 1];
    SCOPED_TRACE(row);
    if (m.HeadY_ByCase[j] == 0.0) {
      ++zero;
      EXPECT_EQ(row.substr(0, 13), "      0.00000");
      EXPECT_EQ(row.substr(52), "  cannot be formed: y = 0");
      EXPECT_EQ(m.K22[j], 0.0);
      EXPECT_EQ(m.K32[j], 0.0);
      continue;
    }
    ASSERT_EQ(row.size(), 78u);
    EXPECT_GT(Number_In(row.substr(52, 13)), 0.0);
    EXPECT_NEAR(m.K32[j] / (2.0 * EI / (h * h)), 1.0, kNodeTwoHeld);
    EXPECT_NEAR(Number_In(row.substr(65, 13)) / (2.0 * EI / (h * h)), 1.0, kPrinted);
  }
  // The fixture is here to meet both kinds of row.
  ASSERT_GT(zero, 0) << run.report;
  ASSERT_LT(zero, kPoints) << run.report;

  const std::vector<std::string> moment_rows = Rows_Of(From_Table(run.report, 2));
  ASSERT_EQ(moment_rows.size(), static_cast<std::size_t>(kPoints)) << run.report;
  for (int j = kPoints + 1; j <= 2 * kPoints; ++j) {
    EXPECT_NEAR(m.K23[j] / (2.0 * EI / (h * h)), 1.0, kNodeTwoHeld) << j;
    EXPECT_NEAR(m.K33[j] / (2.0 * EI / h), 1.0, kNodeTwoHeld) << j;
    EXPECT_NEAR(Number_In(moment_rows[j - kPoints - 1].substr(65, 13)) / (2.0 * EI / h), 1.0, kPrinted) << j;
  }

  // "Line 15": eight ES15.7 fields, each a number, then the label.
  const std::string label = "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
  std::istringstream plot(run.plot);
  int records = 0;
  for (std::string line; std::getline(plot, line);) {
    if (line.find("Line 15") == std::string::npos) continue;
    ++records;
    SCOPED_TRACE(line);
    ASSERT_EQ(line.substr(8 * 15), label);
    double field[8];
    for (int f = 0; f < 8; ++f) {
      field[f] = Number_In(line.substr(15 * f, 15));
      EXPECT_TRUE(std::isfinite(field[f])) << f;
    }
    const bool no_deflection = m.HeadY_ByCase[records] == 0.0;
    EXPECT_EQ(field[6] == 0.0, no_deflection);
    if (no_deflection) {
      EXPECT_EQ(field[2], 0.0);
      EXPECT_EQ(field[4], 0.0);
    }
    EXPECT_NEAR(field[5] / (2.0 * EI / h), 1.0, kPrinted);
  }
  EXPECT_EQ(records, kPoints);
}

}  // namespace
}  // namespace tarvo
