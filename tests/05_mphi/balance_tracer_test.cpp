// The balance tracer on sections whose balance has a closed form: an elastic
// pipe keeps the uniform strain of its thrust at every curvature below yield;
// a plain rectangle in compression below its peak strain balances where the
// mean of the parabola over its strips carries the thrust, and at no thrust
// stays at mid-depth until its bottom fibre cracks, where the branch ends.
#include "05_mphi/balance_tracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Balance_Tracer;
using test::Number;

// One thrust: a force (option 2) or a fraction of a capacity (option 0).
std::string Thrust(int option, double value) {
  return "AXIAL THRUST LOADING\n" + std::to_string(option) + "\n1\n0\n0\n0\n1 " + Number(value) + "\nEND\n";
}


// A 24 in pipe with a 0.5 in wall, Fy 36 ksi, at 300 kips: every strip strains
// the same under the thrust, P / (E A) with A the strips' area, and the
// curvature adds strains that cancel about mid-depth until the top strip
// yields. The run's curve, elastic then yielding with no jump, is the path
// followed at every point.
TEST(BalanceTracer, ElasticPipeKeepsTheUniformStrainOfItsThrust) {
  auto mp = Make_Model();
  Model& m = *mp;
  const auto run = test::Run_Input(
      m, test::EI_Only_Input("SECTIONS\n1\n1\n4\n30.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                     "Do not Compute ElastoPlastic Moment Curvature\n",
                     Thrust(2, 300000.0)));
  ASSERT_EQ(m.i_Error_Code, 0) << run.messages;
  double area = 0.0;
  for (int i = 1; i <= m.NumSlices; ++i) area += m.CasingSliceArea[i];
  constexpr double kPi = 3.141592653589793;
  ASSERT_NEAR(area, kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), 1e-3 * area);
  const double uniform = 300.0 / (29000.0 * area);
  constexpr double kRoundOff = 1e-12;
  {
    Balance_Tracer tracer(m, 1);
    EXPECT_NEAR(tracer.Uniform_Strain(), uniform, kRoundOff * uniform);
    const double yield = (36.0 / 29000.0 - uniform) / 12.0;  // the outer fibre's curvature
    for (double share : {0.01, 0.5, 0.95}) {
      SCOPED_TRACE(share);
      const auto followed = tracer.Follow(0.0, uniform, share * yield);
      ASSERT_TRUE(followed.reached);
      EXPECT_NEAR(followed.e, uniform, kRoundOff * uniform);
    }
  }
  const int n = m.NumCurvePoints[1];
  ASSERT_GE(n, 10);
  const auto check = test::Check_Curve(m, 1, n);
  EXPECT_EQ(check.compared, n);
  EXPECT_TRUE(check.branch_ends.empty());
  EXPECT_EQ(check.differ, 0);
}

// A plain 24 in square, f'c 4 ksi, cut into n equal strips. Its law is the
// parabola fc (2x - x^2), x = strain / e0, e0 = 1.7 fc / Ec, Ec = 57 sqrt(1000
// fc) ksi; mirrored in tension (an odd function of the strain) until the
// bottom fibre reaches the cracking strain, past which every strip in tension
// carries nothing; past 0.0038 a strip crushes to a trace of stress.
TEST(BalanceTracer, PlainRectangleFollowsItsHandBalanceAndEndsItsBranchAtCracking) {
  auto mp = Make_Model();
  Model& m = *mp;
  const double fc = 4.0, depth = 24.0, area = 24.0 * 24.0;
  // The run's own curve is no matter here: its tables give the tracer the section.
  test::Run_Input(m, test::EI_Only_Input("SECTIONS\n1\n1\n0\n30.0\n0.0\n24\n24\n4000\n0.75\n"
                                 "Use default concrete tensile strength\n"
                                 "Use internal stress-strain curve for concrete\nNo rebar\nUnconfined Section\n"
                                 "Do not Compute ElastoPlastic Moment Curvature\n"
                                 "Do not Adjust Softening of Moment Curvature\n",
                                 Thrust(2, 0.3 * area * fc * 1000.0)));
  const int n = m.NumSlices;
  ASSERT_GE(n, 10);
  ASSERT_NEAR(m.SliceCentroid[2] - m.SliceCentroid[1], depth / n, 1e-12);
  const double e0 = 1.7 * fc / (57.0 * std::sqrt(1000.0 * fc));
  constexpr double kRoundOff = 1e-11;

  // All strips in compression below e0: the force is A fc (2 mean x - mean
  // x^2), and over n equal strips of a linear strain the mean of x^2 is mean
  // x squared plus (phi D / e0)^2 (1 - 1/n^2) / 12.
  const auto hand = [&](double share, double phi) {
    const double spread = std::pow(phi * depth / e0, 2) * (1.0 - 1.0 / (n * n)) / 12.0;
    return e0 * (1.0 - std::sqrt(1.0 - spread - share));
  };
  m.MPhiThrust[1] = 0.3 * area * fc;
  {
    Balance_Tracer tracer(m, 1);
    EXPECT_NEAR(tracer.Uniform_Strain(), hand(0.3, 0.0), kRoundOff * e0);
    for (double phi : {1e-7, 5e-6, 2e-5}) {
      SCOPED_TRACE(phi);
      const auto followed = tracer.Follow(0.0, hand(0.3, 0.0), phi);
      ASSERT_TRUE(followed.reached);
      ASSERT_GT(followed.e - phi * depth / 2.0, 0.0);  // the bottom still compressed
      EXPECT_NEAR(followed.e, hand(0.3, phi), kRoundOff * e0);
    }
  }

  // At half of A fc and a nearly uniform strain the force rises through the
  // thrust below e0, then falls to 0.85 A fc at 0.0038, where the strips
  // crush one by one, each a drop: the change of sign among those drops is no
  // balance, so the one nearest 0.0038 is the rising one.
  m.MPhiThrust[1] = 0.5 * area * fc;
  {
    Balance_Tracer tracer(m, 1);
    double found = 0.0;
    ASSERT_TRUE(tracer.Any_Balance(1e-7, 0.0038, found));
    EXPECT_NEAR(found, hand(0.5, 1e-7), kRoundOff * e0);
  }

  // At no thrust the odd law keeps the balance at mid-depth until the bottom
  // fibre, at -phi D / 2, reaches the cracking strain; past it the section
  // carries no tension and only the zero force of a section cracked through,
  // which bends nothing, remains.
  m.MPhiThrust[1] = 0.0;
  const double ft = -7.5 * std::sqrt(1000.0 * fc) / 1000.0;
  const double cracking = -e0 * (1.0 - std::sqrt(1.0 + ft / fc));
  const double phi_cracking = -2.0 * cracking / depth;
  {
    Balance_Tracer tracer(m, 1);
    EXPECT_EQ(tracer.Uniform_Strain(), 0.0);
    const auto uncracked = tracer.Follow(0.0, 0.0, 0.99 * phi_cracking);
    ASSERT_TRUE(uncracked.reached);
    EXPECT_NEAR(uncracked.e, 0.0, kRoundOff * e0);
    const auto past = tracer.Follow(0.99 * phi_cracking, 0.0, 1.01 * phi_cracking);
    EXPECT_FALSE(past.reached);
    const double sub_step = 0.02 * phi_cracking / test::Tracer_Settings{}.sub_steps;
    EXPECT_GE(past.phi, phi_cracking * (1.0 - 1e-12));
    EXPECT_LE(past.phi, phi_cracking + sub_step * (1.0 + 1e-9));
    double found;
    EXPECT_FALSE(tracer.Any_Balance(1.01 * phi_cracking, 0.0, found));
  }
}

// A 48 in shaft, f'c 12.9 ksi, 16 #9 bars under 3 in of cover, whose #4
// spiral at 200 in hardly confines the core: its law falls steeply past a
// strain of about 0.002. The balances below were traced with another strip
// model in 200 sub-steps a point. At 0.3 of the capacity, from 44.17 in at
// 2.5e-5 rad/in (the bottom fibre just short of cracking), the bottom cracks
// and the balance goes on just past that jump, at 43.11 in. At 0.15, from
// 15.763 in at 2.375e-4 rad/in, the balance goes on within one piece between
// jumps that holds two (15.692 and 15.880 in at 2.425e-4 rad/in).
TEST(BalanceTracer, NearlyBrittleShaftGoesOnPastTheBottomsCrackingAndAlongAPieceWithTwoBalances) {
  struct Case {
    double fraction, phi_a, z_a, phi_b, z_b, moment_b;
    int jumps;
  };
  const Case cases[] = {{0.3, 2.5e-5, 44.167, 2.625e-5, 43.11, 46037.0, 1},
                        {0.15, 2.375e-4, 15.763, 2.425e-4, 15.692, 65650.0, 0}};
  const std::string section =
      "SECTIONS\n1\n1\n1\n30.0\n0.0\n48\n12900\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
      "Rebar in circle\n60000.0\n29000000.0\n16\n1\n9\n1.128\n1.0\n3\n0.0\nConfined Section\n1\n4\n1\n"
      "60000.0\n0.5\n0.2\n200\nNo strain hardening\nDo not Compute ElastoPlastic Moment Curvature\n"
      "Do not Adjust Softening of Moment Curvature\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    auto mp = Make_Model();
    Model& m = *mp;
    test::Run_Input(m, test::EI_Only_Input(section, Thrust(0, c.fraction)));
    ASSERT_EQ(m.NumMPhiThrusts, 1);
    Balance_Tracer tracer(m, 1);
    const double middle = m.rd_Depth / 2.0;
    const auto followed = tracer.Follow(c.phi_a, c.phi_a * (c.z_a - middle), c.phi_b);
    ASSERT_TRUE(followed.reached);
    EXPECT_EQ(tracer.Jumps(), c.jumps);
    constexpr double kPrinted = 0.005;      // in, the depths' last digit
    constexpr double kPrintedMoment = 1.0;  // in-kip
    EXPECT_NEAR(middle + followed.e / c.phi_b, c.z_b, kPrinted);
    EXPECT_NEAR(tracer.Moment(c.phi_b, followed.e), c.moment_b, kPrintedMoment);
  }
}

}  // namespace
}  // namespace tarvo
