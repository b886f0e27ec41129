// Whole analyses through LGO of a pile in a stiff user p-y layer over soft
// clay, with and without the layering correction: the correction's table and
// the clay's deeper equivalent depths reach the p-y curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "08_soil/winkler_pile_solver.h"
#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

// SI pile: elastic circle of 600 mm, E = 30 GPa, 40 m long, head at the ground,
// 100 kN head shear, effective unit weight 8 kN/m3 throughout. Layer 1:
// straight user curves of 500 kN/m per m to 4 m; layer 2: soft clay of 50 kPa,
// default e50, whose resistance grows with depth down to about 6 m.
std::string Input(bool correction) {
  return std::string("TARVOP11\nTITLE\nUser layer over soft clay\n\n\n\n\n"
                     "OPTIONS\nUnits SI\nUseLRFD NO\nLoading STATIC\nUseLayeringCorrection ") +
         (correction ? "YES" : "NO") +
         "\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\n"
         "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "NumberPileIncrements\n200\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
         "ConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
         "PrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n40.0\n2\n30000000.0\n600.0\n600.0\n282743.338823\n282743.338823\n"
         "6361725123.52\n6361725123.52\n"
         "SOIL LAYERS\n2\n"
         "17 0.0 4.0\n8.0 2\n0.0 0.0\n1.0 500.0\n8.0 2\n0.0 0.0\n1.0 500.0\n"
         "1 4.0 41.0\n8.0 50.0 0.0\n8.0 50.0 0.0\n"
         "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 100.0 0.0 0.0 1 1\nEND\n";
}

TEST(LayeringCorrectionRun, TheCorrectionStiffensTheClayBelowAStrongLayer) {
  auto off_model = Make_Model();
  const test::RunResult off = test::Run_Input(*off_model, Input(false));
  auto on_model = Make_Model();
  const test::RunResult on = test::Run_Input(*on_model, Input(true));
  ASSERT_EQ(off.status, 0) << off.messages;
  ASSERT_EQ(on.status, 0) << on.messages;
  ASSERT_TRUE(off_model->b_CaseConverged[1]);
  ASSERT_TRUE(on_model->b_CaseConverged[1]);
  const std::string heading = "Layering Correction Equivalent Depths of Soil & Rock Layers";
  EXPECT_FALSE(test::Contains(off.report, heading));
  EXPECT_TRUE(test::Contains(on.report, heading));
  EXPECT_TRUE(test::Contains(on.messages, "Starting computations of layering depth corrections"));
  EXPECT_EQ(off_model->XEqTopBelowGround[2], 4.0);
  // The user layer gathers 500 kN/m over 4 m; the clay only far deeper, and
  // its nodes of 4 to 6 m resist as deep clay.
  EXPECT_GT(on_model->XEqTopBelowGround[2], 6.0);
  EXPECT_LT(on_model->HeadDefl[1], off_model->HeadDefl[1]);
  // By hand: F0(2) = 500 kN/m x 4 m = 2000 kN. A column of the clay (c b =
  // 30 kN/m, g b = 4.8 kN/m2, J c = 25 kN/m2) resists 90 + 29.8 z up to
  // z9 = 180 / 29.8 m, where it reaches 9 c b = 270 kN/m, and 270 below; so
  // z_eq = z9 + (2000 - 90 z9 - 14.9 z9^2) / 270. The march's trapezoids are
  // exact on both lines; only the 0.01 m step across the kink errs, by at most
  // 0.01^2 x 29.8 / 8 kN, a depth of that over 270 kN/m.
  const double z9 = 180.0 / 29.8;
  const double z_eq = z9 + (2000.0 - 90.0 * z9 - 14.9 * z9 * z9) / 270.0;
  constexpr double kMarchStep = 0.01 * 0.01 * 29.8 / 8.0 / 270.0 + 1e-12;
  EXPECT_NEAR(on_model->XEqTopBelowGround[2], z_eq, kMarchStep);

  // The head deflections, with and without the correction, against the
  // independent solver of winkler_pile_solver.h with the curves written out
  // here: p = 500 y above 4 m; from 4 m down, soft clay (c = 50 kPa, J = 0.5,
  // default e50 = 0.005, y50 = 2.5 e50 b) at the depth x (physical, or
  // z_eq + (depth - 4) with the correction): Np = 8 x / 50 + 3 + 0.5 x / 0.6,
  // pu = min(Np, 9) c b, p = 0.5 pu (y / y50)^(1/3) up to 8 y50 and pu beyond,
  // the limiting modulus' line below 1e-5 y50. The clay is some 60 times
  // stiffer than the user layer, so the node at 4 m weighs: the solver takes
  // the engine's nodes (200 elements of 0.2 m) and gives that node, the top of
  // the clay, to the clay. The two agree to 0.05 %; the correction lowers the
  // head by 4.8 %, a clay pu 10 % off moves it by about 3 %.
  constexpr double b = 0.6;
  constexpr double kFiniteDifferencesAgainstElements = 0.003;
  const double ei = 3.0e7 * std::numbers::pi * std::pow(b, 4) / 64.0;
  auto profile = [z_eq](bool correction) -> test::Soil_Resistance {
    return [z_eq, correction](double y, double depth) {
      if (depth < 4.0 - 1e-6) return 500.0 * y;
      const double x = correction ? z_eq + (depth - 4.0) : depth;
      const double c = 50.0, y50 = 2.5 * 0.005 * b;
      const double pu = std::min(8.0 * x / c + 3.0 + 0.5 * x / b, 9.0) * c * b;
      const double k_lim = 0.010772173450159421 * pu / (3.0000000000000004e-05 * y50) * 0.1751268;
      if (y < 1e-5 * y50) return k_lim * y;
      return y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
    };
  };
  const double expected_off = test::Winkler_Head_Deflection(ei, 40.0, 100.0, 200, profile(false));
  const double expected_on = test::Winkler_Head_Deflection(ei, 40.0, 100.0, 200, profile(true));
  EXPECT_NEAR(off_model->HeadDefl[1], expected_off, kFiniteDifferencesAgainstElements * expected_off);
  EXPECT_NEAR(on_model->HeadDefl[1], expected_on, kFiniteDifferencesAgainstElements * expected_on);
}

}  // namespace
}  // namespace tarvo
