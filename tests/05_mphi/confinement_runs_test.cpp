// Whole runs of confined sections whose transverse steel or bars lie outside
// the reach of the confinement formulas: the effectiveness ke stays within 0
// and 1, the printed confined values are the ones the formulas give for the ke
// used, and no confined value is ever not a number. The shaft is the confined
// example (36 in, f'c 4 ksi, twelve bars of 1.27 in^2 under 3 in of cover, a
// 0.5 in spiral of 0.2 in^2 and 60 ksi, strain hardening to 0.09).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Read_File;
using test::Replaced;

constexpr double kPi = 3.141592653589793;

// The example without its buckling analysis, whose plot line of the buckling
// capacity is not the confinement's.
std::string Example() {
  const std::string text = Replaced(Read_File(test::Example_Path("rc_shaft_stiffclay_rock_us.inp")),
                                    "ComputePileBuckling YES", "ComputePileBuckling NO");
  return text.substr(0, text.find("DATA PILE BUCKLING ANALYSIS\n")) + "END\n";
}

// The confinement lines of the example with another type, bar count and spacing.
std::string Transverse(const std::string& input, int type, int bars, double spacing) {
  return Replaced(input, "Confined Section\n1\n4\n1\n60000.0\n0.5\n0.2\n6.0\n",
                  "Confined Section\n" + std::to_string(type) + "\n4\n" + std::to_string(bars) +
                      "\n60000.0\n0.5\n0.2\n" + std::to_string(spacing) + "\n");
}

// One label-value line of the confinement block as the report writes it.
std::string Line(const std::string& label, double value, const std::string& unit = "") {
  std::string cell;
  Append_Real_In_Width(cell, value, 12, false);
  return "\n" + label + std::string(55 - label.size(), ' ') + "= " + cell + (unit.empty() ? "" : " " + unit) +
         "\n";
}

// The confinement values for a given ke, in ksi, by the formulas; eps_m 0.09.
struct Confined {
  double rho_s, ke, fl, fcc, eps_cc, eps_cu, r;
};
// Ec is 57 sqrt(1000 f'c) unless given (SI).
Confined Values(double fc, double fyh, double rho_s, double ke, double ec = 0.0) {
  Confined v{rho_s, ke, 0.5 * fyh * rho_s * ke, 0, 0, 0, 0};
  v.fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * v.fl / fc) - 1.254 - 2.0 * v.fl / fc);
  v.eps_cc = 0.002 * (1.0 + 5.0 * (v.fcc / fc - 1.0));
  v.eps_cu = 0.004 + 1.4 * rho_s * fyh * 0.09 / v.fcc;
  if (ec == 0.0) ec = 57.0 * std::sqrt(1000.0 * fc);
  v.r = ec / (ec - v.fcc / v.eps_cc);
  return v;
}

void Expect_Confinement_Block(const std::string& report, const Confined& v) {
  EXPECT_TRUE(Contains(report, Line("rho_s", v.rho_s))) << Line("rho_s", v.rho_s);
  EXPECT_TRUE(Contains(report, Line("ke", v.ke))) << Line("ke", v.ke);
  EXPECT_TRUE(Contains(report, Line("f'cc", 1000.0 * v.fcc, "psi"))) << Line("f'cc", 1000.0 * v.fcc, "psi");
  EXPECT_TRUE(Contains(report, Line("f'l", 1000.0 * v.fl, "psi"))) << Line("f'l", 1000.0 * v.fl, "psi");
  EXPECT_TRUE(Contains(report, Line("Epsilon cc", v.eps_cc))) << Line("Epsilon cc", v.eps_cc);
  EXPECT_TRUE(Contains(report, Line("Epsilon cu", v.eps_cu))) << Line("Epsilon cu", v.eps_cu);
  EXPECT_TRUE(Contains(report, Line("r", v.r))) << Line("r", v.r);
}

// The example ends with warnings of its own (status below 0), never an error.
void Expect_Normal_End(const test::RunResult& run) {
  EXPECT_LE(run.status, 0) << run.messages;
  EXPECT_TRUE(Contains(run.messages, "The analysis ended normally.")) << run.messages;
}

void Expect_Only_Numbers(const test::RunResult& run) {
  for (const std::string* text : {&run.report, &run.plot, &run.messages}) {
    EXPECT_FALSE(Contains(*text, "Not-a-Number"));
    EXPECT_FALSE(Contains(*text, "NaN"));
    EXPECT_FALSE(Contains(*text, "Infinity"));
    EXPECT_FALSE(Contains(*text, "nan"));
    EXPECT_FALSE(Contains(*text, "inf "));
  }
}

// The largest confined-core stress of every curve computed last: the confined
// curve peaks at f'cc (x = 1), and no strip carries more.
double Largest_Confined_Stress(const Model& m) {
  double largest = 0.0;
  for (int t = 1; t <= m.NumMPhiThrusts; ++t)
    for (int p = 1; p <= m.NumCurvePoints[t]; ++p) largest = std::max(largest, m.MaxConfinedStressPt[t][p]);
  return largest;
}

// Core ds = 36 - 2 x 3 + 0.5; rho_cc = 12 x 1.27 / (pi ds^2 / 4); rho_s = 4 Asp n_t / (ds s).
constexpr double kDs = 30.5;
const double kRhoCC = 12.0 * 1.27 / (kPi / 4.0 * kDs * kDs);

// Transverse steel spaced beyond twice the core diameter confines nothing: ke
// 0, f'cc = f'c, and the confined core's stress never passes f'c; within the
// reach the formulas stand as they are (a spiral at 6 in, the example, and
// hoops at 40 in with their squared factor). The same spacings once gave a
// negative ke and an f'cc below f'c (spiral at 70 in), or a ke rising again
// with the spacing (hoops at 100 in, the factor squared).
TEST(ConfinementRuns, ShaftKeepsKeWithinZeroAndOne) {
  struct Case {
    const char* what;
    int type, bars;
    double spacing, ke;
  };
  const double a6 = 1.0 - (6.0 - 0.5) / 2.0 / kDs, a40 = 1.0 - (40.0 - 0.5) / 2.0 / kDs;
  const Case cases[] = {
      {"spiral at 6 in (the example)", 1, 1, 6.0, a6 / (1.0 - kRhoCC)},
      {"hoops at 40 in, within reach", 2, 1, 40.0, a40 * a40 / (1.0 - kRhoCC)},
      {"spiral at 70 in", 1, 1, 70.0, 0.0},
      {"hoops at 100 in", 2, 1, 100.0, 0.0},
      {"two spirals at 140 in", 1, 2, 140.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    const auto run = test::Run_Input(*mp, Transverse(Example(), c.type, c.bars, c.spacing));
    Expect_Normal_End(run);
    const Confined v = Values(4.0, 60.0, 4.0 * 0.2 * c.bars / (kDs * c.spacing), c.ke);
    Expect_Confinement_Block(run.report, v);
    Expect_Only_Numbers(run);
    EXPECT_NEAR(mp->ConfinedStrength, v.fcc, 1e-12);
    const double peak = Largest_Confined_Stress(*mp);
    EXPECT_LE(peak, v.fcc * (1.0 + 1e-12));
    EXPECT_GT(peak, 0.95 * v.fcc);
    if (c.ke == 0.0) {
      EXPECT_TRUE(Contains(run.report, Line("f'cc", 4000.0, "psi")));
      EXPECT_TRUE(Contains(run.report, Line("Epsilon cc", 0.002)));
    }
  }
}

// Bars so close that Mander's ratio passes 1 (a clear spacing below 0, here
// two 0.5 in bars in 0.8 in) or a core so full of bars that the spacing
// factor over (1 - rho_cc) passes 1 are confined fully, never more: ke 1.
TEST(ConfinementRuns, ShaftConfinesAtMostFully) {
  struct Case {
    const char* what;
    int bars;
    double spacing;
  };
  const Case cases[] = {
      {"spiral at 0.6 in: (1 - 0.05 / ds) / (1 - rho_cc) > 1", 1, 0.6},
      {"two spirals at 0.8 in: clear spacing below 0", 2, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    const auto run = test::Run_Input(*mp, Transverse(Example(), 1, c.bars, c.spacing));
    Expect_Normal_End(run);
    Expect_Confinement_Block(run.report, Values(4.0, 60.0, 4.0 * 0.2 * c.bars / (kDs * c.spacing), 1.0));
    Expect_Only_Numbers(run);
  }
}

// Mander's f'cc rises with the confining stress f'l only up to f'l = 2.395 f'c,
// where it reaches 4.04 f'c; past it the formula turns down, and from about
// 7.8 f'c on it gave less than f'c. A spiral of 5 in^2 at 0.6 in (rho_s =
// 1.093, f'l = 32.8 ksi = 8.2 f'c) once printed f'cc = 2.7 ksi; now its f'l is
// held where f'cc is greatest, and one of 2 in^2 (f'l = 3.3 f'c) too. A spiral
// of 0.2 in^2 at 6 in (f'l 0.03 f'c) is the formula's own.
TEST(ConfinementRuns, MoreConfiningSteelNeverWeakensTheConcrete) {
  const double kGreatestRatio = ((2.254 * 7.94 / 4.0) * (2.254 * 7.94 / 4.0) - 1.0) / 7.94;
  ASSERT_NEAR(kGreatestRatio, 2.3953, 1e-4);
  ASSERT_NEAR(2.254 * std::sqrt(1.0 + 7.94 * kGreatestRatio) - 1.254 - 2.0 * kGreatestRatio, 4.0403, 1e-4);
  const struct {
    const char* area;
    double spacing;
  } cases[] = {{"5.0", 0.6}, {"2.0", 0.6}, {"0.2", 6.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.area) + " in^2 at " + std::to_string(c.spacing) + " in");
    const std::string input = Replaced(Transverse(Example(), 1, 1, c.spacing), "60000.0\n0.5\n0.2\n",
                                       "60000.0\n0.5\n" + std::string(c.area) + "\n");
    auto mp = Make_Model();
    const auto run = test::Run_Input(*mp, input);
    Expect_Normal_End(run);
    Expect_Only_Numbers(run);
    const double rho_s = 4.0 * std::stod(c.area) / (kDs * c.spacing);
    const double ke = c.spacing == 6.0 ? (1.0 - (6.0 - 0.5) / 2.0 / kDs) / (1.0 - kRhoCC) : 1.0;
    Confined v = Values(4.0, 60.0, rho_s, ke);
    if (v.fl > kGreatestRatio * 4.0) {
      v = Values(4.0, 60.0, rho_s, ke * kGreatestRatio * 4.0 / v.fl);
      v.ke = ke;
      EXPECT_NEAR(v.fcc, 4.0403 * 4.0, 1e-3);
    }
    EXPECT_GE(v.fcc, 4.0);
    Expect_Confinement_Block(run.report, v);
    EXPECT_LE(Largest_Confined_Stress(*mp), v.fcc * (1.0 + 1e-12));
  }
}

// A rectangular core 20.5 in wide and 56.5 in deep (24 x 60 in, 2 in cover,
// 0.5 in ties, two legs each way): ties at 60 in reach across the depth but
// not the width, at 200 in across neither (the two negative factors once made a
// positive ke); at 30 in across both.
TEST(ConfinementRuns, RectangleTakesKeZeroWhereOneFactorFallsBelowZero) {
  const std::string rectangle =
      "SECTIONS\n1\n1\n0\n40.0\n0.0\n60.0\n24.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
      "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
      "Rebar in Rectangular Layout\n60000.0\n29000000.0\n8\n1\n3\n3\n8\n1.0\n0.79\n2.0\n0.0\n"
      "Confined Section\n2\n4\n1\n2\n2\n60000.0\n0.5\n0.2\nSPACING\nNo strain hardening\n";
  const std::string example = Example();
  const std::string head = example.substr(0, example.find("SECTIONS\n"));
  const std::string tail = example.substr(example.find("Do not Compute ElastoPlastic"));
  const double bc = 20.5, dc = 56.5, legs = 2.0 / 3.0, ratio = 8.0 * 0.79 / (bc * dc);
  auto within = [&](double s) {
    const double h = (s - 0.5) / 2.0;
    return legs * (1.0 - h / bc) * (1.0 - h / dc) / (1.0 - ratio);
  };
  const struct {
    double spacing, ke;
  } cases[] = {{30.0, within(30.0)}, {60.0, 0.0}, {200.0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing);
    auto mp = Make_Model();
    const auto run = test::Run_Input(
        *mp, head + Replaced(rectangle, "SPACING", std::to_string(c.spacing)) + tail);
    Expect_Normal_End(run);
    Expect_Confinement_Block(run.report, Values(4.0, 60.0, 0.2 * (2.0 / bc + 2.0 / dc) / c.spacing, c.ke));
    Expect_Only_Numbers(run);
    EXPECT_LE(Largest_Confined_Stress(*mp), mp->ConfinedStrength * (1.0 + 1e-12));
  }
}

// A 23.6 in shaft with eighteen bars of 16.3 in^2 (293.4 in^2) in a core of
// diameter 23.6 - 6 + 0.5 = 18.1 in (257.3 in^2) cannot be built: input error
// 92 naming both areas, no analysis (it once printed ke = -5.785154 and the
// other confined values as Not-a-Number, then ended normally). Bars just
// inside the core's area are analysed.
TEST(ConfinementRuns, BarsReachingTheCoreAreaAreAnInputError) {
  const std::string shaft = Replaced(Replaced(Example(), "0.0\n36.0\n4000.0", "0.0\n23.6\n4000.0"),
                                     "12\n1\n10\n1.27\n1.27\n", "18\n1\n10\n1.27\nAREA\n");
  {
    auto mp = Make_Model();
    const auto run = test::Run_Input(*mp, Replaced(shaft, "AREA", "16.3"));
    test::Expect_Input_Error_92_Lines(
        run, {"Problem:  The longitudinal bars of pile section 1 have a total area of 2.9340E+02 in2, not "
              "less than the area of its confined core,",
              "          2.5730E+02 in2 inside the centre line of the transverse bars: no concrete is left "
              "to confine.",
              "Solution: Correct the bar areas, the cover or the section's dimensions, or enter the section as "
              "unconfined."});
    Expect_Only_Numbers(run);
    EXPECT_FALSE(Contains(run.report, "\nke "));
  }
  // 18 x 14.29 = 257.22 in^2, just under the core's 257.30.
  auto mp = Make_Model();
  const auto run = test::Run_Input(*mp, Replaced(shaft, "AREA", "14.29"));
  Expect_Normal_End(run);
  EXPECT_TRUE(Contains(run.report, Line("ke", 1.0)));
  Expect_Only_Numbers(run);
}

// The confined curve peaks at f'cc only while its secant modulus there,
// f'cc / eps_cc, stays below the concrete's initial modulus Ec = 57000 sqrt(f'c)
// psi; at Ec its exponent r = Ec / (Ec - f'cc / eps_cc) is infinite, beyond it
// negative, and the curve gave no stress up to some strain and stresses far
// above f'cc beyond it (20 ksi with the 6 in spiral: r = -14.42 and 65 ksi in
// a core of f'cc 20.8 ksi). Unconfined (ke 0, f'cc = f'c, eps_cc = 0.002) the
// secant modulus 500 f'c reaches Ec at 12,996 psi; the 6 in spiral keeps
// 14 ksi within reach and not 20 ksi. Out of reach is input error 92 with the
// values against each other, within reach the curve is the formulas' (r from
// the hand values) and its stress never passes f'cc.
TEST(ConfinementRuns, ConfinedCurveNeedsSecantModulusBelowEc) {
  struct Case {
    const char* fc;
    double spacing;
    double r;                        // by hand, within reach
    std::vector<std::string> error;  // out of reach
  };
  auto refused = [](const std::string& fc, const std::string& fcc, const std::string& eps_cc,
                    const std::string& secant, const std::string& ec) {
    return std::vector<std::string>{
        "Problem:  The confined concrete of pile section 1 (f'c = " + fc +
            " psi) reaches its confined strength",
        "          f'cc = " + fcc + " psi at a peak strain of " + eps_cc +
            ": a secant modulus f'cc / eps_cc of " + secant + " psi,",
        "          not below the initial modulus Ec = " + ec +
            " psi. The confined concrete model needs a secant modulus",
        "          at the peak below the initial modulus.",
        "Solution: Enter the section as unconfined, or lower f'c or confine it more (closer or heavier "
        "transverse steel)."};
  };
  // Ec = 57000 sqrt(f'c): 6.4990E+06 psi at 13 ksi, 6.7443E+06 at 14 ksi, 8.0610E+06 at 20 ksi.
  const Case cases[] = {
      // 57 sqrt(12990) / (57 sqrt(12990) - 6495): near its infinity, still a curve.
      {"12990.0", 70.0, 4331.4999, {}},
      {"13000.0", 70.0, 0, refused("1.3000E+04", "1.3000E+04", "2.0000E-03", "6.5000E+06", "6.4990E+06")},
      {"14000.0", 70.0, 0, refused("1.4000E+04", "1.4000E+04", "2.0000E-03", "7.0000E+06", "6.7443E+06")},
      {"20000.0", 70.0, 0, refused("2.0000E+04", "2.0000E+04", "2.0000E-03", "1.0000E+07", "8.0610E+06")},
      // f'l = 121.86 psi: f'cc = 14.8285 ksi at eps_cc = 0.0025918.
      {"14000.0", 6.0, 6.592446, {}},
      // f'cc = 20 (2.254 sqrt(1 + 7.94 x 0.121865 / 20) - 1.254 - 2 x 0.121865 / 20) = 20.834 ksi,
      // eps_cc = 0.002 (1 + 5 (20.834 / 20 - 1)) = 0.0024169.
      {"20000.0", 6.0, 0, refused("2.0000E+04", "2.0834E+04", "2.4169E-03", "8.6199E+06", "8.0610E+06")},
  };
  const double a6 = 1.0 - (6.0 - 0.5) / 2.0 / kDs;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fc) + " psi, spiral at " + std::to_string(c.spacing) + " in");
    const std::string input = Replaced(Transverse(Example(), 1, 1, c.spacing), "0.0\n36.0\n4000.0",
                                       "0.0\n36.0\n" + std::string(c.fc));
    auto mp = Make_Model();
    const auto run = test::Run_Input(*mp, input);
    Expect_Only_Numbers(run);
    if (!c.error.empty()) {
      test::Expect_Input_Error_92_Lines(run, c.error);
      EXPECT_FALSE(Contains(run.report, "\nke ")) << "no confined value is printed";
      continue;
    }
    Expect_Normal_End(run);
    const double ke = c.spacing == 6.0 ? a6 / (1.0 - kRhoCC) : 0.0;
    const Confined v = Values(std::stod(c.fc) / 1000.0, 60.0, 4.0 * 0.2 / (kDs * c.spacing), ke);
    Expect_Confinement_Block(run.report, v);
    EXPECT_NEAR(v.r, c.r, 1e-6 * c.r);
    EXPECT_NEAR(mp->ConfinedCurveExponent, v.r, 1e-9 * v.r);
    EXPECT_LE(Largest_Confined_Stress(*mp), v.fcc * (1.0 + 1e-12));
  }
}

// The same limit in SI units (f'c in kPa, Ec = 393001.165710576 sqrt(0.145037738
// f'c) kPa): the 1.2 m shaft of 90 MPa concrete is refused with a spiral that
// confines nothing (5 m apart; Ec 4.4901E+07 kPa against 500 f'c) and runs with
// the spiral at 150 mm.
TEST(ConfinementRuns, ConfinedCurveLimitInSIUnits) {
  const std::string shaft = Replaced(Read_File(test::Example_Path("sand_shaft_si.inp")), "1200.0\n28000.0",
                                     "1200.0\n90000.0");
  auto confined = [&](const std::string& spacing) {
    return Replaced(shaft, "Unconfined Section\n",
                    "Confined Section\n1\n4\n1\n420000.0\n12.7\n129.0\n" + spacing +
                        "\nNo strain hardening\n");
  };
  {
    auto mp = Make_Model();
    const auto run = test::Run_Input(*mp, confined("5000.0"));
    test::Expect_Input_Error_92_Lines(
        run, {"Problem:  The confined concrete of pile section 1 (f'c = 9.0000E+04 kPa) reaches its "
              "confined strength",
              "          f'cc = 9.0000E+04 kPa at a peak strain of 2.0000E-03: a secant modulus f'cc / "
              "eps_cc of 4.5000E+07 kPa,",
              "          not below the initial modulus Ec = 4.4901E+07 kPa. The confined concrete model "
              "needs a secant modulus"});
    Expect_Only_Numbers(run);
  }
  // Core ds = 1200 - 2 x 75 + 12.7 mm; twenty bars of 510 mm2.
  const double ds = 1062.7, a = 1.0 - (150.0 - 12.7) / 2.0 / ds;
  const double ke = a / (1.0 - 20.0 * 510.0 / (kPi / 4.0 * ds * ds));
  const Confined v = Values(90000.0, 420000.0, 4.0 * 129.0 / (ds * 150.0), ke,
                            393001.165710576 * std::sqrt(0.145037738 * 90000.0));
  auto mp = Make_Model();
  const auto run = test::Run_Input(*mp, confined("150.0"));
  Expect_Normal_End(run);
  Expect_Only_Numbers(run);
  EXPECT_TRUE(Contains(run.report, Line("ke", v.ke))) << Line("ke", v.ke);
  EXPECT_TRUE(Contains(run.report, Line("Epsilon cc", v.eps_cc))) << Line("Epsilon cc", v.eps_cc);
  EXPECT_TRUE(Contains(run.report, Line("r", v.r))) << Line("r", v.r);
  EXPECT_GT(v.r, 1.0);
  EXPECT_NEAR(mp->ConfinedCurveExponent, v.r, 1e-9 * v.r);
  EXPECT_LE(Largest_Confined_Stress(*mp), v.fcc * (1.0 + 1e-12));
}

}  // namespace
}  // namespace tarvo
