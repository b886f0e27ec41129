// The F1 integral of a layer's ultimate resistance against closed forms of the
// clay expressions, unit-system twins of liquefied sand, codes without an
// expression, and layers cut by the pile tip.
#include "08_soil/compute_f1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "08_soil/compute_equiv_depth_common.h"
#include "layering_test_model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

namespace st = test;

// Simpson's rule is exact for the polynomials of these cases: only round-off remains.
constexpr double kRoundOff = 1e-12;

struct Clay_Case {
  const char* name;
  int units;
  int type;
  bool cyclic;
  double c, g, b;
  double top, bottom, pile_length;
  double eq_top;  // equivalent depth of the layer's top below the ground surface
};

// Below the 9 c b limit the clay resistance is p = 3 c b + (g b + J c) z with
// J = 0.5, so F1 = 3 c b t + (g b + 0.5 c) (z1^2 - z0^2) / 2; above the cyclic
// transition depth xr = 6 c b / (g b + 0.5 c) soft clay gives 0.7211 p z / xr.
double Closed_Form_F1(const Clay_Case& k) {
  const double t = std::min(k.bottom, k.pile_length) - k.top;
  const double z0 = k.eq_top;
  const double z1 = z0 + t;
  const double slope = k.g * k.b + 0.5 * k.c;
  if (!k.cyclic || k.type != st::kSoftClay) {
    return 3.0 * k.c * k.b * t + slope * (z1 * z1 - z0 * z0) / 2.0;
  }
  const double xr = 6.0 * k.c * k.b / slope;
  return 0.7211247851537042 / xr *
         (1.5 * k.c * k.b * (z1 * z1 - z0 * z0) + slope * (z1 * z1 * z1 - z0 * z0 * z0) / 3.0);
}

TEST(ComputeF1, ClayLayersMatchTheClosedForm) {
  const Clay_Case cases[] = {
      {"stiff clay, equivalent top above the physical top", i_Units_USCS, st::kStfClyAW, false,
       10.0, 0.0, 12.0, 60.0, 120.0, 200.0, 30.0},
      {"stiff clay with k, cut by the pile tip, SI", i_Units_SI, st::kStfClyAK, true, 50.0, 8.0,
       0.6, 1.0, 3.0, 2.5, 2.0},
      {"soft clay static", i_Units_USCS, st::kSoftClay, false, 5.0, 0.03, 24.0, 48.0, 144.0, 300.0,
       48.0},
      {"soft clay cyclic above the transition depth", i_Units_USCS, st::kSoftClay, true, 5.0, 0.03,
       24.0, 48.0, 144.0, 300.0, 48.0},
  };
  for (const Clay_Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto mp = st::Layering_Model(k.units, k.b, k.pile_length);
    Model& m = *mp;
    m.b_Cyclic = k.cyclic;
    // A user p-y layer above leaves the clay its own cohesion at the boundary.
    st::Add_User_PY_Soil(m, 0.0, k.top, 0.0, 0.0, 0.0, k.g);
    int i = st::Add_Soil(m, k.type, k.top, k.bottom, k.c, 0.0, k.g);
    m.XEqTopBelowGround[i] = k.eq_top;
    Compute_F1(m, i);
    EXPECT_EQ(m.i_Error_Code, 0);
    const double expected = Closed_Form_F1(k);
    EXPECT_NEAR(m.F1[i], expected, kRoundOff * expected);
  }
}

TEST(ComputeF1, UserCurvesGiveTheMeanResistanceTimesTheThickness) {
  auto mp = st::Layering_Model(i_Units_USCS, 12.0, 400.0);
  Model& m = *mp;
  st::Add_User_PY_Soil(m, 0.0, 100.0, 200.0, 200.0);
  int i = st::Add_User_PY_Soil(m, 100.0, 300.0, 100.0, 500.0);
  Compute_F1(m, i);
  EXPECT_NEAR(m.F1[i], 300.0 * 200.0, kRoundOff * 60000.0);
}

TEST(ComputeF1, CodesWithoutAnExpressionAndLayersBelowTheTipGiveZero) {
  for (int type : {st::kWeakRock, st::kMassRock, st::kVuggyLS, st::kPiedmont, st::kElastSG,
                   st::kFrzSoil}) {
    auto mp = st::Layering_Model(i_Units_USCS, 12.0, 400.0);
    Model& m = *mp;
    st::Add_Soil(m, st::kStfClyAW, 0.0, 100.0, 10.0, 0.0, 0.04);
    int i = st::Add_Soil(m, type, 100.0, 200.0, 10.0, 30.0, 0.04);
    m.F1[i] = -1.0;
    Compute_F1(m, i);
    EXPECT_EQ(m.F1[i], 0.0) << "type " << type;
  }
  // A layer entirely below the tip (and one of zero thickness) has nothing to integrate.
  for (double top : {450.0, 400.0}) {
    auto mp = st::Layering_Model(i_Units_USCS, 12.0, 400.0);
    Model& m = *mp;
    st::Add_Soil(m, st::kStfClyAW, 0.0, top, 10.0, 0.0, 0.04);
    int i = st::Add_Soil(m, st::kStfClyAW, top, top + 100.0, 10.0, 0.0, 0.04);
    m.F1[i] = -1.0;
    Compute_F1(m, i);
    EXPECT_EQ(m.F1[i], 0.0) << "top " << top;
  }
}

// With the ground above the pile head, a layer below the tip is noted in the
// runtime message file; it still gathers nothing.
TEST(ComputeF1, LayerBelowTheTipWithTheGroundAboveThePileHead) {
  auto mp = st::Layering_Model(i_Units_USCS, 12.0, 50.0);
  Model& m = *mp;
  st::Add_Soil(m, st::kStfClyAW, -24.0, 100.0, 10.0, 0.0, 0.04);
  int i = st::Add_Soil(m, st::kStfClyAW, 100.0, 200.0, 10.0, 0.0, 0.04);
  test::CapturedSinks sinks(m);
  Compute_F1(m, i);
  EXPECT_EQ(m.F1[i], 0.0);
  EXPECT_EQ(sinks.messages(),
            "An error has occurred in the computation of F1 DeltaX in the layering computations\n");
}

// Liquefied sand is defined in kN/m on meters: the US customary integral is the
// SI one in pounds (lb/in per kN/m 5.710146660845636, 0.0254 m per inch). At
// b = 0.3 m both width forms of Pd give 1.0128636155181834, so a pile just
// below and one at 0.3 m agree.
TEST(ComputeF1, LiquefiedSandUnitSystemTwins) {
  constexpr double kLbsPerKN = 5.710146660845636 / 0.0254;
  auto F1_Of = [](int units, double b_m) {
    const double s = units == i_Units_SI ? 1.0 : 1.0 / 0.0254;
    auto mp = st::Layering_Model(units, b_m * s, 4.0 * s);
    Model& m = *mp;
    int i = st::Add_Soil(m, st::kLiqSand, 0.0, 2.0 * s, 0.0, 0.0, 0.0);
    Compute_F1(m, i);
    EXPECT_EQ(m.i_Error_Code, 0);
    return m.F1[i];
  };
  const double si = F1_Of(i_Units_SI, 0.3);
  EXPECT_GT(si, 0.0);
  EXPECT_NEAR(F1_Of(i_Units_USCS, 0.3), si * kLbsPerKN, 1e-10 * si * kLbsPerKN);
  EXPECT_NEAR(F1_Of(i_Units_SI, 0.3 * (1.0 - 1e-15)), si, 1e-13 * si);
}

// The sand expressions at a friction angle of 30 degrees, where tan(beta) =
// sqrt(3), Ka = 1/3, tan(alpha) = 2 - sqrt(3) and cos(alpha) = (sqrt(6) + sqrt(2)) / 4.
TEST(ComputeF1, SandExpressionsAtThirtyDegrees) {
  const double r3 = std::sqrt(3.0);
  const double ta = 2.0 - r3;
  const double ca = (std::sqrt(6.0) + std::sqrt(2.0)) / 4.0;
  const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(30.0);
  EXPECT_NEAR(t.C1, r3 * (3.0 * ta + 0.4 * (0.5 * (1.0 / ca + 1.0) - ta)), kRoundOff);
  EXPECT_NEAR(t.C2, 8.0 / 3.0, kRoundOff);
  EXPECT_NEAR(t.C3, 9.0 * (0.4 / r3 + 3.0) - 1.0 / 3.0, kRoundOff);
  // g = 0.04 pci, b = 24 in, z = 60 in, evaluated by hand from the expressions.
  EXPECT_NEAR(t.ps(0.04, 24.0, 60.0), 428.8854551624387, 1e-9);
  EXPECT_NEAR(t.pd(0.04, 24.0, 60.0), 57.6 * (80.0 / 3.0 + 3.6 / r3), 1e-9);
}

// Loess below 2 b (where qc is not reduced): pu = 0.409 qc b / (1 + 0.24 ln N),
// and no cycles count as one.
TEST(ComputeF1, LoessOverTheCycles) {
  const double b = 12.0, qc = 500.0, t = 4.0 * b;
  for (double cycles : {0.0, 1.0, -1.0, std::exp(1.0)}) {
    auto mp = st::Layering_Model(i_Units_USCS, b, 2.0 * b + t);
    Model& m = *mp;
    m.NumCycles = cycles;
    st::Add_User_PY_Soil(m, 0.0, 2.0 * b, 0.0, 0.0);
    int i = st::Add_Soil(m, st::kKSLoess, 2.0 * b, 2.0 * b + t, 0.0, 0.0, 0.04);
    st::Set_Layer_Values(m.ConeTipResistance, i, qc, qc);
    Compute_F1(m, i);
    const double expected =
        0.409 * qc * b * t / (1.0 + 0.24 * std::log(cycles == 0.0 ? 1.0 : std::fabs(cycles)));
    EXPECT_NEAR(m.F1[i], expected, kRoundOff * expected) << cycles;
  }
}

// Hybrid liquefied sand takes the smaller of a clay resistance of the residual
// strength and the liquefied sand resistance. A residual strength of 1 kPa on
// a 0.3 m pile gives 0.9 + 0.5 x kN/m, far below the liquefied resistance, so
// F1 over 2 m is 0.9 * 2 + 0.25 * 4; a blow count above 16 gives 35.55 kPa and
// leaves the liquefied sand resistance alone.
TEST(ComputeF1, HybridLiquefiedSandTakesTheSmallerResistance) {
  auto F1_Of = [](int type, double residual, double blows) {
    auto mp = st::Layering_Model(i_Units_SI, 0.3, 4.0);
    Model& m = *mp;
    int i = st::Add_Soil(m, type, 0.0, 2.0, 0.0, 0.0, 0.0);
    st::Set_Layer_Values(m.ResidualStrength, i, residual, residual);
    st::Set_Layer_Values(m.SPTBlowcount, i, blows, blows);
    Compute_F1(m, i);
    EXPECT_EQ(m.i_Error_Code, 0);
    return m.F1[i];
  };
  EXPECT_NEAR(F1_Of(st::kHyLiqSnd, 1.0, 0.0), 2.8, kRoundOff * 2.8);
  const double liquefied = F1_Of(st::kLiqSand, 0.0, 0.0);
  EXPECT_NEAR(F1_Of(st::kHyLiqSnd, 0.0, 20.0), liquefied, kRoundOff * liquefied);
}

// The resistance of each code, written here from its published expressions:
// shallow terms and the factor A of the sands at the equivalent depth z, the
// deep terms at the physical depth x (both below the ground surface), cohesion
// and J constant over the profile.
struct Direct_Profile {
  int type;
  bool cyclic;
  double c, phi, g, J, b;
};

double Reese_A(double z, double b, bool cyclic) {
  const double r = z / b;
  if (r > 4.5) return 0.88;
  if (!cyclic) return ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
  return (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r +
         0.69106991751;
}

// The ten-point A tables of Reese sand, linear between the points.
double Table_A(double z, double b, bool cyclic) {
  static const double zt[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
  static const double as[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
  static const double ac[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
  const double* a = cyclic ? ac : as;
  const double r = z / b;
  if (r >= zt[9]) return a[9];
  int k = 1;
  while (k < 9 && r > zt[k]) ++k;
  return a[k - 1] + (r - zt[k - 1]) * (a[k] - a[k - 1]) / (zt[k] - zt[k - 1]);
}

double Direct_pu(const Direct_Profile& s, double z, double x, double z_bph) {
  const double pi = 3.141592653589793;
  const double phi = s.phi * pi / 180.0, alpha = phi / 2.0, beta = pi / 4.0 + phi / 2.0;
  const double K0 = 0.4, Ka = std::pow(std::tan(pi / 4.0 - phi / 2.0), 2);
  const double tp = std::tan(phi), tb = std::tan(beta), ta = std::tan(alpha), sb = std::sin(beta);
  const double ca = std::cos(alpha), tbp = std::tan(beta - phi);
  const double b = s.b, g = s.g, c = s.c;
  const double C1 = tb * (tb * tb * ta + K0 * (tp * sb * (1.0 / ca + 1.0) - ta));
  const double C2 = tb * tb - Ka;
  const double C3 = std::pow(tb, 4) * (K0 * tp + tb * tb) - Ka;
  const double api = std::min(C1 * g * z * z + C2 * g * b * z, C3 * g * b * x);
  switch (s.type) {
    case st::kSand: {
      const double ps = g * z *
                        (K0 * z * tp * sb / (tbp * ca) + tb / tbp * (b + z * tb * ta) +
                         K0 * z * tb * (tp * sb - ta) - Ka * b);
      const double pd = Ka * b * g * x * (std::pow(tb, 8) - 1.0) + K0 * b * g * x * tp * std::pow(tb, 4);
      return Reese_A(z, b, s.cyclic) * std::min(ps, pd);
    }
    case st::kAPISand:
      return (s.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * x / b)) * api;
    case st::kCemSilt:
      return Table_A(z, b, s.cyclic) * api;
    case st::kStfClyBW: {
      const double pc = std::min(2.0 * c * b + g * b * z + 2.83 * c * z, 11.0 * c * b);
      const double r = z / b;
      const double As = r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r);
      const double Ac = r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r);
      if (!s.cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
      return pc * (0.936 * Ac - 0.102 * 4.1 * As);
    }
    case st::kSoftClyJ: {
      const double p = std::min(c * b * (3.0 + g * z / c + s.J * z / b), 9.0 * c * b);
      if (!s.cyclic) return p;
      const double xr = 6.0 * c * b / (b * g + c * s.J);
      return xr <= z_bph ? 0.7211247851537042 * p : 0.7211247851537042 * p * z / xr;
    }
    default:
      ADD_FAILURE() << "no expression for type " << s.type;
      return 0.0;
  }
}

// F1 of layer 2 (48 in to 168 in below the pile head, ground 12 in below it)
// against Simpson's rule of the resistance above over 12000 panels. The layer's
// equivalent top lies above its physical one (20 in: the shallow terms govern)
// or below it (150 in: the deep terms govern), so that taking one depth for the
// other in A, the shallow or the deep terms changes the integral.
TEST(ComputeF1, AssembledResistanceMatchesADirectIntegration) {
  // Simpson's rule over 100 panels across the kinks of min() and of the tables.
  constexpr double kHundredPanels = 2e-3;
  const Direct_Profile profiles[] = {
      {st::kSand, false, 0.0, 35.0, 0.04, 0.0, 24.0},
      {st::kSand, true, 0.0, 35.0, 0.04, 0.0, 24.0},
      {st::kAPISand, false, 0.0, 32.0, 0.04, 0.0, 24.0},
      {st::kAPISand, true, 0.0, 32.0, 0.04, 0.0, 24.0},
      {st::kCemSilt, false, 5.0, 30.0, 0.04, 0.0, 24.0},
      {st::kCemSilt, true, 5.0, 30.0, 0.04, 0.0, 24.0},
      {st::kStfClyBW, false, 15.0, 0.0, 0.03, 0.0, 24.0},
      {st::kStfClyBW, true, 15.0, 0.0, 0.03, 0.0, 24.0},
      {st::kSoftClyJ, false, 5.0, 0.0, 0.03, 0.25, 24.0},
      {st::kSoftClyJ, true, 5.0, 0.0, 0.03, 0.25, 24.0},
  };
  const double head = 12.0, top = 48.0, bottom = 168.0;
  for (const Direct_Profile& s : profiles) {
    for (double eq_top : {20.0, 150.0}) {
      SCOPED_TRACE("type " + std::to_string(s.type) + (s.cyclic ? " cyclic" : " static") +
                   ", equivalent top " + std::to_string(eq_top));
      auto mp = st::Layering_Model(i_Units_USCS, s.b, 400.0);
      Model& m = *mp;
      m.b_Cyclic = s.cyclic;
      st::Add_User_PY_Soil(m, head, top, 0.0, 0.0, s.c, s.g);
      int i = st::Add_Soil(m, s.type, top, bottom, s.c, s.phi, s.g);
      st::Set_Layer_Values(m.FrictionAngle, 1, s.phi, s.phi);
      for (int layer : {1, 2}) st::Set_Layer_Values(m.JFactor, layer, s.J, s.J);
      m.XEqTopBelowGround[i] = eq_top;
      Compute_F1(m, i);
      ASSERT_EQ(m.i_Error_Code, 0);
      const int n = 12000;
      const double h = (bottom - top) / n;
      double sum = 0.0;
      for (int k = 0; k <= n; ++k) {
        const double z = eq_top + k * h;
        const double x = top - head + k * h;
        const double w = k == 0 || k == n ? 1.0 : k % 2 == 1 ? 4.0 : 2.0;
        sum += w * Direct_pu(s, z, x, head + z);
      }
      const double expected = sum * h / 3.0;
      ASSERT_GT(expected, 0.0);
      EXPECT_NEAR(m.F1[i], expected, kHundredPanels * expected);
    }
  }
}

}  // namespace
}  // namespace tarvo
