// Loess: curve points worked by hand (b = 24 in, qc = 500 psi at 10 ft:
// p_u0 = 204.5 psi, p_u = 4908 lb/in for one cycle, E_i = p_u / 0.117 in), the
// near-surface reduction of qc, the number of cycles and its limit (input error
// 70), the printed block and a US/SI twin.
#include "08_soil/compute_py_curve_loess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "clay_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Set_Layer_Values;
using test::clay::Expect_Relative;
using test::clay::Label_Line;

constexpr double kRoundOff = 1e-9;  // relative, for values computed the same way by hand
constexpr double kUnitTwin = 1e-9;  // relative, US and SI runs (0.0029718 m is 0.117 in exactly)

// Ten feet lies well below 2 b = 48 in, so qc enters unreduced here and the ultimate resistance is
// 204.5 psi times the 24 in width, or 4908 lb/in.
constexpr double kDepth = 120.0;
constexpr double kYref = 0.117;
constexpr double kPu = 4908.0;

std::unique_ptr<Model> Loess(double qc = 500.0, int units = i_Units_USCS, double b = 24.0,
                             double length = 1200.0) {
  auto mp = test::One_Layer_Model(units, test::kKSLoess, b, length);
  Set_Layer_Values(mp->ConeTipResistance, 1, qc, qc);
  return mp;
}

double Modulus(Model& m, double y, double depth = kDepth) {
  return test::clay::Modulus_At(m, Compute_PY_Curve_Loess, y, depth);
}

// The secant of the hyperbola with ultimate resistance pu at deflection u.
double Secant(double pu, double u) {
  // At u = 0 this is the initial slope, 4908 / 0.117 = 41,949 psi. At u = kYref the denominator is
  // 2 + 0.1 / e = 2.0368, which leaves about 20,600 psi. Pass the size of the deflection: a
  // negative u would make the exponential grow and the denominator shrink.
  return (pu / kYref) / ((1.0 + 0.1 * std::exp(-u / kYref)) * (u / kYref) + 1.0);
}

TEST(Loess, HyperbolicCurve) {
  auto mp = Loess();
  Model& m = *mp;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), kPu / kYref) << "the initial slope at rest";
  Expect_Relative(Modulus(m, kYref), kPu / kYref / (2.0 + 0.1 / std::exp(1.0)), kRoundOff, "y_ref");
  // The curve is symmetric: the modulus is asked for at a negative deflection and expected at the
  // positive one of the same size.
  Expect_Relative(Modulus(m, -50 * kYref), Secant(kPu, 50 * kYref), kRoundOff, "far out");
  // 1e4 in is about 85,470 times y_ref, where p falls short of p_u by roughly 1.2e-5 of its value,
  // inside the 1e-4 allowed.
  Expect_Relative(Modulus(m, 1e4) * 1e4, kPu, 1e-4, "tends to p_u");
}

TEST(Loess, NearSurfaceReductionAndCycles) {
  auto mp = Loess();
  Model& m = *mp;
  struct Case {
    double x_p, factor;
  };
  // Half of qc at the pile head, x/(2b) + 0.5 of it above 2 b = 48 in, qc from there down.
  for (const Case& c : {Case{0.0, 0.5}, Case{24.0, 1.0}, Case{47.999999, 1.5 - 1e-6 / 48.0},
                        Case{48.0, 1.0}, Case{60.0, 1.0}}) {
    // Both p_u and the initial slope are proportional to qc, so a depth factor scales the whole
    // curve. At the pile head the factor 0.5 gives 2454 lb/in; at 24 in it is 24 / 48 + 0.5 = 1,
    // the same as no reduction.
    Expect_Relative(Modulus(m, kYref, c.x_p), Secant(c.factor * kPu, kYref), kRoundOff,
                    "x_p = " + std::to_string(c.x_p));
  }
  // The divisor is 1 + 0.24 ln 10 = 1.5526, so p_u drops from 4908 to about 3161 lb/in while y_ref
  // stays the same.
  m.NumCycles = 10.0;
  Expect_Relative(Modulus(m, kYref), Secant(kPu / (1.0 + 0.24 * std::log(10.0)), kYref), kRoundOff,
                  "ten cycles");
  m.NumCycles = -10.0;  // the count's size is what matters
  Expect_Relative(Modulus(m, kYref), Secant(kPu / (1.0 + 0.24 * std::log(10.0)), kYref), kRoundOff,
                  "negative count");
  // This is about 0.0155 cycles. The full p_u is expected, so a count below one must not reach the
  // logarithm's divisor, which would vanish here.
  m.NumCycles = std::exp(-1.0 / 0.24);  // 1 + 0.24 ln N would be 0
  Expect_Relative(Modulus(m, kYref), Secant(kPu, kYref), kRoundOff, "a fraction of a cycle");
  // Only the error code matters here, so the modulus is dropped. The rejected count, 11, has its
  // own test below.
  m.NumCycles = 10.1;
  Modulus(m, kYref);
  EXPECT_EQ(m.i_Error_Code, 0) << "10.1 cycles still pass";
}

TEST(Loess, MultipliersWithoutSoilMovementLoad) {
  auto mp = Loess();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 1200.0;
  m.PMultiplier[1] = m.PMultiplier[2] = 0.5;
  m.YMultiplier[1] = m.YMultiplier[2] = 2.0;
  m.b_SoilMoveOne = true;
  m.SoilMoveNode[1] = 0.1;
  // An arbitrary marker: loess must leave the load term alone even with soil movement switched on,
  // which acts only through the relative deflection.
  m.PLoadNode[1] = 12345.0;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.1), 0.25 * kPu / kYref) << "pm E_i / ym at rest relative to the soil";
  // The relative deflection 2 y_ref is divided by ym = 2, so the curve is read at y_ref. Its
  // resistance is halved by pm and then divided by 2 y_ref, which gives 0.25 times the secant at
  // y_ref.
  Expect_Relative(Modulus(m, 0.1 + 2 * kYref), 0.25 * Secant(kPu, kYref), kRoundOff, "pm p / (ym y)");
  EXPECT_EQ(m.PLoadNode[1], 12345.0);
}

TEST(Loess, MoreThanTenCyclesIsInputError70EvenForAnEmptyRange) {
  auto mp = Loess();
  Model& m = *mp;
  m.NumCycles = 11.0;
  m.EsNode[1] = 42.0;
  test::CapturedSinks sinks(m);
  // First above last means there is no node to compute, so the error can only come from a check
  // made outside the loop over the nodes. The marker 42 in EsNode shows that no modulus was
  // written.
  m.CurFirstNode = 2;
  m.CurLastNode = 1;
  Compute_PY_Curve_Loess(m, 1);
  EXPECT_EQ(m.i_Error_Code, 170);
  EXPECT_EQ(m.EsNode[1], 42.0);
  const std::string block =
      "\n\n**** Input Data Error No. 70 ****\n\n"
      "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = "
      "        11.0\n"
      "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
      "loading. \n"
      "Solution: Revise the input data so that the number of cycles of loading is in the range of "
      "1 to 10.\n\n";
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
  EXPECT_TRUE(test::Contains(sinks.report(), "INP00070"));
  EXPECT_EQ(sinks.messages(), "");
}

TEST(Loess, PrintedBlock) {
  auto mp = Loess();
  Model& m = *mp;
  m.NumCycles = 2.0;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Loess, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  // The cycle count reduces p_u only: p_u0 is still printed as 204.5 psi. Ei follows the reduced
  // value, 4207.98 / 0.117 = 35,965.6 psi.
  const double pu = kPu / (1.0 + 0.24 * std::log(2.0));  // 4208.0 lb/in
  const std::string block =
      "\n\np-y Curve for Loess\n\n" + Label_Line("Soil Layer Number", "         1") +
      Label_Line("Depth of top of Layer 1 below pile head", "       0.000 ft") +
      Label_Line("Depth of p-y curve below pile head", "      10.000 ft") +
      Label_Line("Depth of p-y curve below ground surface", "      10.000 ft") +
      Label_Line("Pile diameter", "      24.000 in") +
      Label_Line("Cone tip resistance", "     500.000 psi ") +
      Label_Line("Initial Modulus, Ei", "   35965.642 psi ") +
      Label_Line("p_u0", "     204.500 psi ") + Label_Line("p_u", "    4207.980 lb/in") +
      Label_Line("Number of Cycles of Loading", "          2. cycles") +
      Label_Line("p-multiplier", "     1.00000") + Label_Line("y-multiplier", "     1.00000") +
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto plot = test::clay::Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  // The header takes plot[0], so plot[i] holds curve point i: the fifth lies at y_ref and the
  // seventeenth at 50 y_ref.
  EXPECT_NEAR(test::clay::Numbers(plot[5], 1)[0], kYref, 1e-9);
  EXPECT_NEAR(test::clay::Numbers(plot[5], 2)[1], Secant(pu, kYref) * kYref, 1e-4);
  EXPECT_NEAR(test::clay::Numbers(plot[17], 1)[0], 50 * kYref, 1e-7);
  EXPECT_EQ(plot[0].substr(119), "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for Loess");

  test::CapturedSinks near(m);
  // At 12 in the factor is 12 / 48 + 0.5 = 0.75, so 500 psi becomes 375 psi and the printed label
  // changes to the depth-adjusted one.
  test::clay::Print_At(m, Compute_PY_Curve_Loess, 12.0);
  EXPECT_TRUE(test::Contains(near.report(),
                             Label_Line("Depth Adj. Cone tip resistance", "     375.000 psi ")));
}

TEST(Loess, SameCurveInUsAndSiUnits) {
  using test::clay::kKPaPerPsi;
  using test::clay::kMeterPerInch;
  auto us = Loess();
  auto si = Loess(500.0 * kKPaPerPsi, i_Units_SI, 24.0 * kMeterPerInch, 1200.0 * kMeterPerInch);
  // The shallow depth runs the reduction of qc, whose 2 b limit must scale with the units too; the
  // deeper one uses qc as entered.
  for (double depth : {12.0, kDepth}) {
    for (double y : {0.0, 0.05, 0.117, 1.0, 6.0}) {
      const double es_us = Modulus(*us, y, depth);
      const double es_si = Modulus(*si, y * kMeterPerInch, depth * kMeterPerInch);
      // Es is a force per length squared, so it converts with the same factor as a pressure.
      Expect_Relative(es_si, es_us * kKPaPerPsi, kUnitTwin, "y = " + std::to_string(y));
    }
  }
}

}  // namespace
}  // namespace tarvo
