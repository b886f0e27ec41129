// Piedmont residual soil: the initial modulus of each field test, curve points
// worked by hand (N60 = 10, b = 24 in: E_si = 220 psi/in, linear to 0.024 in with
// slope 5,280 lb/in per in, flat at 0.00811202840151955 * 576 * 220 lb/in from
// 0.9 in), the modulus rules, the printed block and a US/SI twin.
#include "08_soil/compute_py_curve_piedmont_residual.h"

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
constexpr double kUnitTwin = 1e-9;  // relative, US and SI runs (exact conversion factors)
constexpr double kMeeting = 4e-4;   // the logarithmic branch meets the plateau to 0.04 %

constexpr double kDepth = 120.0;
constexpr double kB = 24.0;
constexpr double kEsi = 220.0;
// The plateau load comes to 0.00811202840151955 * 576 * 220 = 1,027.96 lb/in. It grows with the
// square of kB, while the initial slope kEsi * kB grows linearly.
const double kPu = 0.00811202840151955 * kB * kB * kEsi;

// The same top and bottom values go into all four field-test arrays, so i_FieldTestType alone
// decides which reading counts. Equal top and bottom values make the modulus independent of depth.
// The caller owns the returned model, and references taken from it last only as long as that
// pointer.
std::unique_ptr<Model> Piedmont(int test_type = 1, double top = 10.0, double bottom = 10.0,
                                int units = i_Units_USCS, double b = kB, double length = 1200.0) {
  auto mp = test::One_Layer_Model(units, test::kPiedmont, b, length);
  Model& m = *mp;
  m.i_FieldTestType[1] = test_type;
  m.i_FieldTestType[2] = test_type;
  Set_Layer_Values(m.SPTBlowcount, 1, top, bottom);
  Set_Layer_Values(m.ConeTipResistance, 1, top, bottom);
  Set_Layer_Values(m.DilatometerModulus, 1, top, bottom);
  Set_Layer_Values(m.PressuremeterModulus, 1, top, bottom);
  return mp;
}

// Yields the secant modulus p / y. At y = 0 that ratio does not exist, and the tests expect the
// initial slope of the curve instead.
double Modulus(Model& m, double y, double depth = kDepth) {
  return test::clay::Modulus_At(m, Compute_PY_Curve_Piedmont_Residual, y, depth);
}

// Load in lb/in for a positive deflection u in inches; callers divide by u to get a modulus. For u
// = 0.3 the bracket is 1 - 0.216247 * ln(12.5) = 0.453819, so p = 718.85 lb/in and p / u =
// 2,396.2.
double Log_Branch(double u) {
  return kEsi * kB * u * (1.0 - 0.21624703162973105 * std::log(1000.0 * u / kB));
}

TEST(PiedmontResidual, CurveBranches) {
  auto mp = Piedmont();
  Model& m = *mp;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 5280.0);
  EXPECT_DOUBLE_EQ(Modulus(m, 0.01), 5280.0);
  Expect_Relative(Modulus(m, 0.024), 5280.0, kRoundOff, "the logarithm starts at 1");
  Expect_Relative(Modulus(m, -0.3), Log_Branch(0.3) / 0.3, kRoundOff, "logarithmic branch");
  // With y = 1.0 in the secant p / y is numerically the load itself, so it can be compared with
  // kPu directly.
  Expect_Relative(Modulus(m, 1.0), kPu, kRoundOff, "plateau");
  // Compares the two expected formulas with each other and does not run the routine: 1,027.61
  // against 1,027.96 lb/in is a gap of 0.034 %, just inside kMeeting.
  Expect_Relative(Log_Branch(0.9), kPu, kMeeting, "the branches meet at 0.0375 b");
}

TEST(PiedmontResidual, FieldTests) {
  struct Case {
    int type;
    double value, Esi;
  };
  // Esi over the field value is 22 per blow for type 1, 0.076 for type 3 and 0.235 for type 4.
  // Each row is multiplied by kB before the comparison, so 220 becomes 5,280.
  const Case cases[] = {{1, 10.0, 220.0},
                        {2, 100.0, 81.3581360593824},
                        {3, 1000.0, 76.0},
                        {4, 1000.0, 235.0},
                        {5, 1000.0, 0.0}};  // an unknown test gives no resistance
  for (const auto& c : cases) {
    auto mp = Piedmont(c.type, c.value, c.value);
    Expect_Relative(Modulus(*mp, 0.0), c.Esi * kB, kRoundOff, "test " + std::to_string(c.type));
  }
  // A field value that grows with depth: 10 at the top, 30 at 100 ft, 20 at 50 ft.
  auto mp = Piedmont(1, 10.0, 30.0);
  // Halfway down, 10 + (30 - 10) * 600 / 1200 = 20 blows, which at 22 per blow gives 440 and a
  // modulus of 10,560.
  Expect_Relative(Modulus(*mp, 0.0, 600.0), 440.0 * kB, kRoundOff, "linear in depth");
}

TEST(PiedmontResidual, MultipliersAndSoilMovement) {
  auto mp = Piedmont();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 1200.0;
  // Equal multipliers at both modifier depths keep them constant along the pile, so the node depth
  // does not enter the expected values.
  m.PMultiplier[1] = m.PMultiplier[2] = 0.5;
  m.YMultiplier[1] = m.YMultiplier[2] = 2.0;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 5280.0 / 2.0) << "at rest: K / ym, no p-multiplier";
  // Here y / ym = 0.01 in is still on the linear part: p = 52.8, halved to 26.4 lb/in, and 26.4 /
  // 0.02 = 1,320.
  EXPECT_DOUBLE_EQ(Modulus(m, 0.02), 0.5 * 5280.0 / 2.0) << "pm p(y / ym) / y";

  auto sp = Piedmont();
  Model& s = *sp;
  s.b_SoilMoveAll = true;
  s.SoilMoveNode[1] = 0.1;
  // An arbitrary marker value: if the routine wrote a soil-movement load for this node, the exact
  // comparison below would fail.
  s.PLoadNode[1] = 12345.0;
  // The curve is entered with 0.4 - 0.1 = 0.3 in, and the load is divided by that same relative
  // deflection, not by 0.4.
  Expect_Relative(Modulus(s, 0.4), Log_Branch(0.3) / 0.3, kRoundOff, "relative deflection");
  EXPECT_EQ(s.PLoadNode[1], 12345.0) << "no soil-movement load";
}

TEST(PiedmontResidual, PrintedBlock) {
  auto mp = Piedmont();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Piedmont_Residual, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using the Piedmont Residual Soil Criteria\n\n" +
      Label_Line("Soil Layer Number", "         1") +
      Label_Line("Depth of top of Layer 1 below pile head", "       0.000 ft") +
      Label_Line("Depth of p-y curve below pile head", "      10.000 ft") +
      Label_Line("Depth of p-y curve below ground surface", "      10.000 ft") +
      Label_Line("Pile diameter", "      24.000 in") +
      Label_Line("Type of Field Test", "Standard Penetration Test") +
      Label_Line("SPT  N60-value", "      10.000 blows/ft") +
      Label_Line("Initial p-y Modulus from Field Tests", "     220.000 psi/in") +
      Label_Line("p-multiplier", "     1.00000") + Label_Line("y-multiplier", "     1.00000") +
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto plot = test::clay::Lines(sinks.plot());
  // One heading line plus 17 points. The assertion stops the test before the indexing below could
  // run past the end.
  ASSERT_EQ(plot.size(), 18u);
  // Points 2 to 16 divide the logarithmic branch into 14 equal steps of 0.06257 in; point 17 lies
  // at 1.05 * 0.9 = 0.945 in on the plateau.
  const double step = (0.9 - 0.024) / 14.0;
  // Entry 0 in both arrays is a filler, since index 0 of the plot lines is the heading; the loop
  // therefore starts at k = 1.
  const double y[] = {0.0, 0.0, 0.024, 0.024 + step, 0.024 + 7 * step, 0.9, 0.945};
  const int points[] = {0, 1, 2, 3, 9, 16, 17};
  for (int k = 1; k <= 6; ++k) {
    const auto v = test::clay::Numbers(plot[points[k]], 2);
    EXPECT_NEAR(v[0], y[k], 1e-7) << "point " << points[k];
  }
  EXPECT_NEAR(test::clay::Numbers(plot[17], 2)[1], kPu, 1e-4);
  EXPECT_NEAR(test::clay::Numbers(plot[3], 2)[1], Log_Branch(0.024 + step), 1e-4);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for Piedmont residual soil");
}

TEST(PiedmontResidual, TestLinesOfTheOtherFieldTests) {
  struct Case {
    int type;
    std::string test, value;
  };
  const Case cases[] = {
      {2, "Cone Penetration Test", Label_Line("CPT qc", "     100.000 psi")},
      {3, "Dilatometer Test", Label_Line("DMT Edmt", "     100.000 psi")},
      {4, "Pressuremeter Test", Label_Line("DMT Epmt", "     100.000 psi")},
  };
  for (const auto& c : cases) {
    // All four arrays hold 100, so the printed value cannot tell the tests apart; the caption and
    // the unit are what identify the chosen one.
    auto mp = Piedmont(c.type, 100.0, 100.0);
    test::CapturedSinks sinks(*mp);
    test::clay::Print_At(*mp, Compute_PY_Curve_Piedmont_Residual, kDepth);
    const std::string report = sinks.report();
    EXPECT_TRUE(test::Contains(report, Label_Line("Type of Field Test", c.test))) << c.type;
    EXPECT_TRUE(test::Contains(report, c.value)) << c.type;
  }
  // A type outside 1 to 4 must leave the field-test line out of the block altogether.
  auto mp = Piedmont(7);
  test::CapturedSinks sinks(*mp);
  test::clay::Print_At(*mp, Compute_PY_Curve_Piedmont_Residual, kDepth);
  EXPECT_FALSE(test::Contains(sinks.report(), "Type of Field Test"));
}

TEST(PiedmontResidual, SameCurveInUsAndSiUnits) {
  using test::clay::kKPaPerPsi;
  using test::clay::kMeterPerInch;
  for (int type = 1; type <= 4; ++type) {
    const double v = type == 1 ? 10.0 : 500.0;  // blows, or psi
    auto us = Piedmont(type, v, v);
    // Blow counts have no unit and pass unchanged; the other three readings are pressures and are
    // converted from psi to kPa.
    const double v_si = type == 1 ? v : v * kKPaPerPsi;
    auto si = Piedmont(type, v_si, v_si, i_Units_SI, kB * kMeterPerInch, 1200.0 * kMeterPerInch);
    // The deflections cover rest, the linear part, the logarithm and the plateau.
    for (double y : {0.0, 0.01, 0.3, 2.0}) {
      const double es_us = Modulus(*us, y);
      const double es_si = Modulus(*si, y * kMeterPerInch, kDepth * kMeterPerInch);
      Expect_Relative(es_si, es_us * kKPaPerPsi, kUnitTwin,
                      "test " + std::to_string(type) + ", y = " + std::to_string(y));
    }
  }
}

}  // namespace
}  // namespace tarvo
