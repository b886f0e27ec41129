// Whole runs of confined rectangles whose neutral axis the search from
// mid-depth does not find: past the cover's crushing strain a crushing strip
// drops the axial force by some 100 kips, and Newton from mid-depth lands where
// the whole section has crushed. Each curve once ended with runtime error 16
// part-way (the first case at point 122, past its nominal moment). Every
// stored point balances the thrust, recomputed at its depth, and every curve
// ends by its own stop. A plain section with no bars past cracking at zero
// thrust has no depth that balances it and keeps its error.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <span>
#include <string>

#include "05_mphi/balance_tracer.h"
#include "05_mphi/compute_section_moment.h"
#include "05_mphi/find_neutral_axis.h"
#include "05_mphi/law_states.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

using test::Number;

std::string Options(bool ei_only, bool si = false) {
  return std::string("TARVOP11\nTITLE\nNeutral axis of confined rectangles\n\n\n\n\nOPTIONS\nUnits ") +
         (si ? "SI" : "USCS") + "\nUseLRFD NO\nComputeEIOnly " +
         (ei_only ? "YES" : "NO") +
         "\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
         "END OPTIONS\n";
}

constexpr char kSoil[] =
    "SOIL LAYERS\n2\n1 0.0 20.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n1 20.0 70.0\n50.0 600.0 0.01\n"
    "55.0 1100.0 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\n";

// A rectangle 30 ft long, `depth` in the bending direction (the input's first
// size, the report's "Depth of Section") and `width` across it, bars of 60 ksi on its perimeter (`along_width` by `along_depth`), tied by
// hoops of 0.2 in^2 (0.5 in) of 60 ksi with `legs` legs each way.
struct Rectangle {
  const char* what;
  double depth, width, fc_psi;
  int along_width, along_depth;
  double bar_diameter, bar_area, cover;
  int legs;
  double spacing, thrust_lbs;
  int once_failed_at;  // the point whose search ended the curve with runtime error 16
};

int Bars(const Rectangle& r) { return 2 * (r.along_width + r.along_depth) - 4; }

std::string Section(const Rectangle& r) {
  const std::string legs = std::to_string(r.legs) + "\n";
  return "SECTIONS\n1\n1\n0\n30.0\n0.0\n" + Number(r.depth) + "\n" + Number(r.width) + "\n" + Number(r.fc_psi) +
         "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29000000\n" +
         std::to_string(Bars(r)) + "\n1\n" + std::to_string(r.along_width) + "\n" + std::to_string(r.along_depth) +
         "\n6\n" + Number(r.bar_diameter) + "\n" + Number(r.bar_area) + "\n" + Number(r.cover) +
         "\n0.0\nConfined Section\n2\n4\n1\n" + legs + legs + "60000\n0.5\n0.2\n" + Number(r.spacing) +
         "\nNo strain hardening\nDo not Compute ElastoPlastic Moment Curvature\n"
         "Do not Adjust Softening of Moment Curvature\n";
}

std::string EI_Only_Run(const Rectangle& r) {
  return Options(true) + Section(r) + kSoil + "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 " + Number(r.thrust_lbs) +
         "\nEND\n";
}

// One load case, analysed without the deflection-vs-length series: a shear of
// 50 kips at the free head with the thrust.
std::string Lateral_Run(const Rectangle& r) {
  return Options(false) + Section(r) + kSoil + "LOADING\n1\n1 1 50000.0 0.0 " + Number(r.thrust_lbs) +
         " 1 1\nEND\n";
}

// 16 #6 bars (0.49 %), f'c 10 ksi, #4 hoops at 4 in, no thrust.
const Rectangle kSixtyByTwentyFour{"60 x 24 in, f'c 10 ksi, 0.49 % steel, no thrust", 60.0, 24.0, 10000.0, 4, 6,
                                   0.75, 0.44, 2.0, 2, 4.0, 0.0, 122};

// The axial force can change over the search's depth tolerance (1e-6 in) by at
// most phi x 1e-6 in x the section's stiffest tangent: the parabola's 2 f'c /
// e0 = 2 Ec / 1.7 over the whole concrete (above Mander's Ec), Es over the
// bars. A stored depth is its last iterate plus a step within the tolerance,
// so its residual is at most twice that; a strip that crushes drops the force
// by thousands of times more.
double Residual_Allowed(const Rectangle& r, double phi) {
  const double fc = r.fc_psi / 1000.0, ec = 57.0 * std::sqrt(1000.0 * fc);
  const double stiffest = 2.0 * ec / 1.7 * r.depth * r.width + 29000.0 * Bars(r) * r.bar_area;
  return 2.0 * phi * 1e-6 * stiffest;
}

// Every stored point balances the thrust at its depth, and the curve ends at
// the first point whose compressive edge strain reaches the confined ultimate
// strain, at or past the point where the search once failed.
void Expect_Balanced_Curve_To_The_Ultimate_Strain(Model& m, const Rectangle& r) {
  const int n = m.StoreNumPoints[1][1];
  ASSERT_GE(n, r.once_failed_at);
  ASSERT_LT(n, 150);
  EXPECT_GE(m.TopStrainPt[1][n], m.ConfinedUltimateStrain);
  EXPECT_LT(m.TopStrainPt[1][n - 1], m.ConfinedUltimateStrain);
  for (int p = 1; p <= n; ++p) {
    m.CurThrust = 1;
    m.CurPoint = p;
    const double phi = m.CurvaturePt[1][p];
    const double residual = fn_Axial_Force_Residual(m, m.NeutralAxisPt[1][p], r.thrust_lbs / 1000.0);
    EXPECT_LE(std::fabs(residual), Residual_Allowed(r, phi)) << "point " << p << ", depth " << m.NeutralAxisPt[1][p];
  }
}

void Expect_Normal_End(const test::RunResult& run) {
  EXPECT_EQ(run.status, 0) << run.messages;
  EXPECT_FALSE(Contains(run.report, "Runtime Error No. 16"));
  EXPECT_TRUE(Contains(run.messages, "The analysis ended normally.")) << run.messages;
}

TEST(NeutralAxisRuns, CurveOfTheConfinedRectanglePastItsNominalMomentBalancesEveryPoint) {
  auto ei_only = Make_Model();
  const auto run = test::Run_Input(*ei_only, EI_Only_Run(kSixtyByTwentyFour));
  Expect_Normal_End(run);
  Expect_Balanced_Curve_To_The_Ultimate_Strain(*ei_only, kSixtyByTwentyFour);
  // Point 122: 1 + 13 + 15 x 2 + 10 x 4 + 40 x 8 + 40 x 32 + 3 x 192 base steps of 1.25e-6 rad/in.
  constexpr double kRoundOff = 1e-9;
  EXPECT_NEAR(ei_only->StoreCurvature[1][1][122], 2260 * 1.25e-6, kRoundOff * 2.825e-3);

  // The lateral run computes the same curve for its load case and analyses the pile with it.
  auto lateral = Make_Model();
  Expect_Normal_End(test::Run_Input(*lateral, Lateral_Run(kSixtyByTwentyFour)));
  const int n = ei_only->StoreNumPoints[1][1];
  ASSERT_EQ(lateral->StoreNumPoints[1][1], n);
  for (int p = 1; p <= n; ++p) {
    EXPECT_EQ(lateral->StoreCurvature[1][1][p], ei_only->StoreCurvature[1][1][p]) << p;
    EXPECT_EQ(lateral->StoreMoment[1][1][p], ei_only->StoreMoment[1][1][p]) << p;
    EXPECT_EQ(lateral->NeutralAxisPt[1][p], ei_only->NeutralAxisPt[1][p]) << p;
  }
  Expect_Balanced_Curve_To_The_Ultimate_Strain(*lateral, kSixtyByTwentyFour);
}

// Other sections whose curves once ended with runtime error 16: at 10 ksi,
// 0.6 % steel and a small tension; and at 14.8 ksi with hoops at 10 in, whose
// confined curve is near the secant-modulus limit (r = Ec / (Ec - f'cc / eps_cc)
// between 100 and 300), failing from point 55 on.
TEST(NeutralAxisRuns, OtherConfinedRectanglesBalanceEveryPoint) {
  const Rectangle cases[] = {
      {"84 x 24 in, f'c 10 ksi, 0.60 % steel, 85 kips of tension", 84.0, 24.0, 10000.0, 3, 9, 0.875, 0.6, 2.0, 4,
       4.0, -85000.0, 123},
      {"72 x 60 in, f'c 14.8 ksi, 0.73 % steel, no thrust", 72.0, 60.0, 14800.0, 10, 12, 1.0, 0.79, 3.0, 3, 10.0,
       0.0, 55},
  };
  for (const Rectangle& r : cases) {
    SCOPED_TRACE(r.what);
    auto mp = Make_Model();
    Expect_Normal_End(test::Run_Input(*mp, EI_Only_Run(r)));
    Expect_Balanced_Curve_To_The_Ultimate_Strain(*mp, r);
    if (r.fc_psi > 10000.0) {
      EXPECT_GT(mp->ConfinedCurveExponent, 100.0);
      EXPECT_LT(mp->ConfinedCurveExponent, 300.0);
    }
  }
}

// Point 122 of the first section searched again with no useful start besides
// mid-depth: the previous depth is mid-depth itself, or a depth at which the
// whole section has crushed. The Newton searches fail; the residual's changes
// of sign along the depth still give a balance whose moment has the
// curvature's sign, no farther from the previous depth than the one the curve
// found (crushing strips make several balances at this curvature).
TEST(NeutralAxisRuns, BalanceIsFoundWithoutAStartNearIt) {
  auto mp = Make_Model();
  Model& m = *mp;
  Expect_Normal_End(test::Run_Input(m, EI_Only_Run(kSixtyByTwentyFour)));
  const double found = m.NeutralAxisPt[1][122];
  test::CapturedSinks sinks(m);
  for (double previous : {30.0, 55.0}) {
    SCOPED_TRACE(previous);
    m.CurThrust = 1;
    m.CurPoint = 122;
    m.NeutralAxisPt[1][121] = previous;
    m.NeutralAxisPt[1][122] = -1.0;
    Find_Neutral_Axis(m, 1);
    ASSERT_EQ(m.i_Error_Code, 0);
    const double residual = fn_Axial_Force_Residual(m, m.NeutralAxisPt[1][122], 0.0);
    EXPECT_LE(std::fabs(residual), Residual_Allowed(kSixtyByTwentyFour, m.CurvaturePt[1][122]));
    Compute_Section_Moment(m, 1);
    EXPECT_GT(m.MomentPt[1][122], 0.0);
    constexpr double kTwoSearchTolerances = 2e-6;  // in
    EXPECT_LE(std::fabs(m.NeutralAxisPt[1][122] - previous), std::fabs(found - previous) + kTwoSearchTolerances);
  }
}

// Sections whose search once stored depths that are no bending state of the
// section: a midpoint bisected across a strip's crushing (a 62 x 144 in and a
// 60 in square confined rectangle, the depth then below the section with a
// moment of the other sign, ending the curve); mid-depth taken where a strip
// reaches its crushing strain exactly there (a confined 64 in circle, at
// points 66 and 76, a zigzag in the moment); a far balance of the other
// moment's sign taken where one next to the previous depth exists (a 34 in
// prestressed square with a 13 in void). At every stored point the force,
// recomputed at the stored depth, balances the thrust within what the depth
// tolerance allows; the moment has the curvature's sign; and it is the
// balance followed from the point before, so the curve goes on from where it
// was. Each curve ends by a strain rule past the point once faulty.
struct Bending_Case {
  const char* what;
  std::string section;  // the SECTIONS block
  std::string thrust;   // the AXIAL THRUST LOADING block
  double fc_ksi, concrete_area, steel_area;  // for the stiffest tangent
  int once_faulty_at;
};

// A 64 in shaft, f'c 4 ksi, 48 #14 bars under 6 in of cover, a 0.5 in spiral at 6 in.
const char kShaft64[] =
    "SECTIONS\n1\n1\n1\n30.0\n0.0\n64\n4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n60000.0\n29000000.0\n48\n1\n10\n1.693\n2.25\n6.0\n0.0\nConfined Section\n1\n4\n1\n"
    "60000.0\n0.5\n0.2\n6.0\nNo strain hardening\nDo not Compute ElastoPlastic Moment Curvature\n"
    "Do not Adjust Softening of Moment Curvature\n";

TEST(NeutralAxisRuns, EveryStoredPointIsABendingStateThatContinuesTheCurve) {
  const Rectangle square{"", 60.0, 60.0, 9000.0, 5, 5, 1.27, 1.27, 3.0, 2, 6.0, 2500000.0, 0};
  const Rectangle wide{"", 62.0, 144.0, 10450.0, 10, 6, 1.41, 1.56, 3.0, 4, 4.0, 3404000.0, 0};
  const Rectangle lightly_reinforced{"", 48.0, 48.0, 5000.0, 2, 6, 0.75, 0.44, 2.0, 2, 6.0, 0.0, 0};
  // 24 half-inch strands autopositioned on the perimeter, jacked to 0.7 fpu.
  const std::string prestressed =
      "SECTIONS\n1\n1\n8\n30.0\n0.0\n34\n13\n0.75\n7000\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n24\n" +
      Number(24 * 0.7 * 0.153 * 270000.0) +
      "\n0.2\n3.0\n1\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
  constexpr double kPi = 3.141592653589793;
  const Bending_Case cases[] = {
      {"60 x 60 in confined square, f'c 9 ksi, 16 #10 bars, 2,500 kips", Section(square),
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 2500000\nEND\n", 9.0, 3600.0, 16 * 1.27, 81},
      {"62 x 144 in confined rectangle, f'c 10.45 ksi, 28 #11 bars, 3,404 kips", Section(wide),
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 3404000\nEND\n", 10.45, 62.0 * 144.0, 28 * 1.56, 101},
      // Past the cover's crushing the residual is a sawtooth: from the previous
      // depth it rises through a balance, drops at a crushing strip and rises
      // through another, so its sign at the previous depth is no sign that no
      // balance lies between (point 133 once took the far one).
      {"48 in confined square, f'c 5 ksi, 12 #6 bars, no thrust", Section(lightly_reinforced),
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 0\nEND\n", 5.0, 48.0 * 48.0, 12 * 0.44, 133},
      {"64 in confined circle, f'c 4 ksi, 48 #14 bars, 0.28 of the axial capacity", kShaft64,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 0.28\nEND\n", 4.0, kPi * 32.0 * 32.0, 48 * 2.25, 66},
      {"34 in prestressed square with a 13 in void, f'c 7 ksi, 0.334 of the axial capacity", prestressed,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 0.334\nEND\n", 7.0, 34.0 * 34.0 - kPi * 6.5 * 6.5, 24 * 0.153, 90},
  };
  for (const Bending_Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    Expect_Normal_End(test::Run_Input(m, Options(true) + c.section + kSoil + c.thrust));
    const int n = m.NumCurvePoints[1];
    ASSERT_GE(n, c.once_faulty_at);
    const double thrust = m.MPhiThrust[1];
    const double ec = 57.0 * std::sqrt(1000.0 * c.fc_ksi);
    // As Residual_Allowed: the parabola's steepest tangent over the concrete, Es over the steel.
    const double stiffest = 2.0 * ec / 1.7 * c.concrete_area + 29000.0 * c.steel_area;
    constexpr double kTolerance = 1e-6;  // in, the search's
    m.CurThrust = 1;
    for (int p = 1; p <= n; ++p) {
      SCOPED_TRACE(p);
      const double z = m.NeutralAxisPt[1][p];
      const double phi = m.CurvaturePt[1][p];
      EXPECT_GT(m.MomentPt[1][p], 0.0);
      m.CurPoint = p;
      EXPECT_LE(std::fabs(fn_Axial_Force_Residual(m, z, thrust)), 2.0 * phi * kTolerance * stiffest) << z;
    }
    const test::Curve_Check check = test::Check_Curve(m, 1, n);
    EXPECT_EQ(check.differ, 0);
    for (const test::Point_Difference& d : check.differences)
      ADD_FAILURE() << "point " << d.p << ": stored " << d.z_stored << " in, followed " << d.z_followed << " in";
  }
}

// A 48 in shaft, f'c 12.9 ksi, 16 bars of 1.0 in^2 under 3 in of cover, with
// a 0.5 in spiral at 200 in: so little confinement that the core's curve
// (r = Ec / (Ec - f'cc / e'cc) in the hundreds) falls nearly at once past its
// peak, between its jumps.
const std::string kNearlyBrittleShaft =
    "SECTIONS\n1\n1\n1\n30.0\n0.0\n48\n12900\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
    "60000.0\n29000000.0\n16\n1\n9\n1.128\n1.0\n3.0\n0.0\nConfined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n200.0\n"
    "No strain hardening\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

std::string Fraction_Of_Capacity(double fraction) {
  return "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 " + Number(fraction) + "\nEND\n";
}

// Sections whose curves once left the path their section follows: a balance
// with a strip crushed or cracked that was not, taken one or more points
// before the branch ended (the curve dipped below itself), a balance of the
// other moment's sign, a far balance of the same jumps where a nearly brittle
// core had softened past its peak, a balance of a pair born beside the path,
// or runtime error 16 where a balance continued the curve. At every point
// the stored balance is the one the section reaches from the point before as
// its curvature grows, followed from outside the search in fine sub-steps
// (points where that balance vanishes, the branch ending, are not compared).
// Each curve ends by the rule its last point meets, and no earlier point
// meets one; or, with runtime error 16, where no balance exists at all.
enum class End_Rule { kStrain, kNeutralAxisDepth, kMoment, kNoBalance };

struct Continuing_Case {
  const char* what;
  std::string options;  // the OPTIONS block
  std::string section;  // the SECTIONS block
  std::string thrust;   // the AXIAL THRUST LOADING block
  End_Rule end;
};

void Expect_Followed_Curves(std::span<const Continuing_Case> cases) {
  int all_compared = 0, all_jumps = 0;
  for (const Continuing_Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    const auto run = test::Run_Input(m, c.options + c.section + kSoil + c.thrust);
    int n = 0, failed_at = 0;
    if (c.end == End_Rule::kNoBalance) {
      ASSERT_EQ(m.i_Error_Code, 216) << run.messages;
      failed_at = m.CurPoint;
      n = failed_at - 1;
    } else {
      Expect_Normal_End(run);
      n = m.NumCurvePoints[1];
    }
    ASSERT_GE(n, 2);
    ASSERT_LT(n, 150);
    const double depth = m.rd_Depth;
    const bool confined = m.Section_Kind == kKindRectangularConfined || m.Section_Kind == kKindDrilledShaftConfined;
    const double failure_strain = confined ? m.ConfinedUltimateStrain : 0.0038;
    const bool prestressed = m.Material_Model_Code >= 3;
    const auto strain_rule = [&](int p) { return m.TopStrainPt[1][p] >= failure_strain; };
    const auto depth_rule = [&](int p) { return prestressed && m.NeutralAxisPt[1][p] < 0.1 * depth; };
    const auto moment_rule = [&](int p) { return m.MomentPt[1][p] <= 0.0; };
    for (int p = 1; p <= n; ++p) {
      SCOPED_TRACE(p);
      if (p < n || c.end == End_Rule::kNoBalance) {
        EXPECT_GT(m.MomentPt[1][p], 0.0);
        EXPECT_FALSE(strain_rule(p));
        EXPECT_FALSE(depth_rule(p));
      }
    }
    const test::Curve_Check check = test::Check_Curve(m, 1, n, failed_at);
    EXPECT_EQ(check.differ, 0);
    for (const test::Point_Difference& d : check.differences)
      ADD_FAILURE() << "point " << d.p << " (" << d.phi << " rad/in): stored " << d.z_stored << " in, " << d.m_stored
                    << "; followed " << d.z_followed << " in, " << d.m_followed;
    // Most points are reached by following, not by a branch's end.
    EXPECT_GE(2 * check.compared, n);
    all_compared += check.compared;
    all_jumps += check.jumps;
    switch (c.end) {
      case End_Rule::kStrain: EXPECT_TRUE(strain_rule(n)); break;
      case End_Rule::kNeutralAxisDepth: EXPECT_TRUE(depth_rule(n)); break;
      case End_Rule::kMoment: EXPECT_TRUE(moment_rule(n)); break;
      case End_Rule::kNoBalance: EXPECT_FALSE(check.balance_at_failure); break;
    }
  }
  // The balances followed crack and crush strips as they go.
  EXPECT_GT(all_jumps, 0);
  EXPECT_GT(all_compared, 0);
}

TEST(NeutralAxisRuns, EachPointIsTheBalanceFollowedFromThePreviousAndTheCurveEndsByItsRule) {
  const std::string tail = "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
  const std::string concrete = "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
  const std::string us = Options(true), si = Options(true, true);
  const Rectangle tension{"", 36.0, 24.0, 5000.0, 4, 5, 1.128, 1.0, 2.0, 2, 4.0, -285120.0, 0};
  const std::string shaft_48 =
      "SECTIONS\n1\n1\n1\n30.0\n0.0\n48\n4000\n0.75\n" + concrete +
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n24\n1\n9\n1.128\n1.0\n"
      "3.0\n0.0\nConfined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n6.0\nNo strain hardening\n" + tail;
  const Continuing_Case cases[] = {
      // Point 80 (5.45e-4 rad/in) once took 7.7742 in where 7.81285 in, in a
      // window 0.0004 in wide past a crushing jump, was nearer. A 0.5 in spiral at 6 in (chosen).
      {"confined 24 in shaft, f'c 4 ksi, 11 #11 bars, no thrust", us,
       "SECTIONS\n1\n1\n1\n30.0\n0.0\n24\n4000\n0.75\n" + concrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n11\n1\n11\n1.41\n"
           "1.56\n3.0\n0.0\nConfined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n6.0\nNo strain hardening\n" + tail,
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 0\nEND\n", End_Rule::kStrain},
      // Point 96 once stored 32.387 in and -15,442 in-kip and ended; a balance
      // next to the previous depth bends the curvature's way. One-inch bars
      // under 3 in of cover on the perimeter, at 2,181.635 kips and at 0.35 of
      // the capacity (chosen).
      {"34 in prestressed square, 17 in void, f'c 8 ksi, six 145 ksi bars, 2,181.635 kips", us,
       "SECTIONS\n1\n1\n8\n30.0\n0.0\n34\n17\n1.0\n8000\n0.75\n" + concrete +
           "Autoposition strands\n3\n2\n6\n156202.6\n0.25\n3.0\n1\n" + tail,
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 2181635\nEND\n", End_Rule::kStrain},
      {"34 in prestressed square, 17 in void, f'c 8 ksi, six 145 ksi bars, 0.35 of the capacity", us,
       "SECTIONS\n1\n1\n8\n30.0\n0.0\n34\n17\n1.0\n8000\n0.75\n" + concrete +
           "Autoposition strands\n3\n2\n6\n156202.6\n0.25\n3.0\n1\n" + tail,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 0.35\nEND\n", End_Rule::kStrain},
      // Point 15 once stored -268.31 in, in tension below the section, with
      // 20.95 in-kip after 1,605 in-kip. The rectangle's sizes are chosen.
      {"36 x 24 in confined rectangle, f'c 5 ksi, 14 #9 bars, 285.12 kips of tension", us, Section(tension),
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 -285120\nEND\n", End_Rule::kStrain},
      // Point 2 (2.5e-6 rad/in) once stored 1,305.5 in, with twice point 1's
      // top strain, and the nominal moment came out of its 174 in-kip. Walls of
      // 0.5 in, Fy 36 ksi, no bars (chosen).
      {"28 in casing with a filled 15.4 in pipe core, f'c 3 ksi, 0.95 of the capacity", us,
       "SECTIONS\n1\n1\n3\n30.0\n0.0\n28\n0.5\n36000\n29000000\nSteel Pipe Section Core\n15.4\n0.5\n36000\n"
       "29000000\nCore filled with concrete\n3000\n0.75\n" + concrete + "No rebar\n" + tail,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 0.95\nEND\n", End_Rule::kStrain},
      // Runtime error 16 once ended the curve one point after the balance that
      // continues it reached the crushing strain. Forty 0.6 in strands, f'c 10
      // ksi and 0.9 of the capacity (chosen).
      {"52 in prestressed square, 31.2 in void, 0.9 of its capacity", us,
       "SECTIONS\n1\n1\n8\n30.0\n0.0\n52\n31.2\n0.75\n10000\n0.75\n" + concrete +
           "Autoposition strands\n1\n6\n40\n" + Number(40 * 0.7 * 0.217 * 270000.0) + "\n0.2\n3.0\n1\n" + tail,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 0.9\nEND\n", End_Rule::kStrain},
      // Carbon-fibre cables carry nothing past fpu / E (0.6 in: 338.758 ksi over
      // 22,481 ksi), a drop of the force as the bottom cables break. Point 88,
      // next to the break, once ended with runtime error 16 while a balance
      // continued the curve. Forty 0.6 in cables jacked to 0.65 fpu, f'c 6 ksi,
      // 0.1 of the tension capacity (chosen).
      {"52 in prestressed square, 31.2 in void, carbon-fibre cables, 0.1 of its tension capacity", us,
       "SECTIONS\n1\n1\n8\n30.0\n0.0\n52\n31.2\n0.75\n6000\n0.75\n" + concrete +
           "Autoposition strands\n6\n4\n40\n" + Number(40 * 0.65 * 338758.0 * 0.1792) + "\n0.2\n3.0\n1\n" + tail,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 -0.1\nEND\n", End_Rule::kNeutralAxisDepth},
      // At 9.45e-4 rad/in the curve once dropped from 3,956 to 3,793 in-kip, a
      // strip crushed, while its branch, no strip crushed, went on to 3,983.
      // Six #7 bars on a circle under 2 in of cover; strain hardening from
      // 0.008 to 0.09 at 1.5 fy (chosen).
      {"confined 35.43 x 17.72 in rectangle, f'c 4,496 psi, six bars on a circle, strain hardening, no thrust", us,
       "SECTIONS\n1\n1\n0\n30.0\n0.0\n35.43\n17.72\n4496\n0.75\n" + concrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60916\n29000000\n6\n1\n7\n0.874\n0.6\n"
           "2.0\n0.0\nConfined Section\n2\n4\n1\n60000\n0.5\n0.2\n5.9\n"
           "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.09\n" + tail,
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 0\nEND\n", End_Rule::kStrain},
      // From 0.0324803 rad/m the curve once stored a strip crushed, 2 % below
      // its branch. Six 25 mm bars on a circle under 50 mm of cover, 12 mm
      // ties at 150 mm (chosen).
      {"confined 750 x 450 mm rectangle, f'c 31 MPa, six bars on a circle, no thrust", si,
       "SECTIONS\n1\n1\n0\n20.0\n0.0\n750\n450\n31000\n19\n" + concrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n420000\n200000000\n6\n1\n8\n25\n491\n"
           "50\n0.0\nConfined Section\n2\n4\n1\n420000\n12\n113\n150\nNo strain hardening\n" + tail,
       "AXIAL THRUST LOADING\n2\n1\n0\n0\n0\n1 0\nEND\n", End_Rule::kStrain},
      // Between its cracking load (-822.9 kips) and no thrust, the section
      // under the thrust alone is uncracked, and point 1 once stored a cracked
      // balance of 90.9 in-kip beside an uncracked one of some 745 in-kip.
      {"confined 48 in shaft, f'c 4 ksi, 24 #9 bars, 0.565 of its tension capacity", us, shaft_48,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 -0.565\nEND\n", End_Rule::kStrain},
      // At point 57 (9.375e-5 rad/in) the uncracked branch ends: the balance
      // that cracks the few strips in tension (7,480 in-kip) goes on, not one
      // with 39 strips crushed at once and a moment of the other sign, which
      // would end the curve. Eight #8 bars under 2 in of cover (chosen).
      {"24 in square, f'c 5 ksi, eight #8 bars, 0.7 of its capacity", us,
       "SECTIONS\n1\n1\n0\n30.0\n0.0\n24\n24\n5000\n0.75\n" + concrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29000000\n8\n1\n3\n3\n"
           "8\n1\n0.79\n2\n0.0\nUnconfined Section\n" + tail,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 0.7\nEND\n", End_Rule::kStrain},
      // Near its capacity the moment falls to nothing as the core crushes:
      // the curve ends where the balance that keeps its state, or changes it
      // least, bends the other way, not on a far balance that rises again.
      // Six #8 bars under 2.5 in of cover, a 0.375 in spiral at 3 in, strain
      // hardening from 0.008 to 0.09 at 1.5 fy (chosen).
      {"confined 18 in shaft, f'c 5 ksi, six #8 bars, strain hardening, 0.95 of its capacity", us,
       "SECTIONS\n1\n1\n1\n30.0\n0.0\n18\n5000\n0.75\n" + concrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n6\n1\n8\n1.0\n0.79\n"
           "2.5\n0.0\nConfined Section\n1\n3\n1\n60000.0\n0.375\n0.11\n3.0\n"
           "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.09\n" + tail,
       "AXIAL THRUST LOADING\n0\n1\n0\n0\n0\n1 0.95\nEND\n", End_Rule::kMoment},
  };
  Expect_Followed_Curves(cases);
}

// The nearly brittle shaft: at 0.3 of its capacity, at 2.625e-5 rad/in, the
// balance past the bottom fibre's cracking (43.11 in, 46,037 in-kip) goes on
// rising; one at 121.5 in (1,920 in-kip), uncracked with most of the core past
// its peak, was once stored. At 0.15, point 77, and 0.1, point 83, a piece
// holds two balances and the followed one (15.692 in; 12.015 in) was passed
// over. From about 0.22 of the capacity up, the core's fall leaves no balance
// at all some points past the peak moment.
TEST(NeutralAxisRuns, TheNearlyBrittleShaftFollowsItsBalanceAtEachThrust) {
  const std::string us = Options(true);
  const Continuing_Case cases[] = {
      {"nearly brittle 48 in shaft, 0.1 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.1),
       End_Rule::kStrain},
      {"nearly brittle 48 in shaft, 0.15 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.15),
       End_Rule::kStrain},
      {"nearly brittle 48 in shaft, 0.22 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.22),
       End_Rule::kNoBalance},
      {"nearly brittle 48 in shaft, 0.25 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.25),
       End_Rule::kNoBalance},
      {"nearly brittle 48 in shaft, 0.29 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.29),
       End_Rule::kNoBalance},
      {"nearly brittle 48 in shaft, 0.3 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.3),
       End_Rule::kNoBalance},
      {"nearly brittle 48 in shaft, 0.32 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.32),
       End_Rule::kNoBalance},
      {"nearly brittle 48 in shaft, 0.35 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.35),
       End_Rule::kNoBalance},
      {"nearly brittle 48 in shaft, 0.4 of its capacity", us, kNearlyBrittleShaft, Fraction_Of_Capacity(0.4),
       End_Rule::kNoBalance},
  };
  Expect_Followed_Curves(cases);
}

// Between two jumps of the laws the axial force changes with the strain at
// mid-depth no faster than the bound the scans for balances step by: over
// every interval of a fine grid of each piece, at curvatures along the curve,
// for the nearly brittle core (whose fall is far steeper than its initial
// modulus), a prestressed pile and a cased shaft with a filled core.
TEST(NeutralAxisRuns, TheForceChangesNoFasterThanTheSlopeBoundWithinAPiece) {
  const std::string concrete = "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
  const std::string tail = "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
  const struct {
    const char* what;
    std::string section, thrust;
  } cases[] = {
      {"nearly brittle 48 in shaft at 0.15 of its capacity", kNearlyBrittleShaft, Fraction_Of_Capacity(0.15)},
      {"34 in prestressed square with a 17 in void at 0.35 of its capacity",
       "SECTIONS\n1\n1\n8\n30.0\n0.0\n34\n17\n1.0\n8000\n0.75\n" + concrete +
           "Autoposition strands\n3\n2\n6\n156202.6\n0.25\n3.0\n1\n" + tail,
       Fraction_Of_Capacity(0.35)},
      {"28 in casing with a filled core at 0.5 of its capacity",
       "SECTIONS\n1\n1\n3\n30.0\n0.0\n28\n0.5\n36000\n29000000\nSteel Pipe Section Core\n15.4\n0.5\n36000\n"
       "29000000\nCore filled with concrete\n3000\n0.75\n" + concrete + "No rebar\n" + tail,
       Fraction_Of_Capacity(0.5)},
  };
  constexpr int kGrid = 400;
  constexpr double kRoundOff = 1e-9;  // of the force, relative
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    Expect_Normal_End(test::Run_Input(m, Options(true) + c.section + kSoil + c.thrust));
    const int n = m.NumCurvePoints[1];
    const double thrust = m.MPhiThrust[1], middle = m.rd_Depth / 2.0;
    Law_States states(m);
    EXPECT_GT(states.Slope_Bound(), 0.0);
    int intervals = 0;
    for (int p : {1, n / 4, n / 2, n}) {
      const double phi = m.CurvaturePt[1][p];
      states.Set_Curvature(phi);
      m.CurThrust = 1;
      m.CurPoint = p;
      const auto residual = [&](double e) { return fn_Axial_Force_Residual(m, middle + e / phi, thrust); };
      const double reach = 0.01 + phi * m.rd_Depth;
      for (double a = -reach; a < reach;) {
        const double b = std::min(states.Next_Jump(a, 1), reach);
        const double lo = a + 1e-12, hi = b - 1e-12;
        for (int k = 0; k < kGrid && hi > lo; ++k) {
          const double x0 = lo + (hi - lo) * k / kGrid, x1 = lo + (hi - lo) * (k + 1) / kGrid;
          const double f0 = residual(x0), f1 = residual(x1);
          EXPECT_LE(std::fabs(f1 - f0), states.Slope_Bound_Over(x0, x1) * (x1 - x0) +
                                            kRoundOff * (std::fabs(f0) + std::fabs(f1) + std::fabs(thrust)))
              << "point " << p << ", e from " << x0 << " to " << x1;
          ++intervals;
        }
        a = b + 1e-12;
      }
    }
    EXPECT_GT(intervals, 4 * kGrid);
  }
}

// Plain sections without bars, cracked at zero thrust: the cracked tension
// side carries nothing, so any depth inside the section leaves the compression
// zone unbalanced, and the force vanishes only where no strip is compressed.
// Uncracked, each bends about a depth z (mid-depth where the concrete's curve
// is the same in tension and compression) and cracks once phi (D - z) passes
// the cracking strain e0 (1 - sqrt(1 + ft / f'c)), e0 = 1.7 f'c / Ec, ft =
// -7.5 sqrt(f'c) psi: the first point past it ends the curve, and the run,
// with runtime error 16, and no moment capacity is reported. A 24 in square; a
// 47.24 in circle confined by a spiral, whose curve once went on past cracking
// at the zero force of its first strip (moments of 1e-9 in-kip, a nominal
// moment of 0.000 and the lateral case failing); an 1,800 mm circle in SI.
TEST(NeutralAxisRuns, PlainSectionsPastCrackingAtZeroThrustKeepRuntimeError16) {
  struct Plain {
    const char* what;
    bool si;
    std::string section, rest;
    double depth, fc_ksi;
  };
  const std::string tail = "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
  const std::string us_rest = std::string(kSoil) + "LOADING\n1\n1 1 50000.0 0.0 0.0 1 1\nEND\n";
  const std::string si_rest =
      "SOIL LAYERS\n2\n6 0.0 6.0\n18.0 36.0 24400.0\n18.0 36.0 24400.0\n7 6.0 25.0\n10.0 34.0 33900.0\n"
      "10.5 35.0 33900.0\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 300.0 0.0 0.0 0 1\nEND\n";
  constexpr double kKPaPerKsi = 6894.757291;
  const Plain cases[] = {
      {"24 in square", false,
       "SECTIONS\n1\n1\n0\n30.0\n0.0\n24\n24\n4000\n0.75\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\nNo rebar\nUnconfined Section\n" + tail,
       us_rest, 24.0, 4.0},
      {"47.24 in circle with a spiral", false,
       "SECTIONS\n1\n1\n1\n30.0\n0.0\n47.24\n5076\n0.75\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\nNo rebar\nConfined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n"
       "6.0\nNo strain hardening\n" + tail,
       us_rest, 47.24, 5.076},
      {"1,800 mm circle in SI", true,
       "SECTIONS\n1\n1\n1\n20.0\n0.0\n1800\n30000\n19\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\nNo rebar\nUnconfined Section\n" + tail,
       si_rest, 1.8, 30000.0 / kKPaPerKsi},
  };
  for (const Plain& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    const auto run = test::Run_Input(*mp, Options(false, c.si) + c.section + c.rest);
    EXPECT_EQ(mp->i_Error_Code, 216);
    EXPECT_TRUE(Contains(run.report,
                         "**** Runtime Error No. 16 ****\n\nLocation of neutral axis was not found within 1,000 "
                         "iterations.\nConvergence for location of neutral axis is not possible.\n"));
    EXPECT_FALSE(Contains(run.report, "Summary of Results for Nominal Moment Capacity"));
    EXPECT_TRUE(Contains(run.messages, "The analysis ended due to runtime error No. 16.")) << run.messages;
    const double ec = 57.0 * std::sqrt(1000.0 * c.fc_ksi), e0 = 1.7 * c.fc_ksi / ec;
    const double cracking_strain = e0 * (1.0 - std::sqrt(1.0 - 7.5 * std::sqrt(1000.0 * c.fc_ksi) / 1000.0 / c.fc_ksi));
    // The last point stored is uncracked at its depth; at the next even that depth cracks the section.
    const int p = mp->CurPoint;
    ASSERT_GT(p, 1);
    const double uncracked = c.depth - mp->NeutralAxisPt[1][p - 1];
    EXPECT_LE(mp->CurvaturePt[1][p - 1] * uncracked, cracking_strain);
    EXPECT_GT(mp->CurvaturePt[1][p] * uncracked, cracking_strain);
  }
}

}  // namespace
}  // namespace tarvo
