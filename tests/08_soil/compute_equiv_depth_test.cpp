// The equivalent-depth solvers: closed forms of the clay columns, the equality
// of integrals the depth defines for the other soils, the friction-angle
// errors, and marches that find no depth.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "08_soil/compute_equiv_depth_api_sand.h"
#include "08_soil/compute_equiv_depth_cemented_silt.h"
#include "08_soil/compute_equiv_depth_common.h"
#include "08_soil/compute_equiv_depth_sand.h"
#include "08_soil/compute_equiv_depth_soft_clay.h"
#include "08_soil/compute_equiv_depth_stiff_clay.h"
#include "08_soil/compute_equiv_depth_stiff_clay_water.h"
#include "08_soil/compute_f1.h"
#include "layering_test_model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

namespace st = test;

constexpr double kStepUS = 0.39370078740157477;
constexpr double kStepSI = 0.01;
constexpr double kRoundOff = 1e-12;
// The march's trapezoids and Simpson's rule over 100 panels agree this closely
// on the smooth resistances of these profiles.
constexpr double kQuadratureAgreement = 1e-4;

void Solve(Model& m, int type, int i) {
  switch (type) {
    case st::kSoftClay:
    case st::kSoftClyJ: Compute_Equiv_Depth_Soft_Clay(m, i); break;
    case st::kStfClyAW:
    case st::kStfClyAK: Compute_Equiv_Depth_Stiff_Clay(m, i); break;
    case st::kStfClyBW: Compute_Equiv_Depth_Stiff_Clay_Water(m, i); break;
    case st::kSand: Compute_Equiv_Depth_Sand(m, i); break;
    case st::kAPISand: Compute_Equiv_Depth_API_Sand(m, i); break;
    case st::kCemSilt: Compute_Equiv_Depth_Cemented_Silt(m, i); break;
    default: FAIL() << "no solver for type " << type;
  }
}

// Layer 2 of `type` (cohesion c, friction angle phi, unit weight g) under a
// user p-y layer of resistance P from the ground surface (`head` below the pile
// head) down to `head` + t1: F0(2) = P t1.
std::unique_ptr<Model> Under_User_Layer(int units, int type, double b, double head, double t1,
                                        double P, double c, double phi, double g) {
  auto mp = st::Layering_Model(units, b, head + 100.0 * t1);
  Model& m = *mp;
  // The user layer's cohesion and unit weight keep the averages above the
  // lower layer at the lower layer's own values.
  st::Add_User_PY_Soil(m, head, head + t1, P, P, c, g);
  st::Add_Soil(m, type, head + t1, head + 100.0 * t1, c, phi, g);
  m.F0[2] = P * t1;
  return mp;
}

struct Clay_Case {
  int units;
  int type;
  double b, c, P, t1;
};

// With no unit weight and J = 0.5 every clay column resists p = 3 c b + 0.5 c z
// below the 9 c b limit, so F0 = 3 c b z + c z^2 / 4. The march's trapezoids
// are exact on it; only the chord through the last step errs, by at most
// D^2 / (48 b) (curvature c / 2 of the integral over its slope 3 c b at least).
TEST(ComputeEquivDepth, ClayColumnsMatchTheClosedForm) {
  const Clay_Case cases[] = {
      {i_Units_USCS, st::kSoftClay, 24.0, 10.0, 500.0, 100.0},
      {i_Units_USCS, st::kStfClyAW, 24.0, 10.0, 500.0, 100.0},
      {i_Units_USCS, st::kStfClyAK, 24.0, 10.0, 500.0, 100.0},
      {i_Units_SI, st::kSoftClay, 0.6, 60.0, 100.0, 3.0},
      {i_Units_SI, st::kStfClyAW, 0.6, 60.0, 100.0, 3.0},
      {i_Units_SI, st::kStfClyAK, 0.6, 60.0, 100.0, 3.0},
  };
  for (const Clay_Case& k : cases) {
    SCOPED_TRACE("units " + std::to_string(k.units) + " type " + std::to_string(k.type));
    for (double head : {0.0, 0.1 * k.t1}) {
      auto mp = Under_User_Layer(k.units, k.type, k.b, head, k.t1, k.P, k.c, 0.0, 0.0);
      Model& m = *mp;
      Solve(m, k.type, 2);
      const double F0 = k.P * k.t1;
      const double z = (-3.0 * k.c * k.b + std::sqrt(9.0 * k.c * k.c * k.b * k.b + k.c * F0)) /
                       (0.5 * k.c);
      ASSERT_LT(z, 12.0 * k.b) << "the 9 c b limit must not be reached";
      const double D = k.units == i_Units_SI ? kStepSI : kStepUS;
      EXPECT_NEAR(m.XEqTopBelowGround[2], z, D * D / (48.0 * k.b) + kRoundOff * z);
      EXPECT_EQ(m.i_Error_Code, 0);
    }
  }
}

// Cyclic soft clay grows from 0 at the surface: pu = 0.7211 p z / xr with
// xr = 6 c b / (0.5 c) = 12 b here. The depth is the root of its integral.
TEST(ComputeEquivDepth, CyclicSoftClayMatchesTheRootOfItsIntegral) {
  const double b = 24.0, c = 10.0, P = 500.0, t1 = 100.0;
  auto mp = Under_User_Layer(i_Units_USCS, st::kSoftClay, b, 0.0, t1, P, c, 0.0, 0.0);
  Model& m = *mp;
  m.b_Cyclic = true;
  Compute_Equiv_Depth_Soft_Clay(m, *std::make_unique<int>(2));
  const double k = 0.7211247851537042 / (12.0 * b);
  auto integral = [&](double z) { return k * (1.5 * c * b * z * z + c * z * z * z / 6.0); };
  double lo = 0.0, hi = 12.0 * b;
  for (int n = 0; n < 200; ++n) (integral(0.5 * (lo + hi)) < P * t1 ? lo : hi) = 0.5 * (lo + hi);
  const double z = lo;
  // Trapezoid error of the integral (z D^2 pu'' / 12) and chord error
  // (pu' D^2 / 8), each over the slope pu(z).
  const double D = kStepUS;
  const double pu = k * (3.0 * c * b * z + 0.5 * c * z * z);
  const double dpu = k * (3.0 * c * b + c * z);
  const double tolerance = (z * D * D * k * c / 12.0 + dpu * D * D / 8.0) / pu;
  EXPECT_NEAR(m.XEqTopBelowGround[2], z, tolerance);
}

// Past xr = 12 b (where, without unit weight, p also reaches 9 c b) the
// cyclic march keeps pu = 0.7211 p z / xr, growing on linearly instead of
// staying at 0.7211 p. The integral to z > xr is that of the cubic up to xr plus
// 9 c b k (z^2 - xr^2) / 2; the depth is its root.
TEST(ComputeEquivDepth, CyclicSoftClayMarchPastTheTransitionDepth) {
  const double b = 24.0, c = 10.0, t1 = 100.0;
  const double xr = 12.0 * b;
  const double k = 0.7211247851537042 / xr;
  auto integral = [&](double z) {
    const double below = std::min(z, xr);
    double f = k * (1.5 * c * b * below * below + c * below * below * below / 6.0);
    if (z > xr) f += 9.0 * c * b * k * (z * z - xr * xr) / 2.0;
    return f;
  };
  const double target = 16.0 * b;
  const double P = integral(target) / t1;
  auto mp = Under_User_Layer(i_Units_USCS, st::kSoftClay, b, 0.0, t1, P, c, 0.0, 0.0);
  Model& m = *mp;
  m.b_Cyclic = true;
  int two = 2;
  Compute_Equiv_Depth_Soft_Clay(m, two);
  ASSERT_EQ(m.i_Error_Code, 0);
  // Trapezoid errors below xr (xr D^2 pu'' / 12), at the kink (D^2 times the
  // drop of slope / 8) and the chord of the last step (pu' D^2 / 8), over pu.
  const double D = kStepUS;
  const double pu = 9.0 * c * b * k * target;
  const double tolerance =
      (xr * D * D * k * c / 12.0 + D * D * 6.0 * c * b * k / 8.0 + 9.0 * c * b * k * D * D / 8.0) / pu;
  EXPECT_NEAR(m.XEqTopBelowGround[2], target, tolerance);
  // Capping the resistance at 0.7211 p past xr would need a depth beyond
  // xr + (F0 - F(xr)) / (0.7211 * 9 c b).
  const double capped = xr + (P * t1 - integral(xr)) / (0.7211247851537042 * 9.0 * c * b);
  ASSERT_GT(capped - target, 100.0 * tolerance);
}

struct Integral_Case {
  const char* name;
  int type;
  bool cyclic;
  double c, phi, g;
};

// For the soils without a closed form the depth z_eq is checked by what it
// means: the layer's own resistance integrated from the ground surface down to
// z_eq (Simpson's rule of the F1 integral on a column of that soil cut by the
// pile tip at z_eq) equals F0. The profiles keep the wedge (shallow) terms
// governing, where the march and the column take the same expressions.
TEST(ComputeEquivDepth, DepthGathersTheIntegralF0) {
  const Integral_Case cases[] = {
      {"Reese sand static", st::kSand, false, 0.0, 35.0, 0.036},
      {"Reese sand cyclic", st::kSand, true, 0.0, 35.0, 0.036},
      {"API sand", st::kAPISand, false, 0.0, 35.0, 0.036},
      {"cemented silt static", st::kCemSilt, false, 5.0, 30.0, 0.04},
      {"cemented silt cyclic", st::kCemSilt, true, 5.0, 30.0, 0.04},
      {"stiff clay with free water static", st::kStfClyBW, false, 15.0, 0.0, 0.03},
      {"stiff clay with free water cyclic", st::kStfClyBW, true, 15.0, 0.0, 0.03},
  };
  const double b = 36.0, P = 600.0, t1 = 60.0;
  for (const Integral_Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto mp = Under_User_Layer(i_Units_USCS, k.type, b, 0.0, t1, P, k.c, k.phi, k.g);
    Model& m = *mp;
    m.b_Cyclic = k.cyclic;
    Solve(m, k.type, 2);
    ASSERT_EQ(m.i_Error_Code, 0);
    const double z_eq = m.XEqTopBelowGround[2];
    ASSERT_GT(z_eq, 0.0);
    if (k.type == st::kSand) {
      ASSERT_LT(z_eq, 4.5 * b) << "kept within the smooth range of the sand factors";
      const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(k.phi);
      ASSERT_LT(t.ps(k.g, b, z_eq), t.pd(k.g, b, z_eq)) << "the wedge governs";
    }
    auto column = st::Layering_Model(i_Units_USCS, b, z_eq);
    Model& cm = *column;
    cm.b_Cyclic = k.cyclic;
    int one = st::Add_Soil(cm, k.type, 0.0, 2.0 * z_eq, k.c, k.phi, k.g);
    Compute_F1(cm, one);
    EXPECT_NEAR(cm.F1[1], P * t1, kQuadratureAgreement * P * t1);
  }
}

struct Friction_Case {
  int type;
  int n;
  std::string problem;
  std::string extra;
};

TEST(ComputeEquivDepth, ZeroFrictionAngleIsAnInputError) {
  const Friction_Case cases[] = {
      {st::kSand, 8,
       "Problem:  A negative or zero value was input for the friction angle for Reese sand "
       "criteria.",
       ""},
      {st::kAPISand, 1,
       "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
       ""},
      {st::kCemSilt, 10, "Problem:  A negative or zero value was input for the friction angle for a silt.",
       "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n"},
  };
  for (const Friction_Case& k : cases) {
    SCOPED_TRACE(k.n);
    auto mp = Under_User_Layer(i_Units_USCS, k.type, 36.0, 12.0, 60.0, 1000.0, 5.0, 0.0, 0.04);
    Model& m = *mp;
    test::CapturedSinks sinks(m);
    m.XEqTopBelowGround[2] = -10000.0;
    Solve(m, k.type, 2);
    EXPECT_EQ(m.i_Error_Code, 100 + k.n);
    EXPECT_EQ(m.XEqTopBelowGround[2], 60.0) << "the physical depth";
    const std::string block = "**** Input Data Error No. " + std::to_string(k.n) + " ****\n\n" +
                              k.problem + "\n          Layer =          2\n\n" +
                              "Solution:  Please revise and correct the input data. \n" + k.extra;
    EXPECT_EQ(sinks.messages(), block);
    EXPECT_EQ(sinks.report(), block + "\n\nTarvo ended prematurely due to input error number INP000" +
                                  (k.n < 10 ? "0" : "") + std::to_string(k.n) + "\n");
  }
}

// The bottom point's angle serves when the top's is zero. Cemented silt passes
// the check the same way but its expressions take the top angle: no resistance,
// no depth, and the layer keeps its physical depth.
TEST(ComputeEquivDepth, BottomFrictionAngleWhenTheTopIsZero) {
  for (int type : {st::kSand, st::kAPISand, st::kCemSilt}) {
    auto mp = Under_User_Layer(i_Units_USCS, type, 36.0, 0.0, 60.0, 1000.0, 5.0, 35.0, 0.04);
    Model& m = *mp;
    m.FrictionAngle[3] = 0.0;
    test::CapturedSinks sinks(m);
    Solve(m, type, 2);
    EXPECT_EQ(m.i_Error_Code, 0) << type;
    if (type == st::kCemSilt) {
      EXPECT_EQ(m.XEqTopBelowGround[2], 60.0);
      EXPECT_EQ(sinks.messages(),
                "No equivalent top depth was found for layer 2; the layer keeps its physical depth.\n");
    } else {
      EXPECT_NE(m.XEqTopBelowGround[2], 60.0) << type;
      EXPECT_EQ(sinks.messages(), "") << type;
    }
  }
}

// A resistance that never grows (no cohesion, no pile width) cannot gather F0:
// the march stops and the layer keeps its physical depth.
TEST(ComputeEquivDepth, MarchWithoutResistanceKeepsThePhysicalDepth) {
  for (bool no_width : {false, true}) {
    for (int type : {st::kSoftClay, st::kStfClyAW, st::kStfClyBW, st::kAPISand}) {
      auto mp = Under_User_Layer(i_Units_SI, type, 0.6, 0.5, 3.0, 100.0, no_width ? 50.0 : 0.0,
                                 no_width ? 30.0 : 0.0, 8.0);
      Model& m = *mp;
      if (no_width) m.WidthPoint[1] = m.WidthPoint[2] = 0.0;
      if (!no_width && type == st::kAPISand) continue;  // sand needs no cohesion
      test::CapturedSinks sinks(m);
      Solve(m, type, 2);
      EXPECT_EQ(m.XEqTopBelowGround[2], 3.0) << type;
      EXPECT_EQ(sinks.messages(),
                "No equivalent top depth was found for layer 2; the layer keeps its physical depth.\n")
          << type;
    }
  }
}

TEST(ComputeEquivDepth, NegligibleF0KeepsThePhysicalDepth) {
  auto mp = Under_User_Layer(i_Units_USCS, st::kSand, 36.0, 12.0, 60.0, 0.0, 0.0, 35.0, 0.04);
  Model& m = *mp;
  m.F0[2] = 1e-15;
  test::CapturedSinks sinks(m);
  Compute_Equiv_Depth_Sand(m, *std::make_unique<int>(2));
  EXPECT_EQ(m.XEqTopBelowGround[2], 60.0);
  EXPECT_EQ(sinks.messages(), "");
}

}  // namespace
}  // namespace tarvo
