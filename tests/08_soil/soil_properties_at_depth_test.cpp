// Values at a depth (friction angle, e50, J, cone tip resistance), the averages
// from the ground surface and the group-action multipliers, against the rules
// evaluated by hand on small profiles.
#include "08_soil/soil_properties_at_depth.h"

#include <gtest/gtest.h>

#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/py_multipliers.h"
#include "11_services/report_writers.h"
#include "soil_profile_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Add_Layer;
using test::Set_Layer_Values;
namespace st = test;

// This tolerance is absolute and covers results that go through arithmetic. Where a stored value
// or a fixed default should come back unchanged, the tests compare exactly.
constexpr double kRoundOff = 1e-12;

// Sand (0..120) over clay (120..240) in US customary units.
std::unique_ptr<Model> Sand_Over_Clay() {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  m.IUNITS = i_Units_USCS;
  Set_Unit_Labels(m, m.IUNITS);
  // The tip lies far below the profile's end at 240, so the tip rule stays out of play at the 120
  // boundary unless a test shortens the pile.
  m.PileLength = 1000.0;
  m.HInc = 10.0;
  // The two calls give points 1 and 2 to the sand and 3 and 4 to the clay, so points 2 and 3 share
  // depth 120. Property columns are left for each test to fill.
  Add_Layer(m, st::kSand, 0.0, 120.0);
  Add_Layer(m, st::kSoftClay, 120.0, 240.0);
  return mp;
}

TEST(ValuesAtDepth, BoundaryRules) {
  // upper_bottom and lower_top are the two values that meet at depth 120. phi is also the expected
  // J, since both follow the same boundary rule.
  struct Case {
    double upper_bottom, lower_top, tip, phi, e50;
    const char* why;
  };
  const Case cases[] = {
      {30, 0, 1000, 30, 15, "friction angle takes the non-zero side; e50 the mean"},
      {30, 36, 1000, 33, 33, "both non-zero: the mean"},
      {0, 36, 1000, 36, 36, "upper zero: the lower value"},
      {0, 0, 1000, 0, 0, "both zero"},
      {30, 36, 120, 30, 30, "at the pile tip: the upper layer's bottom value"},
  };
  for (const auto& c : cases) {
    auto mp = Sand_Over_Clay();
    Model& m = *mp;
    m.PileLength = c.tip;
    for (auto* col : {&m.FrictionAngle, &m.Epsilon50, &m.JFactor}) {
      // The outer values 20 and 40 appear in no expected result, so a lookup that took the wrong
      // end of a layer would show up.
      Set_Layer_Values(*col, 1, 20.0, c.upper_bottom);
      Set_Layer_Values(*col, 2, c.lower_top, 40.0);
    }
    EXPECT_NEAR(fn_Phi_at_Depth_X(m, 120.0), c.phi, kRoundOff) << c.why;
    EXPECT_NEAR(fn_J_at_Depth_X(m, 120.0), c.phi, kRoundOff) << c.why;
    EXPECT_NEAR(fn_E50_at_Depth_X(m, 120.0), c.e50, kRoundOff) << c.why;
    EXPECT_EQ(m.i_Error_Code, 0);
  }
  // e50 0.01 over 0: the mean, unlike the friction angle.
  auto mp = Sand_Over_Clay();
  // The clay's e50 is still zero in the fresh model, so the result is (0.01 + 0) / 2.
  Set_Layer_Values(mp->Epsilon50, 1, 0.01, 0.01);
  EXPECT_NEAR(fn_E50_at_Depth_X(*mp, 120.0), 0.005, kRoundOff);
}

TEST(ValuesAtDepth, StraightLinesWithoutTolerance) {
  auto mp = Sand_Over_Clay();
  Model& m = *mp;
  Set_Layer_Values(m.FrictionAngle, 1, 30.0, 36.0);
  // The zero at the clay's top separates the two rules: at 120 the non-zero side would give 36,
  // while just below it the clay's own line starts from 0.
  Set_Layer_Values(m.FrictionAngle, 2, 0.0, 12.0);
  EXPECT_NEAR(fn_Phi_at_Depth_X(m, 60.0), 33.0, kRoundOff);
  // The sand's line rises 6 over 120, or 0.05 per unit depth, so 20 above its top gives 30 - 1 =
  // 29.
  EXPECT_NEAR(fn_Phi_at_Depth_X(m, -20.0), 29.0, kRoundOff) << "above the first point: extended";
  // 1e-9 below the boundary is inside the lower layer, not at the boundary.
  EXPECT_NEAR(fn_Phi_at_Depth_X(m, 120.0 + 1e-9), 1e-10, 1e-12);
  EXPECT_NEAR(fn_Phi_at_Depth_X(m, 240.0), 12.0, kRoundOff);
}

TEST(ValuesAtDepth, BelowTheLastPoint) {
  auto mp = Sand_Over_Clay();
  Model& m = *mp;
  Set_Layer_Values(m.JFactor, 2, 0.5, 0.5);
  Set_Layer_Values(m.Epsilon50, 2, 0.01, 0.02);
  // One inch below the last point the three lookups differ: J drops to 0 although the layer holds
  // 0.5, e50 keeps its last value, and the friction angle raises an error.
  EXPECT_EQ(fn_J_at_Depth_X(m, 241.0), 0.0);
  EXPECT_EQ(fn_E50_at_Depth_X(m, 241.0), 0.02);
  EXPECT_EQ(m.i_Error_Code, 0);
  // The sinks must be in place before the failing call, which writes its text as it runs. The
  // clean error code is checked first because the code stays on the model.
  test::CapturedSinks sinks(m);
  EXPECT_EQ(fn_Phi_at_Depth_X(m, 241.0), 0.0);
  EXPECT_EQ(m.i_Error_Code, 104);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(
      report, "\n**** Input Data Error No. 4 ****\n\n"
              "An error was detected that is related to an incompatibility                 \n"));
  // The depth is printed in feet: 241 / 12 = 20.083.
  EXPECT_TRUE(test::Contains(report, "Problem:  The value for a pile station depth is 20.083 feet.\n"));
  EXPECT_TRUE(test::Contains(sinks.messages(), "depth is 20.083 feet\n"));
}

TEST(ValuesAtDepth, ConeTipResistanceIsTheLayersLine) {
  auto mp = Sand_Over_Clay();
  Model& m = *mp;
  // The line rises 240 over 120, or 2 per unit depth: 60 below the layer's top gives 220 and 180
  // below it gives 460.
  Set_Layer_Values(m.ConeTipResistance, 2, 100.0, 340.0);
  EXPECT_NEAR(fn_qc_at_Depth_X(m, 2, 1, 180.0), 220.0, kRoundOff);
  EXPECT_NEAR(fn_qc_at_Depth_X(m, 2, 1, 300.0), 460.0, kRoundOff) << "any depth, no search";
  m.XLayerPoint[4] = 120.0;  // zero thickness: the top value, not a division by zero
  EXPECT_EQ(fn_qc_at_Depth_X(m, 2, 1, 180.0), 100.0);
}

TEST(AveragesAboveDepth, CohesionAndUnitWeight) {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  m.IUNITS = i_Units_USCS;
  Set_Unit_Labels(m, m.IUNITS);
  // The increment sets the allowance below the profile: 10 * 1e-6 = 1e-5, which admits the 5e-6
  // overshoot used further down.
  m.HInc = 10.0;
  m.PileLength = 1000.0;
  // Ground surface 12 below the pile head; strength 2 throughout; unit weight
  // 0 at the top point, then 0.04 from 60 down.
  Add_Layer(m, st::kSoftClay, 12.0, 60.0);
  Add_Layer(m, st::kSoftClay, 60.0, 180.0);
  // Constant strength checks the divisor: at 17 the sum is 5 * 2 = 10 over the 5 below ground.
  // Dividing by the depth below the head would give about 0.59.
  Set_Layer_Values(m.UndrainedCohesion, 1, 2.0, 2.0);
  Set_Layer_Values(m.UndrainedCohesion, 2, 2.0, 2.0);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.0, 0.04);
  Set_Layer_Values(m.EffUnitWeight, 2, 0.04, 0.04);
  EXPECT_NEAR(fn_Avg_Cu_Above_X(m, 17.0), 2.0, kRoundOff);
  EXPECT_NEAR(fn_Avg_Cu_Above_X(m, 12.0), 2.0, kRoundOff) << "at the ground surface: fn_c";
  EXPECT_EQ(fn_Avg_Cu_Above_X(m, 11.0), 0.0) << "above the ground surface";
  EXPECT_NEAR(fn_Avg_Effective_Unit_Weight_Above_X(m, 12.0), 0.04, kRoundOff)
      << "at the ground surface: the first positive value";
  // Over 12..60 the weight grows linearly from 0 to 0.04, then stays: the
  // average over 12..108 is (48 * 0.02 + 48 * 0.04) / 96 = 0.03.
  EXPECT_NEAR(fn_Avg_Effective_Unit_Weight_Above_X(m, 108.0), 0.03, kRoundOff);
  // Half-way up the first layer the trapezoid ends at X: 0.01.
  EXPECT_NEAR(fn_Avg_Effective_Unit_Weight_Above_X(m, 36.0), 0.01, kRoundOff);
  // Below the profile by less than HInc * 1e-6: the whole profile's sum over
  // the depth asked for, and no error.
  EXPECT_NEAR(fn_Avg_Effective_Unit_Weight_Above_X(m, 180.0 + 5e-6),
              (48 * 0.02 + 120 * 0.04) / (168.0 + 5e-6), kRoundOff);
  EXPECT_EQ(m.i_Error_Code, 0);
}

TEST(AveragesAboveDepth, BelowTheProfileIsInputError3Or15) {
  auto mp = Sand_Over_Clay();
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, 1.0, 1.0);
  Set_Layer_Values(m.UndrainedCohesion, 2, 1.0, 1.0);
  {
    test::CapturedSinks sinks(m);
    // The strength of 1 sums to 240 over the profile, and 240 / 480 = 0.5. The average is still
    // returned although the error code is set.
    EXPECT_NEAR(fn_Avg_Cu_Above_X(m, 480.0), 0.5, kRoundOff) << "the sum to the last point, over X";
    EXPECT_EQ(m.i_Error_Code, 103);
    EXPECT_TRUE(test::Contains(sinks.report(),
                               "Problem:  The value for a pile station depth is   4.8000E+02\n"
                               "          This depth is   2.4000E+02 below the deepest extent of the \n"));
  }
  // Cleared so that the code checked next can come only from the unit-weight call.
  m.i_Error_Code = 0;
  test::CapturedSinks sinks(m);
  fn_Avg_Effective_Unit_Weight_Above_X(m, 480.0);
  EXPECT_EQ(m.i_Error_Code, 115);
  EXPECT_TRUE(test::Contains(sinks.messages(), "Problem:  The value for a pile nodal depth is 40.0000 feet.\n"));
  EXPECT_TRUE(test::Contains(sinks.report(), "Problem:  The value for a pile nodal depth is 40.0000 ft\n"));
}

TEST(Multipliers, RowsOfTheModificationTable) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[1] = 0.0;
  m.PMultiplier[1] = 0.5;
  m.YMultiplier[1] = 2.0;
  m.XPYModifier[2] = 10.0;
  m.PMultiplier[2] = 1.0;
  m.YMultiplier[2] = 1.0;
  // Depth 5 is midway between the rows: (0.5 + 1.0) / 2 = 0.75 for p and (2.0 + 1.0) / 2 = 1.5 for
  // y.
  EXPECT_NEAR(fn_pMult_at_Depth_X(m, 5.0), 0.75, kRoundOff);
  EXPECT_NEAR(fn_yMult_at_Depth_X(m, 5.0), 1.5, kRoundOff);
  EXPECT_EQ(fn_pMult_at_Depth_X(m, 0.0), 0.5);
  EXPECT_EQ(fn_pMult_at_Depth_X(m, 11.0), 1.0);
  // Outside the table the multiplier is 1. Above the first row this differs from holding that
  // row's 0.5.
  EXPECT_EQ(fn_pMult_at_Depth_X(m, -1.0), 1.0);
  m.b_UsePYModifiers = false;
  EXPECT_EQ(fn_pMult_at_Depth_X(m, 5.0), 1.0);
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 1;
  // The depth matches the remaining row exactly, yet its 0.5 is not used.
  EXPECT_EQ(fn_pMult_at_Depth_X(m, 0.0), 1.0) << "a single row is no table";

  // A repeated depth: the lower row's value.
  m.Num_PY_Modifiers = 4;
  const double rows[4][2] = {{0, 1.0}, {5, 0.8}, {5, 0.6}, {10, 0.4}};
  for (int r = 1; r <= 4; ++r) {
    m.XPYModifier[r] = rows[r - 1][0];
    m.PMultiplier[r] = rows[r - 1][1];
  }
  // At the repeated depth the values are not averaged, which would give 0.7, unlike e50 at a layer
  // boundary.
  EXPECT_EQ(fn_pMult_at_Depth_X(m, 5.0), 0.6);
  EXPECT_NEAR(fn_pMult_at_Depth_X(m, 2.5), 0.9, kRoundOff);
  // The last row's depth still belongs to the table, so its 0.4 applies and not the 1 used beyond
  // it.
  EXPECT_EQ(fn_pMult_at_Depth_X(m, 10.0), 0.4);
}

}  // namespace
}  // namespace tarvo
