// Liquefied sand: a 24 in (0.6096 m) pile, Pd = 3.81 ln(0.6096) + 5.6. At 5 ft
// in the first layer (z = 1.524 m) the curve does not reach the cap (p150 =
// 12.906 kN/m); at 20 ft (z = 6.096 m) it is capped at 15 Pd kN/m from
// yu = 1.1291 in. Values worked from the formulas independently of the code.
#include "08_soil/compute_py_curve_liquefied_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sand_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Expect_Relative;
using test::Lines;
using test::Numbers;
using test::Set_Layer_Values;

constexpr double kRoundOff = 1e-9;   // relative, values worked the same way by hand
constexpr double kUnitTwin = 1e-6;   // relative, US and SI runs of one problem
constexpr double kMeter = 0.0254;    // per inch
constexpr double kKPa = 6.894757293168;  // per psi (lb/in per in)

std::unique_ptr<Model> Liquefied(int units = i_Units_USCS, double gamma = 0.0361) {
  const double scale = units == i_Units_SI ? kMeter : 1.0;
  auto mp = test::One_Layer_Model(units, test::kLiqSand, 24.0 * scale, 1200.0 * scale);
  Set_Layer_Values(mp->EffUnitWeight, 1, gamma, gamma);
  return mp;
}

double Es(Model& m, double y, double x, int layer = 1) {
  return test::Sand_Modulus_At(m, Compute_PY_Curve_Liquefied_Sand, x, y, layer);
}

TEST(LiquefiedSand, CurveBelowAndAtTheCap) {
  const struct {
    double x, y, es;
    const char* why;
  } cases[] = {
      {60.0, 0.1, 0.9632157185200614, "stiffening power law"},
      {60.0, 1.0, 8.580553456833801, "power law"},
      {60.0, 5.0, 39.57229500926502, "below 150 mm the curve is not capped"},
      {60.0, 10.0, 27.372022423208158, "beyond 150 mm the curve stays at p150"},
      {240.0, 0.1, 144.23744993684926, "deep: power law"},
      {240.0, 5.0, 63.626430981843896, "deep: capped at 15 Pd kN/m"},
      {240.0, 0.0, 0.0, "no initial stiffness"},
      {240.0, -5.0, 63.626430981843896, "negative deflection"},
  };
  for (const auto& c : cases) {
    auto mp = Liquefied();
    Expect_Relative(Es(*mp, c.y, c.x), c.es, kRoundOff, c.why);
  }
}

TEST(LiquefiedSand, SiTwinLowerLayerCyclesAndSoilMovement) {
  auto us = Liquefied();
  auto si = Liquefied(i_Units_SI, 10.0);
  for (double y : {0.1, 1.0, 5.0, 10.0}) {
    Expect_Relative(Es(*si, y * kMeter, 60.0 * kMeter), Es(*us, y, 60.0) * kKPa, kUnitTwin,
                    "y = " + std::to_string(y));
  }
  // Below the first layer z is the vertical effective stress over 10 kN/m3:
  // with 10 kN/m3 (0.0368396 pci) throughout it is the physical depth again.
  auto lp = Liquefied(i_Units_USCS, 0.0368396);
  Model& l = *lp;
  l.XLayerBottom[1] = 120.0;
  l.XLayerPoint[2] = l.XUnitWeight[2] = 120.0;
  test::Add_Layer(l, test::kLiqSand, 120.0, 1200.0);
  Set_Layer_Values(l.EffUnitWeight, 2, 0.0368396, 0.0368396);
  Expect_Relative(Es(l, 5.0, 240.0, 2), 63.626430981843896, kUnitTwin, "normalized depth");

  auto cp = Liquefied();
  Model& c = *cp;
  c.NumCycles = 0.0;
  Es(c, 1.0, 60.0);
  EXPECT_EQ(c.NumCycles, 1.0);
  c.NumCycles = 5.0;
  Es(c, 1.0, 60.0);
  EXPECT_EQ(c.NumCycles, 5.0);

  auto sp = Liquefied();
  Model& s = *sp;
  s.b_SoilMoveAll = true;
  s.SoilMoveNode[1] = 1.0;
  s.b_UsePYModifiers = true;
  s.Num_PY_Modifiers = 2;
  s.XPYModifier[2] = 1200.0;
  s.PMultiplier[1] = s.PMultiplier[2] = 0.5;
  s.YMultiplier[1] = s.YMultiplier[2] = 2.0;
  // y - s = 2 in, y_r = 1 in: Es = pm p(1) / (ym 1).
  const double es = Es(s, 3.0, 60.0);
  Expect_Relative(es, 0.5 * 8.580553456833801 / 2.0, kRoundOff, "pm, ym and soil movement");
  Expect_Relative(s.PLoadNode[1], es, kRoundOff, "load term s Es");
  EXPECT_EQ(Es(s, 1.0, 60.0), 0.0) << "moving with the soil";
  EXPECT_EQ(s.PLoadNode[1], 0.0);
}

TEST(LiquefiedSand, PrintedCappedCurve) {
  auto mp = Liquefied();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Print_Curve_At(m, Compute_PY_Curve_Liquefied_Sand, 240.0);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using Liquefied Sand Criteria\n\n\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =       20.000 ft\n"
      "Depth of p-y curve below ground surface                =       20.000 ft\n"
      "Pile diameter                                          =       24.000 in\n"
      "Pile diameter in meters                                =        0.610 m\n"
      "Average effective unit weight                          =       62.381 pcf  \n"
      "A                                                      =      0.04224\n"
      "B                                                      =      3.47352\n"
      "C                                                      =      1.27623\n"
      "Pd                                                     =      3.71423\n"
      "Upper limit on P                                       =      318.132 lb/in\n"
      "Yu                                                     =      1.12910 in \n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n"
      "NOTE: The normalized depth of the p-y curve is deeper than the depth of \n"
      "6.0 meters recommended by Rollins, et al. (2005)\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto rows = Lines(report.substr(block.size()));
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[17], "");
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1");
  // Fifteen equal steps to yu, then 1.05 yu; p at yu and beyond is pu.
  const double yu = 1.1290996422104358, pu = 318.1321549092195;
  for (int i : {2, 16, 17}) {
    const double y = i == 17 ? 1.05 * yu : (i - 1) * yu / 15.0;
    const auto v = Numbers(plot[i], 2);
    EXPECT_NEAR(v[0], y, 1e-7 * y) << i;
    if (i >= 16) {
      EXPECT_NEAR(v[1], pu, 1e-7 * pu) << i;
    }
    EXPECT_EQ(plot[i].substr(119),
              "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for liquefied sand");
  }
  // Not capped: the fixed grid ending at 157.5 mm, in inches.
  auto up = Liquefied();
  test::CapturedSinks usinks(*up);
  test::Print_Curve_At(*up, Compute_PY_Curve_Liquefied_Sand, 60.0);
  const auto uplot = Lines(usinks.plot());
  ASSERT_EQ(uplot.size(), 18u);
  EXPECT_NEAR(Numbers(uplot[6], 2)[0], 1.0, 1e-9);
  EXPECT_NEAR(Numbers(uplot[17], 2)[0], 157.5 / 25.4, 1e-7);
  EXPECT_NEAR(Numbers(uplot[17], 2)[1], 273.7202242320816, 1e-5);
}

}  // namespace
}  // namespace tarvo
