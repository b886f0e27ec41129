// Moment-curvature curves of whole bending-properties-only runs against values
// worked out independently: a circular shaft's uncracked stiffness and its
// rectangular-stress-block capacity, the curvature steps and the stop of the
// confined kinds, the same shaft in SI units, and the warnings of curves that
// never reach the crushing strain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

constexpr double kPi = std::numbers::pi;

using test::Number;

// The options block of a bending-properties-only run.
std::string Options(bool si, bool summary_only = false) {
  return std::string("TARVOP11\nTITLE\nMoment-curvature curves\n\n\n\n\nOPTIONS\n") +
         (si ? "Units SI\n" : "Units USCS\n") +
         "UseLRFD NO\nComputeEIOnly YES\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\n"
         "UseTipShear NO\nUseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
         "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\n" +
         (summary_only ? "PrintSummaryOnly YES\n" : "PrintSummaryOnly NO\n") + "1\nPrintNarrowReport NO\nEND OPTIONS\n";
}

constexpr char kSoilUS[] =
    "SOIL LAYERS\n2\n1 0.0 20.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n1 20.0 70.0\n50.0 600.0 0.01\n"
    "55.0 1100.0 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\n";
constexpr char kSoilSI[] =
    "SOIL LAYERS\n2\n6 0.0 6.0\n18.0 36.0 24400.0\n18.0 36.0 24400.0\n7 6.0 25.0\n10.0 34.0 33900.0\n"
    "10.5 35.0 33900.0\nPILE BATTER AND SLOPE\n0.0\n0.0\n";

// Axial thrusts given as forces (pounds or kN).
std::string Thrusts(std::initializer_list<double> list) {
  std::string text = "AXIAL THRUST LOADING\n2\n" + std::to_string(list.size()) + "\n0\n0\n0\n";
  int k = 0;
  for (double t : list) text += std::to_string(++k) + " " + Number(t) + "\n";
  return text + "END\n";
}

// A drilled shaft of diameter D, f'c 4 ksi, 12 single bars of 1 in^2 (1.128 in)
// of 60 ksi and 29,000 ksi on a circle under 3 in of cover, in the run's units
// (SI values are the US ones converted exactly). `confinement` is the
// confinement text of the section.
std::string Shaft(bool si, double D, const std::string& confinement = "Unconfined Section\n") {
  const double psi = si ? 6.894757293168361 : 1.0, in = si ? 25.4 : 1.0;
  return "SECTIONS\n1\n1\n1\n" + std::string(si ? "9.144\n" : "30.0\n") + "0.0\n" + Number(D * in) + "\n" +
         Number(4000.0 * psi) + "\n" + Number(0.75 * in) +
         "\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" +
         Number(60000.0 * psi) + "\n" + Number(29.0e6 * psi) + "\n12\n1\n9\n" + Number(1.128 * in) + "\n" +
         Number(1.0 * in * in) + "\n" + Number(3.0 * in) + "\n0\n" + confinement +
         "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

test::RunResult Run_Text(Model& m, const std::string& input) { return test::Run_Input(m, input); }

// 36 in shaft, no thrust. Before cracking the concrete follows its parabola
// from the origin with the tangent Et = 2 f'c / e0 = 2 Ec / 1.7 (e0 = 1.7 f'c /
// Ec, Ec = 57 sqrt(1000 f'c) ksi) in tension and compression alike, so EI(1) is
// Et times the transformed inertia pi D^4 / 64 + (n - 1) A sum(y^2), n = Es / Et,
// with sum(y^2) = 12 R^2 / 2 for twelve bars evenly on the radius R = (D -
// d_b) / 2 - cover. Mn is checked against the rectangular stress block (depth
// 0.85 c over a circular segment at 0.85 f'c, bars at 0.003 (c - d_i) / c, the
// bars inside the block displacing concrete), its c found by bisection below.
TEST(MomentCurvatureRuns, CircularShaftAgainstTransformedSectionAndStressBlock) {
  auto mp = Make_Model();
  Model& m = *mp;
  const auto run = Run_Text(m, Options(false) + Shaft(false, 36.0) + kSoilUS + Thrusts({0.0}));
  ASSERT_EQ(run.status, 0) << run.report;

  const double fc = 4.0, fy = 60.0, Es = 29000.0, D = 36.0, R = (D - 1.128) / 2.0 - 3.0;
  const double Ec = 57.0 * std::sqrt(1000.0 * fc), Et = 2.0 * Ec / 1.7;
  const double transformed = kPi * std::pow(D, 4) / 64.0 + (Es / Et - 1.0) * 1.0 * 6.0 * R * R;
  // The secant of the parabola at the first point's edge strain (about 1e-5
  // against e0 = 1.9e-3) and the bars spread over strips.
  constexpr double kFirstPointSecant = 3e-3;
  EXPECT_NEAR(m.StoreEI[1][1][1], Et * transformed, kFirstPointSecant * Et * transformed);
  EXPECT_NEAR(m.StoreMoment[1][1][1], m.StoreEI[1][1][1] * m.StoreCurvature[1][1][1],
              1e-12 * m.StoreMoment[1][1][1]);

  // Whitney block: force and moment about the centre for a neutral-axis depth c.
  const double r0 = D / 2.0;
  auto block = [&](double c, double& moment) {
    const double a = 0.85 * c, half_chord = std::sqrt(2.0 * r0 * a - a * a);
    const double segment = r0 * r0 * std::acos((r0 - a) / r0) - (r0 - a) * half_chord;
    const double centroid = 2.0 * half_chord * half_chord * half_chord / (3.0 * segment);
    double force = 0.85 * fc * segment;
    moment = force * centroid;
    for (int k = 0; k < 12; ++k) {
      const double y = R * std::sin(k * kPi / 6.0), d = r0 - y;
      double stress = std::clamp(Es * 0.003 * (c - d) / c, -fy, fy);
      if (d < a) stress -= 0.85 * fc;
      force += stress;
      moment += stress * y;
    }
    return force;
  };
  double lo = 1.0, hi = D, whitney = 0.0;
  for (int i = 0; i < 100; ++i) {
    const double c = 0.5 * (lo + hi);
    (block(c, whitney) > 0.0 ? hi : lo) = c;
  }
  constexpr double kStressBlockShape = 0.02;  // parabolic curve against the rectangular block
  EXPECT_NEAR(m.StoreNominalMoment[1][1] / 1000.0, whitney, kStressBlockShape * whitney);
}

// The same 36 in shaft, at no thrust and at 200 kips, in US customary and in SI
// units: the stored curves agree point by point after conversion. Concrete
// crushed past a strain of 0.0038 keeps a residual stress of 0.001 in the
// section's stress unit, ksi or kPa, which are not the same stress: a last
// point with crushed strips may differ by the force of that residual.
TEST(MomentCurvatureRuns, SameShaftInUSAndSIUnitsGivesTheSameCurve) {
  constexpr double kip = 4.4482216152605, inch = 0.0254;  // kN, m
  auto us = Make_Model();
  auto si = Make_Model();
  ASSERT_EQ(Run_Text(*us, Options(false) + Shaft(false, 36.0) + kSoilUS + Thrusts({0.0, 200000.0})).status, 0);
  const auto run = Run_Text(*si, Options(true) + Shaft(true, 36.0) + kSoilSI + Thrusts({0.0, 200.0 * kip}));
  ASSERT_EQ(run.status, 0) << run.report;
  constexpr double kUnitConversion = 1e-6, kCrushedResidual = 1e-5;
  for (int t = 1; t <= 2; ++t) {
    SCOPED_TRACE(t);
    const int n = us->StoreNumPoints[1][t];
    ASSERT_GE(n, 10);
    ASSERT_EQ(si->StoreNumPoints[1][t], n);
    for (int p = 1; p <= n; ++p) {
      const double c = us->StoreCurvature[1][t][p] / inch, M = us->StoreMoment[1][t][p] * kip * inch;
      const double ei = us->StoreEI[1][t][p] * kip * inch * inch;
      const double tolerance = us->TopStrainPt[t][p] > 0.0038 ? kCrushedResidual : kUnitConversion;
      EXPECT_NEAR(si->StoreCurvature[1][t][p], c, kUnitConversion * std::fabs(c)) << p;
      EXPECT_NEAR(si->StoreMoment[1][t][p], M, tolerance * std::fabs(M)) << p;
      EXPECT_NEAR(si->StoreEI[1][t][p], ei, tolerance * std::fabs(ei)) << p;
    }
    const double mn = us->StoreNominalMoment[1][t] / 1000.0 * kip * inch;
    EXPECT_NEAR(si->StoreNominalMoment[1][t], mn, kUnitConversion * mn);
  }
}

// A 24 x 24 in rectangular pile, f'c 4 ksi, eight 0.79 in^2 bars (1 in) of 60
// ksi on a 3 by 3 perimeter under 2 in of cover.
std::string Rectangle(const std::string& confinement) {
  return "SECTIONS\n1\n1\n0\n30.0\n0.0\n24.0\n24.0\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
         "Rebar in Rectangular Layout\n60000\n29000000\n8\n1\n3\n3\n8\n1.0\n0.79\n2.0\n0.0\n" +
         confinement + "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// Mander's confined concrete: f'cc from the lateral stress f'l = 0.5 fyh rho_s
// ke, and eps_cu = 0.004 + 1.4 rho_s fyh 0.09 / f'cc (no strain hardening).
double Confined_Ultimate_Strain(double fc, double fyh, double rho_s, double ke) {
  const double fl = 0.5 * fyh * rho_s * ke;
  const double fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * fl / fc) - 1.254 - 2.0 * fl / fc);
  return 0.004 + 1.4 * rho_s * fyh * 0.09 / fcc;
}

// Confined kinds double the curvature step at points 15 and 30, besides the
// doubling at 40 (x 2), 80 (x 4) and 120 (x 6) of every kind, and stop at the
// first point whose compressive edge strain reaches the confined ultimate
// strain, where an unconfined section stops at 0.0038. The base step is 1.25e-6
// rad/in / round(width / 24 in).
TEST(MomentCurvatureRuns, ConfinedKindsStepAndStopAtTheConfinedUltimateStrain) {
  // Shaft (kind 13): spiral of 0.2 in^2 (0.5 in) of 60 ksi at a pitch of 3 in,
  // core ds = 36 - 2 x 3 + 0.5, clear half spacing (3 - 0.5) / 2,
  // ke = (1 - 1.25 / ds) / (1 - 12 / (pi ds^2 / 4)), rho_s = 4 Asp / (ds s).
  const double ds = 30.5;
  const double shaft_cu = Confined_Ultimate_Strain(
      4.0, 60.0, 4.0 * 0.2 / (ds * 3.0), (1.0 - 1.25 / ds) / (1.0 - 12.0 / (kPi / 4.0 * ds * ds)));
  // Rectangle (kind 12): ties of 0.2 in^2 (0.5 in) at 4 in, two legs each way,
  // core bc = dc = 24 - 2 x 2 + 0.5, clear half spacing (4 - 0.5) / 2,
  // ke = (1 - (2 + 2) 2 / 6 / (2 x 2)) (1 - 1.75 / bc)^2 / (1 - 6.32 / bc^2),
  // rho_s = 0.2 (2 / bc + 2 / dc) / 4.
  const double bc = 20.5;
  const double rect_cu = Confined_Ultimate_Strain(
      4.0, 60.0, 0.2 * (4.0 / bc) / 4.0,
      (2.0 / 3.0) * (1.0 - 1.75 / bc) * (1.0 - 1.75 / bc) / (1.0 - 6.32 / (bc * bc)));

  const struct {
    const char* what;
    std::string section;
    double step0, limit;
    double multiplier[5];  // of the base step at points 2-14, 15-29, 30-39, 40-79, 80-119
  } cases[] = {
      {"confined shaft",
       Shaft(false, 36.0, "Confined Section\n1\n4\n1\n60000\n0.5\n0.2\n3.0\nNo strain hardening\n"),
       6.25e-7, shaft_cu, {1, 2, 4, 8, 32}},
      {"confined rectangle",
       Rectangle("Confined Section\n2\n4\n1\n2\n2\n60000\n0.5\n0.2\n4.0\nNo strain hardening\n"), 1.25e-6,
       rect_cu, {1, 2, 4, 8, 32}},
      {"unconfined shaft", Shaft(false, 36.0), 6.25e-7, 0.0038, {1, 1, 1, 2, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    const auto run = Run_Text(m, Options(false) + c.section + kSoilUS + Thrusts({0.0}));
    ASSERT_EQ(run.status, 0) << run.report;
    const auto& C = m.StoreCurvature[1][1];
    const int n = m.StoreNumPoints[1][1];
    ASSERT_GT(n, 80);
    ASSERT_LT(n, 150);
    constexpr double kRoundOff = 1e-9;
    EXPECT_NEAR(C[1], c.step0, kRoundOff * c.step0);
    const int first[5] = {2, 15, 30, 40, 80};
    for (int r = 0; r < 5; ++r) {
      const double step = c.multiplier[r] * c.step0;
      for (int p = first[r]; p < (r < 4 ? first[r + 1] : std::min(n + 1, 120)); ++p)
        EXPECT_NEAR(C[p] - C[p - 1], step, kRoundOff * step) << p;
    }
    // The stop: the last point is the first at or past the limit strain.
    if (c.multiplier[1] == 2) {
      EXPECT_NEAR(m.ConfinedUltimateStrain, c.limit, kRoundOff * c.limit);
    }
    EXPECT_GE(m.TopStrainPt[1][n], c.limit);
    EXPECT_LT(m.TopStrainPt[1][n - 1], c.limit);
    EXPECT_GT(m.TopStrainPt[1][n - 1], c.limit == 0.0038 ? 0.0 : 0.0038);  // confined: past the unconfined stop
  }
}

// A 10 in shaft with four 0.05 in^2 bars: so little steel keeps the neutral axis
// near the compressive edge that the edge strain never reaches 0.003 within 150
// points. Each such curve at a thrust of 0 or more gets warning -305 (in a full
// report), and Mn is then the moment of point 149 with warning -355 for a
// thrust above 0; a thrust of 0 has no -355.
TEST(MomentCurvatureRuns, CurvesShortOfTheCrushingStrainWarn) {
  auto small = [](bool summary_only) {
    return Options(false, summary_only) +
           "SECTIONS\n1\n1\n1\n30.0\n0.0\n10.0\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n4\n1\n2\n0.25\n0.05\n1.5\n0\nUnconfined Section\n"
           "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n" +
           kSoilUS + Thrusts({0.0, 1000.0});
  };
  for (bool summary_only : {false, true}) {
    SCOPED_TRACE(summary_only ? "summary only" : "full report");
    auto mp = Make_Model();
    Model& m = *mp;
    const auto run = Run_Text(m, small(summary_only));
    ASSERT_TRUE(test::Contains(run.messages, "The analysis ended normally.")) << run.messages;
    for (int t = 1; t <= 2; ++t) {
      ASSERT_EQ(m.StoreNumPoints[1][t], 150) << t;
      ASSERT_LT(m.TopStrainPt[t][150], 0.003) << t;
      EXPECT_EQ(m.NominalMomentCapacity[t], m.MomentPt[t][149]) << t;
    }
    EXPECT_EQ(m.Warning_Count[305], summary_only ? 0 : 2);
    EXPECT_EQ(m.Warning_Count[355], 1);
    EXPECT_EQ(test::Contains(run.report, "Warning: 150 values were calculated for moment-curvature for axial thrust 2"),
              !summary_only);
  }
}


// Thrusts too large for the fixed fields of the moment-curvature report: a
// shaft 12,000 in (304.8 m) wide carries thrusts of hundreds of millions of
// kips or kN, beyond F10.3 ("Axial Thrust Force = ") and F12.3 (the thrust
// table). Each field still holds a number, in its own columns, that reads back
// to the thrust given in the input (pounds shown in kips).
TEST(MomentCurvatureRuns, ThrustsTooLargeForTheirFieldsPrintAsNumbers) {
  constexpr double kOneInTheLastDigit = 1.0e-9;  // relative: the printed digits hold the input exactly
  struct Case {
    bool si;
    double thrust;  // as given, pounds or kN
    double shown;   // as the report shows it, kips or kN
  };
  const Case cases[] = {{false, 2.5e11, 2.5e8}, {true, 1.0e9, 1.0e9}, {false, 3.0e9, 3.0e6}};
  const auto read = [](const std::string& field) {
    EXPECT_EQ(field.find('*'), std::string::npos) << field;
    char* end = nullptr;
    const double v = std::strtod(field.c_str(), &end);
    EXPECT_EQ(std::string(end).find_first_not_of(' '), std::string::npos) << "one number: " << field;
    return v;
  };
  const auto line_after = [](const std::string& report, const std::string& head, int skip) {
    std::size_t at = report.find(head);
    EXPECT_NE(at, std::string::npos) << head;
    if (at == std::string::npos) return std::string();
    for (int k = 0; k < skip; ++k) at = report.find('\n', at) + 1;
    return report.substr(at, report.find('\n', at) - at);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Number(c.thrust));
    auto mp = Make_Model();
    const auto run = Run_Text(*mp, Options(c.si) + Shaft(c.si, 12000.0) + (c.si ? kSoilSI : kSoilUS) +
                                       Thrusts({c.thrust}));
    ASSERT_TRUE(test::Contains(run.messages, "The analysis ended normally.")) << run.messages;
    const double tolerance = kOneInTheLastDigit * c.shown;
    // "Axial Thrust Force = " then F10.3 and the unit.
    const std::string force = line_after(run.report, "\nAxial Thrust Force = ", 1);
    ASSERT_GE(force.size(), 31u) << force;
    EXPECT_NEAR(read(force.substr(21, 10)), c.shown, tolerance) << force;
    EXPECT_EQ(force.substr(31, c.si ? 3 : 5), c.si ? " kN" : " kips") << force;
    // The thrust table: I7, 9 blanks, F12.3.
    const std::string row = line_after(run.report, "   Number     Axial Thrust Force", 3);
    ASSERT_EQ(row.size(), 28u) << row;
    EXPECT_EQ(row.substr(0, 7), "      1") << row;
    EXPECT_NEAR(read(row.substr(16, 12)), c.shown, tolerance) << row;
    // The capacity table: I4, thrust F22.3, capacity F22.3, strain F21.8.
    const std::string cap = line_after(run.report, "\n ----         ----------------     ------------------", 2);
    ASSERT_EQ(cap.size(), 69u) << cap;
    EXPECT_NEAR(read(cap.substr(4, 22)), c.shown, tolerance) << cap;
    EXPECT_GT(read(cap.substr(26, 22)), 0.0) << cap;
  }
}

}  // namespace
}  // namespace tarvo
