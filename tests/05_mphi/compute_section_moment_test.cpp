// The moment of a curvature point as whole bending-properties runs print it:
// the softening adjustment holds the printed moment at the previous point's
// but leaves the curve's end to the section's own moment, and a section whose
// cage is off-centre takes its moments about the axis where the thrust alone
// bends nothing, so its curve starts from 0 with the curvature's sign.
#include "05_mphi/compute_section_moment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "05_mphi/find_neutral_axis.h"
#include "05_mphi/find_thrust_axis.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

constexpr double kPi = std::numbers::pi;

using test::Number;

std::string Options() {
  return "TARVOP11\nTITLE\nSection moments\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\n"
         "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
         "END OPTIONS\n";
}

std::string Soil_And_Thrusts(const std::vector<double>& thrusts_lbs) {
  std::string text =
      "SOIL LAYERS\n2\n1 0.0 20.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n1 20.0 70.0\n50.0 600.0 0.01\n"
      "55.0 1100.0 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\nAXIAL THRUST LOADING\n2\n" +
      std::to_string(thrusts_lbs.size()) + "\n0\n0\n0\n";
  int k = 0;
  for (double t : thrusts_lbs) text += std::to_string(++k) + " " + Number(t) + "\n";
  return text + "END\n";
}

const char* Softening(bool adjust) {
  return adjust ? "Adjust Softening of Moment Curvature\n" : "Do not Adjust Softening of Moment Curvature\n";
}

// A 24 x 24 in rectangle, f'c 4 ksi, eight 1 in bars (0.79 in^2) of 60 ksi
// under 2 in of cover, confined by ties of 0.2 in^2 at 4 in, or not.
std::string Rectangle(bool confined, bool adjust) {
  return std::string(
             "SECTIONS\n1\n1\n0\n30.0\n0.0\n24.0\n24.0\n4000\n0.75\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
             "Rebar in Rectangular Layout\n60000\n29000000\n8\n1\n3\n3\n8\n1.0\n0.79\n2.0\n0.0\n") +
         (confined ? "Confined Section\n2\n4\n1\n2\n2\n60000\n0.5\n0.2\n4.0\nNo strain hardening\n"
                   : "Unconfined Section\n") +
         "Do not Compute ElastoPlastic Moment Curvature\n" + Softening(adjust);
}

// A drilled shaft of diameter D, f'c in psi, twelve bars of `area` (1.128 in)
// of 60 ksi on a circle under 3 in of cover whose centre lies `offset` in
// from the shaft's centre along the bending direction.
std::string Shaft(double D, double fc_psi, double offset, bool adjust, double area = 1.0) {
  return "SECTIONS\n1\n1\n1\n30.0\n0.0\n" + Number(D) + "\n" + Number(fc_psi) +
         "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n9\n1.128\n" +
         Number(area) + "\n3.0\n" +
         Number(offset) + "\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n" + Softening(adjust);
}

// ---------------------------------------------------------------------------
// The softening adjustment.

struct Softening_Case {
  const char* what;
  bool rectangle, confined;
  double thrust_lbs;
  bool ends_on_own_moment;  // without the option the curve ends on a moment of 0 or less
};

// Each section run with and without "Adjust Softening of Moment Curvature":
// the same points to the same end (curvatures, depths, strains, run
// messages), the same end rule, and moments that differ only by the hold:
// with the option each point prints the largest own moment so far, computed
// here from the run without it, and EI is that moment over the curvature.
TEST(SectionMoment, SofteningAdjustmentHoldsTheMomentButNeverMovesTheEnd) {
  const Softening_Case cases[] = {
      {"confined rectangle, no thrust", true, true, 0.0, false},
      {"confined rectangle, 1,000 kips", true, true, 1.0e6, false},
      {"confined rectangle, 2,200 kips", true, true, 2.2e6, true},
      {"confined rectangle, 2,300 kips", true, true, 2.3e6, true},
      {"unconfined rectangle, 1,500 kips", true, false, 1.5e6, false},
      {"unconfined shaft, 3,000 kips", false, false, 3.0e6, false},
  };
  int held_points = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto without_model = Make_Model();
    auto with_model = Make_Model();
    Model& a = *without_model;
    Model& b = *with_model;
    auto section = [&](bool adjust) {
      return c.rectangle ? Rectangle(c.confined, adjust) : Shaft(36.0, 4000.0, 0.0, adjust);
    };
    const auto run_a = test::Run_Input(a, Options() + section(false) + Soil_And_Thrusts({c.thrust_lbs}));
    const auto run_b = test::Run_Input(b, Options() + section(true) + Soil_And_Thrusts({c.thrust_lbs}));
    ASSERT_EQ(run_a.status, 0) << run_a.report;
    ASSERT_EQ(run_b.status, 0) << run_b.report;
    ASSERT_EQ(a.NumMPhiThrusts, 1);
    ASSERT_EQ(b.NumMPhiThrusts, 1);
    const int n = a.NumCurvePoints[1];
    ASSERT_EQ(b.NumCurvePoints[1], n);
    EXPECT_EQ(a.MomentPt[1][n] <= 0.0, c.ends_on_own_moment) << a.MomentPt[1][n];
    double held = -INFINITY;
    for (int p = 1; p <= n; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(b.CurvaturePt[1][p], a.CurvaturePt[1][p]);
      EXPECT_EQ(b.NeutralAxisPt[1][p], a.NeutralAxisPt[1][p]);
      EXPECT_EQ(b.TopStrainPt[1][p], a.TopStrainPt[1][p]);
      EXPECT_EQ(std::string_view(b.RunMessagePt[1][p]), std::string_view(a.RunMessagePt[1][p]));
      held = std::max(held, a.MomentPt[1][p]);
      EXPECT_EQ(b.MomentPt[1][p], held);
      EXPECT_EQ(b.EIPt[1][p], held / b.CurvaturePt[1][p]);
      if (held > a.MomentPt[1][p]) ++held_points;
    }
  }
  // The table holds curves that soften: the hold is exercised.
  EXPECT_GT(held_points, 0);
}

// ---------------------------------------------------------------------------
// The off-centre cage.

// 36 in shafts whose cage lies below the centre (the bending direction's
// compression edge is the top): at 1,000 kips and at 4,000 and 4,600 kips
// with the cage 1 in low, and in tension with the cage 2 in low at 457.2
// kips, more than the uncracked section carries at the cracking strain of
// its bottom fibre, less than it carries just before the concrete cracks
// under uniform strain. Each curve keeps the curvature's sign from its first
// point to a crushing end (or to its last point), and its nominal capacity
// is positive.
TEST(SectionMoment, OffCentreCageGivesACurveOfTheCurvaturesSign) {
  const struct {
    double fc_psi, offset, bar_area;
    std::vector<double> thrusts_lbs;
  } cases[] = {
      {5000.0, -1.0, 1.0, {1.0e6, 4.0e6, 4.6e6}},
      {4000.0, -2.0, 1.27, {-457200.0}},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    const auto run = test::Run_Input(
        m, Options() + Shaft(36.0, c.fc_psi, c.offset, false, c.bar_area) + Soil_And_Thrusts(c.thrusts_lbs));
    ASSERT_EQ(run.status, 0) << run.report;
    ASSERT_EQ(m.NumMPhiThrusts, static_cast<int>(c.thrusts_lbs.size()));
    for (int t = 1; t <= m.NumMPhiThrusts; ++t) {
      SCOPED_TRACE(m.MPhiThrust[t]);
      const int n = m.NumCurvePoints[t];
      EXPECT_GT(n, 10);
      for (int p = 1; p <= n; ++p) {
        EXPECT_GT(m.MomentPt[t][p], 0.0) << "point " << p;
        EXPECT_GT(m.EIPt[t][p], 0.0) << "point " << p;
      }
      // The curve ends by crushing, not by its moment.
      if (n < 150) {
        EXPECT_GE(m.TopStrainPt[t][n], 0.0038);
      }
      EXPECT_GT(m.NominalMomentCapacity[t], 0.0);
    }
  }
}

// The axis of the moments lies where the thrust alone, as a uniform strain e,
// has its resultant: concrete at fc (2x - x^2), x = e / e0, on the gross area
// less the bars, and bars at min(Es e, fy), 1 in below the centre. The net
// concrete's centroid lies As / (Ag - As) in above the centre, so the
// resultant lies As (sc - ss) / T above it. With the cage on the centre the
// axis is mid-depth exactly. The curve starts from that uniform strain.
TEST(SectionMoment, ThrustAxisIsTheResultantOfTheUniformStrainThatCarriesTheThrust) {
  const double D = 36.0, fc = 5.0, fy = 60.0, Es = 29000.0, As = 12.0;
  const double Ag = kPi * D * D / 4.0;
  const double Ec = 57.0 * std::sqrt(1000.0 * fc), e0 = 1.7 * fc / Ec;
  auto concrete = [&](double e) {
    const double x = e / e0;
    return x < 1.0 ? fc * (2.0 * x - x * x) : fc - 0.15 * fc * (e - e0) / (0.0038 - e0);
  };
  auto steel = [&](double e) { return std::min(Es * e, fy); };
  for (double offset : {-1.0, 0.0}) {
    auto mp = Make_Model();
    Model& m = *mp;
    const std::vector<double> thrusts = {1.0e6, 4.0e6, 4.6e6};
    const auto run =
        test::Run_Input(m, Options() + Shaft(D, 5000.0, offset, false) + Soil_And_Thrusts(thrusts));
    ASSERT_EQ(run.status, 0) << run.report;
    for (int t = 1; t <= 3; ++t) {
      const double T = m.MPhiThrust[t];
      SCOPED_TRACE(T);
      Find_Thrust_Axis(m, t);
      double lo = 0.0, hi = 0.003;
      for (int i = 0; i < 200; ++i) {
        const double e = 0.5 * (lo + hi);
        (concrete(e) * (Ag - As) + steel(e) * As > T ? hi : lo) = e;
      }
      const double e = 0.5 * (lo + hi);
      // Strips of 0.36 in stand for the circle and the bars.
      constexpr double kStrips = 0.01;
      EXPECT_NEAR(m.ThrustUniformStrain, e, kStrips * e);
      if (offset == 0.0) {
        EXPECT_EQ(m.ThrustAxisArm, 0.0);
        continue;
      }
      const double arm = As * (concrete(e) - steel(e)) / T;
      EXPECT_NEAR(m.ThrustAxisArm, arm, kStrips * std::fabs(arm));
      EXPECT_LT(m.ThrustAxisArm, 0.0);
    }
  }
}

// A prestressed pile unstrained carries its strands' prestress as tension,
// so under no thrust, or a tension less than the prestress, its curve starts
// from a compressive uniform strain at which the concrete balances the
// strands: the force there is the thrust. A 14 in square pile (0.75 in
// chamfer, 6 ksi) with twelve half-inch strands, 350 kips of prestress
// before a 20 % loss.
TEST(SectionMoment, PrestressedPileStartsFromTheCompressionThatBalancesItsStrands) {
  const std::string section =
      "SECTIONS\n1\n1\n7\n30.0\n0.0\n14.0\n0.75\n6000.0\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n12\n350000.0\n0.2\n3.0\n1\n"
      "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
  auto mp = Make_Model();
  Model& m = *mp;
  const auto run = test::Run_Input(m, Options() + section + Soil_And_Thrusts({0.0, -50000.0}));
  ASSERT_EQ(run.status, 0) << run.report;
  // Evaluations of a uniform strain e at point 1: a curvature far below the strain over the depth.
  const auto force = [&](int t, double e) {
    m.CurThrust = t;
    m.CurPoint = 1;
    m.CurvaturePt[t][1] = 1e-12 * std::max(std::fabs(e), 1e-9) / m.rd_Depth;
    return fn_Axial_Force_Residual(m, m.rd_Depth / 2.0 + e / m.CurvaturePt[t][1], 0.0);
  };
  EXPECT_LT(force(1, 0.0), -0.5 * 0.8 * 350.0);  // the strands, within the loss of a few kips
  for (int t = 1; t <= 2; ++t) {
    SCOPED_TRACE(m.MPhiThrust[t]);
    Find_Thrust_Axis(m, t);
    const double e = m.ThrustUniformStrain;
    EXPECT_GT(e, 0.0);
    // Within the concrete's initial range: 280 kips on some 190 in^2 is 1.5 ksi.
    EXPECT_LT(e, 0.001);
    constexpr double kBisected = 1e-6;  // kips, far below a strain step's worth
    EXPECT_NEAR(force(t, e), m.MPhiThrust[t], kBisected * 350.0);
  }
}

}  // namespace
}  // namespace tarvo
