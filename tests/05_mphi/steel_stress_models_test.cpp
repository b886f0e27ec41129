#include "05_mphi/steel_stress_models.h"

#include <gtest/gtest.h>

#include <cmath>

#include "12_model/model.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-9;

TEST(StrandStress, HandPointsOfEveryStrandModel) {
  struct Case {
    int code;
    double strain;
    int size;
    double ksi;
  } cases[] = {
      {5, 0.0086, 0, 28500.0 * 0.0086},               // PCI 270 at its linear limit
      {5, 0.0087, 0, 270.0 - 0.04 / (0.0087 - 0.007)}, // just beyond
      {5, -0.0090, 0, -(270.0 - 0.04 / (0.0090 - 0.007))},
      {4, 0.0076, 0, 28500.0 * 0.0076},
      {4, 0.05, 0, 250.0 - 0.04 / (0.05 - 0.0064)},
      {6, 0.02, 0, 300.0 - 0.0835 / (0.02 - 0.0071)},
      {7, -0.005, 0, -145.0},
      {7, 0.004, 0, 29000.0 * 0.004},
      {8, 0.006, 0, 160.0},
      {9, 0.01, 1, 157.0},
      {9, 0.01, 3, 160.0},
      {9, -0.01, 2, -150.0},
      {10, 0.01, 0, 24221.42 * 0.01},
      {10, 0.02, 0, 0.0},   // beyond fpu / E the cable has failed
      {10, -0.02, 0, 0.0},
      {10, 0.01, 11, 0.0},  // no such cable
  };
  for (const Case& c : cases)
    EXPECT_NEAR(fn_Strand_Stress(c.code, c.strain, c.size, 1), c.ksi, kRoundOff)
        << c.code << " " << c.strain;
  // SI: ksi times the kPa factor, except the cable whose table is in kPa.
  EXPECT_NEAR(fn_Strand_Stress(7, -0.005, 0, 2), -145.0 * 6894.757291, 1e-6);
  EXPECT_NEAR(fn_Strand_Stress(10, 0.01, 2, 2), 1.55e8 * 0.01, 1e-3);
}

// The step strain each strand model reports is where its stress leaves the
// straight line E e, on both sides: the PCI strands' start of the curved
// branch (a hand value; the step there is small, 3e-4 ksi for PCI 300), the
// cable's break at fpu / E (US and SI tables), and no step for the bar models,
// whose lines meet their plateaus.
TEST(StrandStress, StepStrainIsWhereTheStressLeavesItsLine) {
  constexpr double kJustPast = 1e-9;  // of strain: either side of the step
  constexpr double kOffTheLine = 1e-7;  // of the stress at the step: far above round-off
  const struct {
    int code, size, units;
    double step, modulus;  // the modulus in the stress's units
  } cases[] = {
      {4, 0, 1, 0.0076, 28500.0},
      {5, 0, 1, 0.0086, 28500.0},
      {6, 0, 1, 0.0088846, 28500.0},
      {10, 0, 1, 362.596 / 24221.42, 24221.42},
      {10, 9, 1, 206.322 / 18419.88, 18419.88},
      {10, 4, 2, 2335640.0 / 1.55e8, 1.55e8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const double step = fn_Strand_Step_Strain(c.code, c.size, c.units);
    EXPECT_NEAR(step, c.step, kRoundOff * c.step);
    for (double sign : {1.0, -1.0}) {
      const double inside = sign * (step - kJustPast), outside = sign * (step + kJustPast);
      EXPECT_NEAR(fn_Strand_Stress(c.code, inside, c.size, c.units), c.modulus * inside,
                  kRoundOff * c.modulus * step);
      EXPECT_GT(std::fabs(fn_Strand_Stress(c.code, outside, c.size, c.units) - c.modulus * outside),
                kOffTheLine * c.modulus * step);
    }
  }
  for (int code : {2, 7, 8, 9}) EXPECT_EQ(fn_Strand_Step_Strain(code, 0, 1), 0.0) << code;
  EXPECT_EQ(fn_Strand_Step_Strain(10, 11, 1), 0.0);  // no such cable
}

TEST(HardeningBar, ParkAndPaulayCurveMeetsItsEnds) {
  const double es = 29000.0, fy = 60.0, esh = 0.008, esu = 0.09, ratio = 1.5;
  EXPECT_NEAR(fn_Hardening_Bar_Stress(fy / es, es, fy, esh, esu, ratio), fy, kRoundOff);
  EXPECT_NEAR(fn_Hardening_Bar_Stress(-0.005, es, fy, esh, esu, ratio), -fy, kRoundOff);
  // At the onset of hardening the formula starts at fy, at eps_su it reaches fsu.
  EXPECT_NEAR(fn_Hardening_Bar_Stress(esh + 1e-12, es, fy, esh, esu, ratio), fy, 1e-6);
  EXPECT_NEAR(fn_Hardening_Bar_Stress(esu, es, fy, esh, esu, ratio), ratio * fy, 1e-6);
  EXPECT_NEAR(fn_Hardening_Bar_Stress(-0.2, es, fy, esh, esu, ratio), -ratio * fy, kRoundOff);
}

TEST(SteelStrips, ElasticPlasticClipsAndFlagsYield) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.NumSlices = 3;
  m.NumBars = 2;
  m.Material_Model_Code = 2;
  m.RebarModulus = 29000.0;
  m.RebarYieldStress = 60.0;
  m.RebarSliceArea[1] = 1.0;
  m.RebarSliceArea[3] = 1.0;
  m.StrainState.Strain = {};
  m.StrainState.Strain[1] = 0.001;
  m.StrainState.Strain[2] = -0.01;  // no bars: no stress
  m.StrainState.Strain[3] = 60.0 / 29000.0;
  Compute_Strand_Stresses(m);
  EXPECT_NEAR(m.StrainState.RebarStress[1], 29.0, kRoundOff);
  EXPECT_EQ(m.StrainState.RebarStress[2], 0.0);
  EXPECT_FALSE(m.b_Yielded);  // exactly at eps_y is elastic
  m.StrainState.Strain[1] = -0.003;
  Compute_Strand_Stresses(m);
  EXPECT_EQ(m.StrainState.RebarStress[1], -60.0);
  EXPECT_TRUE(m.b_Yielded);

  // Casing without a wall carries nothing.
  m.CasingModulus = 29000.0;
  m.CasingYieldStress = 36.0;
  m.CasingWallThickness = 0.0;
  Compute_Casing_Steel_Stresses(m);
  EXPECT_EQ(m.StrainState.CasingStress[1], 0.0);
  m.CasingWallThickness = 0.5;
  Compute_Casing_Steel_Stresses(m);
  EXPECT_EQ(m.StrainState.CasingStress[1], -36.0);
}

}  // namespace
}  // namespace tarvo
