// Stiff clay without free water: curve points worked by hand (b = 24 in,
// c = 10 psi, gamma' = 0.03 pci at 4 ft: p_ct = (24 + 72) 10 + 0.03 * 48 * 24
// = 994.56 lb/in < p_cd = 2160 lb/in, default e50 = 0.007 so y50 = 0.42 in), the
// small-deflection modulus, the cyclic stretch, the number of cycles it writes,
// the errors and warnings, the printed block and a US/SI twin.
#include "08_soil/compute_py_curve_stiff_clay_no_free_water.h"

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
constexpr double kUnitTwin = 1e-6;  // relative, US and SI runs of one problem

constexpr double kDepth = 48.0;
constexpr double kPu = 994.56;
constexpr double kY50 = 0.42;
constexpr double kYs = 2e-5 * 24.0;  // small-deflection threshold

std::unique_ptr<Model> Stiff_Clay(double c = 10.0, int units = i_Units_USCS) {
  auto mp = test::One_Layer_Model(units, test::kStfClyAW, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, c, c);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.03, 0.03);
  return mp;
}

double Modulus(Model& m, double y, double depth = kDepth) {
  return test::clay::Modulus_At(m, Compute_PY_Curve_Stiff_Clay_No_Free_Water, y, depth);
}

double Static_P(double pu, double u) { return u <= 16 * kY50 ? 0.5 * pu * std::pow(u / kY50, 0.25) : pu; }

TEST(StiffClayNoFreeWater, StaticCurveAndSmallDeflectionModulus) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  for (double u : {kYs, kY50, 5 * kY50, 16 * kY50, 20 * kY50}) {
    Expect_Relative(Modulus(m, u), Static_P(kPu, u) / u, kRoundOff, "u = " + std::to_string(u));
  }
  EXPECT_DOUBLE_EQ(Static_P(kPu, 16 * kY50), kPu);
  // Below y_s the secant at y_s.
  const double K0 = Static_P(kPu, kYs) / kYs;
  Expect_Relative(Modulus(m, 0.0), K0, kRoundOff, "at rest");
  Expect_Relative(Modulus(m, 0.5 * kYs), K0, kRoundOff, "below y_s");
  // At the ground surface p_ct = 3 c b.
  Expect_Relative(Modulus(m, kY50, 0.0), 0.5 * 720.0 / kY50, kRoundOff, "ground surface");
  EXPECT_EQ(m.NumCycles, 1.0) << "a run without cycles leaves 1 behind";
}

TEST(StiffClayNoFreeWater, CyclicCurveIsStretchedByTheCycles) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_Cyclic = true;
  m.NumCycles = 1.0;
  for (double u : {kY50, 16 * kY50, 20 * kY50}) {
    Expect_Relative(Modulus(m, u), Static_P(kPu, u) / u, kRoundOff, "one cycle: the static curve");
  }
  m.NumCycles = 100.0;  // deflections divided by 2.2
  Expect_Relative(Modulus(m, 2.2 * kY50), 0.5 * kPu / (2.2 * kY50), kRoundOff, "stretched y50");
  Expect_Relative(Modulus(m, 35.2 * kY50), kPu / (35.2 * kY50), kRoundOff, "reaches pu at 35.2 y50");
  Expect_Relative(Modulus(m, 0.0), Static_P(kPu, kYs) / kYs, kRoundOff, "static K0 under cycles");
}

TEST(StiffClayNoFreeWater, MultipliersAndFirstIterationOnASlope) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 1200.0;
  m.PMultiplier[1] = m.PMultiplier[2] = 0.5;
  m.YMultiplier[1] = m.YMultiplier[2] = 2.0;
  Expect_Relative(Modulus(m, 2 * kY50), 0.5 * 0.5 * kPu / (2 * kY50), kRoundOff, "pm p / (ym y_r)");
  Expect_Relative(Modulus(m, 0.0), 0.25 * Static_P(kPu, kYs) / kYs, kRoundOff, "K0 holds pm / ym");

  // At rest on a slope the negative-direction factor: 1 / (1 - tan 0.2) for theta > 0.
  auto sp = Stiff_Clay();
  sp->GroundSlopeAngle = sp->EffectiveSlopeAngle = 0.2;
  const double pu = kPu / (1.0 - std::tan(0.2));
  Expect_Relative(Modulus(*sp, 0.0), Static_P(pu, kYs) / kYs, 1e-11, "first iteration");
  Expect_Relative(Modulus(*sp, kY50), 0.5 * kPu / (1.0 + std::tan(0.2)) / kY50, 1e-11,
                  "pushed down the slope");
}

TEST(StiffClayNoFreeWater, WarningsAndZeroStrengthInputError13) {
  struct Case {
    double c;
    int units, code;
  };
  for (const Case& w : {Case{3.0, i_Units_USCS, 3061}, Case{60.0, i_Units_USCS, 3062},
                        Case{20.0, i_Units_SI, 3063}, Case{400.0, i_Units_SI, 3064}}) {
    auto mp = Stiff_Clay(w.c, w.units);
    Modulus(*mp, 0.1);
    EXPECT_EQ(mp->Warning_Count[w.code], 1) << w.code;
  }
  auto mp = Stiff_Clay(0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Place_Node(m, 1, 0.0, 0.1);
  test::Place_Node(m, 2, 12.0, 0.1);
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  Compute_PY_Curve_Stiff_Clay_No_Free_Water(m, 1);
  EXPECT_EQ(m.i_Error_Code, 113);
  const std::string block =
      "**** Input Data Error No. 13 ****\n\n"
      "An error was detected in the input data.\n"
      "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
      "Solution: Please check the values of soil shear strength and revise the input data.\n\n";
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
  EXPECT_EQ(sinks.messages(), block);
}

// The printed equivalent depth is the physical depth where 9 c b governs.
TEST(StiffClayNoFreeWater, PrintedEquivalentDepth) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.XLayerBottom[1] = 120.0;
  m.XLayerPoint[2] = m.XUnitWeight[2] = 120.0;
  test::Add_Layer(m, test::kStfClyAW, 120.0, 1200.0);
  Set_Layer_Values(m.UndrainedCohesion, 2, 10.0, 10.0);
  Set_Layer_Values(m.EffUnitWeight, 2, 0.03, 0.03);
  m.XEqTopBelowGround[2] = 60.0;  // the layer acts 5 ft shallower
  const std::string label = "Equiv. depth of p-y curve below ground surface";
  struct Case {
    double depth;
    const char* printed;
  };
  // 12.5 ft: x = 7.5 ft, p_ct = 1234.8 < 2160; 50 ft: x = 45 ft, p_ct = 3808.8 > 2160.
  for (const Case& c : {Case{150.0, "       7.500 ft"}, Case{600.0, "      50.000 ft"}}) {
    test::CapturedSinks sinks(m);
    test::clay::Print_At(m, Compute_PY_Curve_Stiff_Clay_No_Free_Water, c.depth, 1, 2);
    EXPECT_TRUE(test::Contains(sinks.report(), Label_Line(label, c.printed))) << c.depth;
  }
}

TEST(StiffClayNoFreeWater, PrintedStaticBlock) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Stiff_Clay_No_Free_Water, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n\n" +
      Label_Line("Soil Layer Number", "           1") +
      Label_Line("Depth of p-y curve below pile head", "       4.000 ft") +
      Label_Line("Depth of p-y curve below ground surface", "       4.000 ft") +
      Label_Line("Depth of top of layer 1 below pile head", "       0.000 ft") +
      Label_Line("Equiv. depth of p-y curve below ground surface", "       4.000 ft") +
      Label_Line("Pile diameter", "      24.000 in") +
      Label_Line("Ground slope angle", "       0.000 degrees") +
      Label_Line("Pile batter angle", "       0.000 degrees") +
      Label_Line("Effective slope angle", "       0.000 degrees") +
      Label_Line("Undrained cohesion", "      10.000 psi ") +
      Label_Line("Undrained cohesion", "    1440.000 psf ") +
      Label_Line("Average effective unit weight", "     0.03000 pci  ") +
      Label_Line("Average effective unit weight", "      51.840 pcf  ") +
      Label_Line("Epsilon-50", "     0.00700") + Label_Line("Pct", "     994.560 lb/in") +
      Label_Line("Pcd", "    2160.000 lb/in") + Label_Line("Pu", "     994.560 lb/in") +
      Label_Line("y50", "     0.42000 in ") + Label_Line("p-multiplier", "     1.00000") +
      Label_Line("y-multiplier", "     1.00000") +
      Label_Line("Sloping Ground Factor", "       1.000") +
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  // Grid: y50 t^4 16 up to t = 1, then 20 y50.
  const auto plot = test::clay::Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_NEAR(test::clay::Numbers(plot[9], 1)[0], kY50 * std::pow(8.0 / 15.0, 4) * 16, 1e-7);
  EXPECT_NEAR(test::clay::Numbers(plot[16], 2)[1], kPu, 1e-4);
  EXPECT_NEAR(test::clay::Numbers(plot[17], 1)[0], 20 * kY50, 1e-6);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for stiff clay w/o water");
}

TEST(StiffClayNoFreeWater, PrintedCyclicGridAndCycles) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_Cyclic = true;
  m.NumCycles = 100.0;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Stiff_Clay_No_Free_Water, kDepth);
  EXPECT_TRUE(test::Contains(sinks.report(), "Cyclic Criteria for Stiff Clay without Free Water\n"));
  EXPECT_TRUE(test::Contains(sinks.report(),
                             Label_Line("Number of cycles of loading", "        100. cycles")));
  const auto plot = test::clay::Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_NEAR(test::clay::Numbers(plot[16], 1)[0], 35.2 * kY50, 1e-6);
  EXPECT_NEAR(test::clay::Numbers(plot[17], 1)[0], 44.0 * kY50, 1e-6);
}

TEST(StiffClayNoFreeWater, SameCurveInUsAndSiUnits) {
  using test::clay::kKPaPerPsi;
  using test::clay::kMeterPerInch;
  auto us = Stiff_Clay();
  auto si = test::One_Layer_Model(i_Units_SI, test::kStfClyAW, 24.0 * kMeterPerInch,
                                  1200.0 * kMeterPerInch);
  Set_Layer_Values(si->UndrainedCohesion, 1, 10.0 * kKPaPerPsi, 10.0 * kKPaPerPsi);
  Set_Layer_Values(si->EffUnitWeight, 1, 0.03 * test::clay::KN_Per_M3_Per_Pci(),
                   0.03 * test::clay::KN_Per_M3_Per_Pci());
  for (bool cyclic : {false, true}) {
    us->b_Cyclic = si->b_Cyclic = cyclic;
    us->NumCycles = si->NumCycles = 10.0;
    for (double y : {0.0, 1e-4, 0.1, 0.42, 3.0, 10.0, -20.0}) {
      const double es_us = Modulus(*us, y);
      const double es_si = Modulus(*si, y * kMeterPerInch, kDepth * kMeterPerInch);
      Expect_Relative(es_si, es_us * kKPaPerPsi, kUnitTwin, "y = " + std::to_string(y));
    }
  }
}

}  // namespace
}  // namespace tarvo
