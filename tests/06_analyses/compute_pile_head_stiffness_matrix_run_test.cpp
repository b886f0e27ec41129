// Whole runs of the pile-head stiffness matrix stepped up to the loads of load
// case 1 (method 0): a load that load case 1 does not give (a displacement in
// place of the shear, a rotation or rotational stiffness in place of the moment)
// is replaced by the stand-in for a zero load, and the report says so.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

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

// `input` with the stiffness matrix by method 0, kPoints arithmetic steps.
std::string With_Method_0(std::string input) {
  input = Replaced(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
  input.erase(input.rfind("\nEND"));
  return input + "\nFOUNDATION STIFFNESS\n0\n" + std::to_string(kPoints) + "\n1\nEND\n";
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
  EXPECT_EQ(run.status, 0) << run.messages;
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
}

// An LRFD run: the stiffness matrix steps the shear and the moment of load case 1,
// loading type 1, as a conventional run does, with no note.
TEST(PileHeadStiffnessMatrixRun, LRFDRunWithLoadCaseOneOfTypeOne) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "UseLRFD NO", "UseLRFD YES");
  input = Replaced(input, kElasticLoading, "LOADING\n1\n1 1 100.0 50.0 0.0 0 1\n");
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
  EXPECT_NEAR(std::fabs(m.HeadMoment_ByCase[2 * kPoints]), 50.0, 1e-7);
  EXPECT_TRUE(Contains(run.report, kNoNote));
}

}  // namespace
}  // namespace tarvo
