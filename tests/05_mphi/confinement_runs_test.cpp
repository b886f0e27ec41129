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
Confined Values(double fc, double fyh, double rho_s, double ke) {
  Confined v{rho_s, ke, 0.5 * fyh * rho_s * ke, 0, 0, 0, 0};
  v.fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * v.fl / fc) - 1.254 - 2.0 * v.fl / fc);
  v.eps_cc = 0.002 * (1.0 + 5.0 * (v.fcc / fc - 1.0));
  v.eps_cu = 0.004 + 1.4 * rho_s * fyh * 0.09 / v.fcc;
  const double ec = 57.0 * std::sqrt(1000.0 * fc);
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

}  // namespace
}  // namespace tarvo
