// Stiff clay without free water with a subgrade modulus k: the curves of the
// criterion without k (b = 24 in, c = 10 psi, gamma' = 0.03 pci at 4 ft:
// pu = 994.56 lb/in, y50 = 0.42 in) cut off by the line k x u, the default k by
// strength and loading, the layer-table replacement, the number of cycles, the
// error block of its own and the printed block.
#include "08_soil/compute_py_curve_stiff_clay_no_free_water_k.h"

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
constexpr double kUnitTwin = 1e-6;  // relative, US and SI runs (the SI k table has 6 digits)

constexpr double kDepth = 48.0;
constexpr double kPu = 994.56;
constexpr double kY50 = 0.42;

std::unique_ptr<Model> Stiff_Clay(double c = 10.0) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kStfClyAK, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, c, c);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.03, 0.03);
  return mp;
}

double Modulus(Model& m, double y, double depth = kDepth) {
  return test::clay::Modulus_At(m, Compute_PY_Curve_Stiff_Clay_No_Free_Water_k, y, depth);
}

TEST(StiffClayWithK, InitialLineCutsTheStaticCurve) {
  auto mp = Stiff_Clay();  // no k: 500 pci for 1440 psf under static loading
  Model& m = *mp;
  const double E0 = 500.0 * kDepth;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), E0) << "at rest, without multipliers";
  EXPECT_DOUBLE_EQ(Modulus(m, 0.001), E0) << "the line below the curve";
  Expect_Relative(Modulus(m, kY50), 0.5 * kPu / kY50, kRoundOff, "the curve below the line");
  Expect_Relative(Modulus(m, 20 * kY50), kPu / (20 * kY50), kRoundOff, "beyond 16 y50");
  // At the ground surface the line is flat: 0 up to 16 y50, then pu = 3 c b.
  EXPECT_EQ(Modulus(m, 10 * kY50, 0.0), 0.0);
  Expect_Relative(Modulus(m, 17 * kY50, 0.0), 720.0 / (17 * kY50), kRoundOff, "jump to pu");
}

TEST(StiffClayWithK, CyclicCurveAndNumberOfCycles) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_Cyclic = true;  // default k 200 pci
  m.NumCycles = 100.0;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.001), 200.0 * kDepth);
  Expect_Relative(Modulus(m, 2.2 * kY50), 0.5 * kPu / (2.2 * kY50), kRoundOff, "stretched y50");
  Expect_Relative(Modulus(m, 40 * kY50), kPu / (40 * kY50), kRoundOff, "flat at pu");
  m.NumCycles = 0.0;
  Modulus(m, 0.1);
  EXPECT_EQ(m.NumCycles, 1.0);
  m.NumCycles = 0.5;  // only an exact 0 is replaced
  Modulus(m, 0.1);
  EXPECT_EQ(m.NumCycles, 0.5);
}

TEST(StiffClayWithK, SubgradeModulusOfTheLayer) {
  struct Case {
    double psf, k;
  };
  for (const Case& c : {Case{900, 250}, Case{1500, 500}, Case{3000, 1000}, Case{4000, 2000}}) {
    auto mp = Stiff_Clay(c.psf / 144.0);
    EXPECT_DOUBLE_EQ(Modulus(*mp, 0.0), c.k * kDepth) << c.psf << " psf";
  }
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.SubgradeKTop[1] = 800.0;
  m.SubgradeKBottom[1] = -1.0;
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 800.0 * kDepth);
  EXPECT_EQ(m.SubgradeKBottom[1], 800.0);
  m.SubgradeKBottom[1] = 1400.0;  // 800 + 48 / 1200 * 600 = 824 at 4 ft
  EXPECT_DOUBLE_EQ(Modulus(m, 0.0), 824.0 * kDepth);
}

TEST(StiffClayWithK, WarningsAndZeroStrengthInputError13) {
  auto wp = Stiff_Clay(3.0);
  Modulus(*wp, 0.1);
  EXPECT_EQ(wp->Warning_Count[3261], 1);
  auto mp = Stiff_Clay(0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Place_Node(m, 1, 0.0, 0.1);
  test::Place_Node(m, 2, 12.0, 0.1);
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  Compute_PY_Curve_Stiff_Clay_No_Free_Water_k(m, 1);
  EXPECT_EQ(m.i_Error_Code, 113);
  const std::string block =
      "**** Input Data Error No. 13 ****\n\n"
      "An error was detected in the input data.\n"
      "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
      "Solution:  Please check the values of soil shear strength and revise \n"
      "the input data.\n\n";
  EXPECT_EQ(sinks.messages(), block);
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
}

TEST(StiffClayWithK, PrintedStaticBlock) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Stiff_Clay_No_Free_Water_k, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using Static Criteria for Stiff Clay without Free Water\n"
      "with Option of Defining Initial k\n\n" +
      Label_Line("Soil Layer Number", "           1") +
      Label_Line("Depth of top of Layer 1 below pile head", "       0.000 ft") +
      Label_Line("Depth of p-y curve below pile head", "       4.000 ft") +
      Label_Line("Depth of p-y curve below ground surface", "       4.000 ft") +
      Label_Line("Equivalent depth of p-y curve", "       4.000 ft") +
      Label_Line("Pile diameter", "      24.000 in") +
      Label_Line("Undrained cohesion", "    1440.000 psf ") +
      Label_Line("Average eff. unit weight", "      51.840 pcf  ") +
      Label_Line("Ground slope angle", "       0.000 degrees") +
      Label_Line("Pile batter angle", "       0.000 degrees") +
      Label_Line("Effective slope angle", "       0.000 degrees") +
      Label_Line("k_py", "        500. pci  ") + Label_Line("Epsilon_50", "     0.00700") +
      Label_Line("Pct", "     994.560 lb/in") + Label_Line("Pcd", "    2160.000 lb/in") +
      Label_Line("Pu", "     994.560 lb/in") + Label_Line("y50", "       0.420 in ") +
      Label_Line("p-multiplier", "     1.00000") + Label_Line("y-multiplier", "     1.00000") +
      Label_Line("Sloping Ground Factor", "       1.000") +
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto plot = test::clay::Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  // Point 2: y = y50 16 / 15^4 = 1.33e-4 in, on the line k x u.
  const double y2 = kY50 * 16.0 / std::pow(15.0, 4);
  EXPECT_NEAR(test::clay::Numbers(plot[2], 2)[1], 500.0 * kDepth * y2, 1e-6);
  EXPECT_EQ(plot[0].substr(119), "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), "
                                 "no. p-y points on curve no. 1");
  EXPECT_EQ(plot[1].substr(119), "Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k");
}

TEST(StiffClayWithK, PrintedCyclicLabels) {
  auto mp = Stiff_Clay();
  Model& m = *mp;
  m.b_Cyclic = true;
  m.NumCycles = 10.7;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Stiff_Clay_No_Free_Water_k, kDepth);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "Cyclic Criteria for Stiff Clay without Free Water\n"));
  EXPECT_TRUE(test::Contains(report, Label_Line("Equivalent Depth of p-y curve", "       4.000 ft")));
  EXPECT_TRUE(test::Contains(report, Label_Line("Average Eff. Unit Weight", "      51.840 pcf  ")));
  EXPECT_TRUE(test::Contains(report, Label_Line("kpy", "        200. pci  ")));
  EXPECT_TRUE(test::Contains(report, Label_Line("Epsilon-50", "     0.00700")));
  EXPECT_TRUE(test::Contains(report, Label_Line("Number of Cycles of Loading", "         10. cycles")));
}

TEST(StiffClayWithK, SameCurveInUsAndSiUnits) {
  using test::clay::kKPaPerPsi;
  using test::clay::kMeterPerInch;
  auto us = Stiff_Clay();
  auto si = test::One_Layer_Model(i_Units_SI, test::kStfClyAK, 24.0 * kMeterPerInch,
                                  1200.0 * kMeterPerInch);
  Set_Layer_Values(si->UndrainedCohesion, 1, 10.0 * kKPaPerPsi, 10.0 * kKPaPerPsi);
  Set_Layer_Values(si->EffUnitWeight, 1, 0.03 * test::clay::KN_Per_M3_Per_Pci(),
                   0.03 * test::clay::KN_Per_M3_Per_Pci());
  for (double y : {0.0, 1e-3, 0.1, 0.42, 10.0}) {
    const double es_us = Modulus(*us, y);
    const double es_si = Modulus(*si, y * kMeterPerInch, kDepth * kMeterPerInch);
    Expect_Relative(es_si, es_us * kKPaPerPsi, kUnitTwin, "y = " + std::to_string(y));
  }
}

}  // namespace
}  // namespace tarvo
