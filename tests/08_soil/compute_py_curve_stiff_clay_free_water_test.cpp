// Stiff clay with free water: the A_s and A_c coefficients, curve points worked
// by hand (b = 24 in, c = 10 psi, gamma' = 0.03 pci at 4 ft: z = 2,
// A_s = 0.5669996, A_c = 0.3, p_ct = 29.02 * 48 + 480 = 1872.96 lb/in,
// p_cd = 2640 lb/in, default e50 = 0.007 so y50 = 0.168 in, default k = 500 pci
// static and 200 pci cyclic), the subgrade modulus rules, the average cohesion
// below the first layer, the errors, warnings and the printed blocks.
#include "08_soil/compute_py_curve_stiff_clay_free_water.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "08_soil/fn_ac_stiff_clay_free_water.h"
#include "08_soil/fn_as_stiff_clay_free_water.h"
#include "clay_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::clay::Expect_Relative;
using test::clay::Label_Line;
using test::Set_Layer_Values;

constexpr double kRoundOff = 1e-9;    // relative, for values computed the same way by hand
constexpr double kCoefficient = 1e-12;  // the cubics evaluated in another order
constexpr double kContinuity = 1e-3;  // relative jump at a branch point: the constants 0.411
                                      // and 0.936 are rounded

constexpr double kDepth = 48.0;
// The cubic at z = 2: 0.2345 + 0.5917592 - 0.3144444 + 0.0551848.
constexpr double kAs = 0.5669996;
constexpr double kAc = 0.3;
// The smaller of p_ct and p_cd governs, and at this depth that is p_ct.
constexpr double kPc = 1872.96;
constexpr double kY50 = 0.168;

// Sets only cohesion and unit weight, so e50 and the subgrade modulus k come from the defaults.
// Tests that need another k write it into the model themselves.
std::unique_ptr<Model> Stiff_Clay(double c = 10.0) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kStfClyBW, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, c, c);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.03, 0.03);
  return mp;
}

// Runs the routine at one node and returns its secant modulus p / y, so expected loads are divided
// by the deflection.
double Modulus(Model& m, double y, double depth = kDepth) {
  return test::clay::Modulus_At(m, Compute_PY_Curve_Stiff_Clay_Free_Water, y, depth);
}

TEST(StiffClayFreeWater, Coefficients) {
  struct Case {
    double z, As, Ac;
  };
  // Without its cap the A_s cubic gives 0.6027 at z = 3.3, just over 0.6, so that row shows the
  // cap at work close to where it starts.
  const Case cases[] = {
      {0.0, 0.2345, 0.2},                                  // the ground surface
      {1.0, 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 0.2 + 0.153333 - 0.075 + 0.011667},
      {2.0, kAs, 0.3},                                     // A_c flat beyond z = 1.5
      {3.3, 0.6, 0.3},                                     // the cubic tops 0.6 before 3.3
      {5.0, 0.6, 0.3},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(fn_As_Stiff_Clay_Free_Water(c.z), c.As, kCoefficient) << "z = " << c.z;
    EXPECT_NEAR(fn_Ac_Stiff_Clay_Free_Water(c.z), c.Ac, kCoefficient) << "z = " << c.z;
  }
}

TEST(StiffClayFreeWater, StaticCurveBranchesAndInitialLine) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  // Branches of the static curve change at 1, 6 and 18 times this length, 0.095256 in, and the
  // points below are placed between those limits.
  const double a = kAs * kY50;
  struct Point {
    double u, p;
    const char* why;
  };
  // The lower of the initial line and the curve governs. At 0.001 in the line gives 24 lb/in and
  // the parabola about 72, so the line wins; at A_s y50 the line gives 2286 and the parabola 705,
  // so the curve does.
  const Point points[] = {
      {0.001, 500.0 * kDepth * 0.001, "the initial line k x u governs"},
      {a, 0.5 * kPc * std::sqrt(kAs), "parabola"},
      {3 * a, 0.5 * kPc * std::sqrt(3 * kAs) - 0.055 * kPc * std::pow(2.0, 1.25), "softening"},
      {12 * a, 0.5 * kPc * std::sqrt(6 * kAs) - 0.411 * kPc - 0.0625 * kPc * 6 * kAs, "straight drop"},
      {30 * a, (0.5 * std::sqrt(6 * kAs) - 0.411 - 0.75 * kAs) * kPc, "residual"},
  };
  for (const auto& pt : points) {
    Expect_Relative(Modulus(m, pt.u), pt.p / pt.u, kRoundOff, pt.why);
    // On flat ground the curve is symmetric, so the modulus is the same and positive for both
    // directions.
    Expect_Relative(Modulus(m, -pt.u), pt.p / pt.u, kRoundOff, pt.why);
  }
  for (double at : {a, 6 * a, 18 * a}) {
    // Both moduli are multiplied by the same deflection to compare loads. At 6 A_s y50 the
    // softening term reaches 0.055 * 5^1.25 = 0.4112 against the rounded 0.411, a relative jump of
    // about 0.0004, which kContinuity allows.
    const double below = Modulus(m, at * (1 - 1e-9)) * at;
    const double above = Modulus(m, at * (1 + 1e-9)) * at;
    Expect_Relative(above, below, kContinuity, "continuous at " + std::to_string(at / a) + " A_s y50");
  }
  // At rest the node takes the initial slope k x, without the multipliers.
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 500.0 * kDepth);
  // The initial slope is k times depth, so it vanishes at depth 0. This is a valid result and
  // raises no error, as the next check confirms.
  EXPECT_EQ(Modulus(m, 0.0, 0.0), 0.0) << "at the ground surface the initial slope is 0";
  EXPECT_EQ(m.i_Error_Code, 0);
}

TEST(StiffClayFreeWater, CyclicCurve) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_Cyclic = true;
  // The cyclic curve scales with this deflection, 0.3905 in: a rounded peak at 0.45 yp, a straight
  // drop from 0.6 yp, and a constant load from 1.8 yp on.
  const double yp = 4.1 * kAs * kY50;
  Expect_Relative(Modulus(m, 0.45 * yp), kAc * kPc / (0.45 * yp), kRoundOff, "the cap");
  // The distance from the peak is (0.45 - 0.3) / 0.45 = 1/3, which gives about 0.936 of the peak
  // load. The same distance on the other side is 0.6 yp, where the drop starts from the rounded
  // 0.936.
  Expect_Relative(Modulus(m, 0.3 * yp),
                  kAc * kPc * (1 - std::pow(1.0 / 3.0, 2.5)) / (0.3 * yp), kRoundOff, "rising");
  Expect_Relative(Modulus(m, 1.2 * yp),
                  (0.936 * kAc * kPc - 0.085 * kPc * 0.6 * yp / kY50) / (1.2 * yp), kRoundOff,
                  "linear drop");
  // 0.4182 is 0.085 * 1.2 * 4.1, the full drop between 0.6 and 1.8 yp. The load left is 81.8
  // lb/in, the pu of the cyclic printout.
  Expect_Relative(Modulus(m, 3 * yp), (0.936 * kAc - 0.4182 * kAs) * kPc / (3 * yp), kRoundOff,
                  "residual");
  for (double at : {0.6 * yp, 1.8 * yp}) {
    Expect_Relative(Modulus(m, at * (1 + 1e-9)) * at, Modulus(m, at * (1 - 1e-9)) * at, kContinuity,
                    "continuous");
  }
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 200.0 * kDepth) << "cyclic default k";
}

// A node at rest returns k times depth, so dividing out 48 in shows directly which k the routine
// used.
TEST(StiffClayFreeWater, SubgradeModulusOfTheLayer) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.SubgradeKTop[1] = 800.0;
  m.SubgradeKBottom[1] = 0.0;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 800.0 * kDepth);
  // The replacement is written into the model and outlives the call, so the next case has to set
  // both ends again.
  EXPECT_EQ(m.SubgradeKBottom[1], 800.0) << "the missing bottom value stays replaced";
  m.SubgradeKTop[1] = 100.0;
  m.SubgradeKBottom[1] = 1100.0;  // linear over the layer 0 .. 1200 in: 140 at 48 in
  // 100 + 1000 * 48 / 1200 = 140 pci.
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 140.0 * kDepth);
}

TEST(StiffClayFreeWater, WarningsAndZeroStrengthInputError14) {
  struct Case {
    double c;
    int code;
  };
  // One strength on the low side, 432 psf, and one on the high side, 8640 psf, each with its own
  // warning code.
  for (const Case& w : {Case{3.0, 3051}, Case{60.0, 3052}}) {
    auto mp = Stiff_Clay(w.c);
    Modulus(*mp, 0.1);
    EXPECT_EQ(mp->Warning_Count[w.code], 1) << w.c;
  }
  auto mp = Stiff_Clay(0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Place_Node(m, 1, 0.0, 0.1);
  test::Place_Node(m, 2, 12.0, 0.1);
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  Compute_PY_Curve_Stiff_Clay_Free_Water(m, 1);
  EXPECT_EQ(m.i_Error_Code, 114);
  const std::string block =
      "**** Input Data Error No. 14 ****\n\n"
      "An error was detected in the input data used to compute p-y curves in \n"
      "stiff clay with free water.\n\n"
      "Problem:  A zero was input for the cohesion of a stiff clay. \n\n"
      "Solution:  Check and compare the values of shear strength and revise the \n"
      "input so that the strength values are correct for the soil type specified.\n\n";
  // The report goes on after the block with further text, so only its start is compared, while the
  // message sink must hold the block and nothing else.
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
  EXPECT_EQ(sinks.messages(), block);
  EXPECT_TRUE(test::Contains(sinks.report(), "INP00014"));
}

TEST(StiffClayFreeWater, NotANumberStaticModulusOnlyEarnsAMessage) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 1200.0;
  m.PMultiplier[1] = m.PMultiplier[2] = 1.0;  // y-multiplier 0
  test::CapturedSinks sinks(m);
  // A not-a-number value is not equal even to itself, so it has to be tested with isnan. It is
  // stored for the node and the error code stays 0, unlike the soft clay routine, which stops with
  // an error.
  EXPECT_TRUE(std::isnan(Modulus(m, 0.1)));
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(sinks.messages(), "Not-a-Number error in stiff clay with water at line 502\n");
}

// Below the first layer the average cohesion runs over the entries of a call:
// c at the first, then the mean of the entry before and this one (the (-) curve
// of a depth follows its (+) curve, so it averages c with itself). Layer 2 runs
// from 10 to 100 ft with c from 10 to 20 psi: 11 psi at 19 ft, 12 psi at 28 ft.
TEST(StiffClayFreeWater, AverageCohesionBelowTheFirstLayer) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  // Layer 1 is cut back to 120 in, along with the ends of its property tables, before the second
  // layer is added. Otherwise the two layers would overlap.
  m.XLayerBottom[1] = 120.0;
  m.XLayerPoint[2] = m.XUnitWeight[2] = 120.0;
  test::Add_Layer(m, test::kStfClyBW, 120.0, 1200.0);
  Set_Layer_Values(m.UndrainedCohesion, 2, 10.0, 20.0);
  Set_Layer_Values(m.EffUnitWeight, 2, 0.03, 0.03);
  m.XEqTopBelowGround[2] = 120.0;
  m.GroundSlopeAngle = m.EffectiveSlopeAngle = 0.1;
  test::CapturedSinks sinks(m);
  test::Place_Output_Depth(m, 1, 228.0);
  test::Place_Output_Depth(m, 2, 336.0);
  m.CurFirstNode = 1;
  // Both depths must be in one call, since the average at the second one uses the cohesion kept
  // from the entry before it.
  m.CurLastNode = 2;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 2;
  Compute_PY_Curve_Stiff_Clay_Free_Water(m, 2);
  ASSERT_EQ(m.i_Error_Code, 0);
  std::vector<std::string> averages;
  for (const auto& line : test::clay::Lines(sinks.report())) {
    // rfind with position 0 tests whether the line starts with the text. The cut at 57 drops the
    // label and equal sign and leaves the value with its unit.
    if (line.rfind("Average cohesion", 0) == 0) averages.push_back(line.substr(57));
  }
  // Four entries in the order 19 ft (+), 19 ft (-), 28 ft (+), 28 ft (-): 11, 11, (11 + 12) / 2 =
  // 11.5 and 12 psi, times 144.
  const std::vector<std::string> expected = {"  1584.00000 psf ", "  1584.00000 psf ",
                                             "  1656.00000 psf ", "  1728.00000 psf "};
  EXPECT_EQ(averages, expected);
}

TEST(StiffClayFreeWater, PrintedStaticBlock) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Stiff_Clay_Free_Water, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using Static Criteria for Stiff Clay with Free Water\n\n" +
      Label_Line("Soil Layer Number", "           1") +
      Label_Line("Depth of top of Layer 1 below pile head", "       0.000 ft") +
      Label_Line("Depth of p-y curve below pile head", "       4.000 ft") +
      Label_Line("Depth of p-y curve below ground surface", "       4.000 ft") +
      Label_Line("Equivalent depth of p-y curve", "       4.000 ft") +
      Label_Line("Pile diameter", "      24.000 in") +
      Label_Line("Undrained cohesion at curve depth", "    1440.000 psf ") +
      Label_Line("Average cohesion between ground surface and depth", "  1440.00000 psf ") +
      Label_Line("Average Eff. Unit Weight", "      51.840 pcf  ") +
      Label_Line("Ground slope angle", "       0.000 degrees") +
      Label_Line("Pile batter angle", "       0.000 degrees") +
      Label_Line("Effective slope angle", "       0.000 degrees") +
      Label_Line("k", "     500.000 pci  ") + Label_Line("Epsilon50", "     0.00700") +
      Label_Line("y50", "       0.168 in ") + Label_Line("As", "     0.56700") +
      Label_Line("Ac (not used)", "     0.30000") + Label_Line("pct", "    1872.960 lb/in") +
      Label_Line("pcd", "    2640.000 lb/in") + Label_Line("pc", "    1872.960 lb/in") +
      Label_Line("pu", "     161.029 lb/in") + Label_Line("p-multiplier", "     1.00000") +
      Label_Line("y-multiplier", "     1.00000") +
      Label_Line("Sloping Ground Factor", "       1.000") +
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  // Stops the test on a mismatch, because the cut at block.size() below needs a report at least
  // that long.
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto rows = test::clay::Lines(report.substr(block.size()));
  ASSERT_GE(rows.size(), 17u);
  const double a = kAs * kY50;
  // Rows count from 0, so this is the second point, on the parabola at half of A_s y50: 0.04763 in
  // and about 498.6 lb/in.
  EXPECT_NEAR(test::clay::Numbers(rows[1], 2)[0], 0.5 * a, 0.5e-5);
  EXPECT_NEAR(test::clay::Numbers(rows[1], 2)[1], 0.5 * kPc * std::sqrt(0.5 * kAs), 0.5e-5);
  // The last point lies just past 18 A_s y50, so the printed curve includes the start of the
  // constant residual load.
  EXPECT_NEAR(test::clay::Numbers(rows[16], 2)[0], 19 * a, 0.5e-5);
  const auto plot = test::clay::Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[1].substr(119), "Line 8(1): y(in), p(lb/in), for static stiff clay w/free water");
}

TEST(StiffClayFreeWater, PrintedCyclicRowsAreNeverStretched) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_Cyclic = true;
  m.NumCycles = 20.0;
  // These two settings double the grid in the soft clay test. Here the cyclic curve must ignore
  // them, even with a deflection far beyond its last point.
  m.i_ExtendPYCurves = 1;
  m.YPYOutDepth[1] = 100.0;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Stiff_Clay_Free_Water, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "Cyclic Criteria for Stiff Clay with Free Water\n"));
  EXPECT_TRUE(test::Contains(report, Label_Line("c (at curve depth)", "    1440.000 psf ")));
  // The cyclic block prints A_s with three decimals where the static one has five, so the two
  // expected texts cannot be shared.
  EXPECT_TRUE(test::Contains(report, Label_Line("As", "       0.567")));
  EXPECT_TRUE(test::Contains(report, Label_Line("pu", "      81.812 lb/in")));
  EXPECT_TRUE(test::Contains(report, Label_Line("Number of Cycles of Loading", "         20. cycles")));
  const std::string heading = "---------------   ---------------\n";
  const auto rows = test::clay::Lines(report.substr(report.find(heading) + heading.size()));
  ASSERT_GE(rows.size(), 17u);
  // The row at the origin has four decimals but the same total width of 32 characters as the next
  // row.
  EXPECT_EQ(rows[0], "         0.0000           0.0000");
  const double yp = 4.1 * kAs * kY50;
  EXPECT_EQ(rows[1].size(), 32u);
  // The last point stays at 1.9 yp = 0.742 in, just past the end of the drop. The bound is ten
  // times tighter than for the static rows.
  EXPECT_NEAR(test::clay::Numbers(rows[16], 2)[0], 1.9 * yp, 0.5e-6);
  const auto plot = test::clay::Lines(sinks.plot());
  EXPECT_NEAR(test::clay::Numbers(plot[17], 1)[0], 1.9 * yp, 1e-7);
  EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for cyclic stiff clay w/free water");
}

}  // namespace
}  // namespace tarvo
