// LRFD factored loads: totals by type, factored sums, the batter transformation
// and the thrust list, against hand evaluation.
#include "06_analyses/compute_lrfd_factored_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// Absolute for moments and thrusts. The force checks multiply it by the axial load, so it acts
// there as a relative tolerance: 1e-9 of 21250 lbs is about 2e-5 lbs.
constexpr double kRoundOff = 1e-9;

// Dead load H = 1000 lbs, M = 2000 in-lb, V = 10000 lbs; two live loads of
// H = 250, V = 2500 each; combinations 1.25 DL + 1.75 LL, 0.9 DL, and 0.9 DL again.
void Set_Loads(Model& m) {
  m.IUNITS = i_Units_USCS;
  Set_Unit_Labels(m, m.IUNITS);
  m.Num_LRFD_Loads = 3;
  m.i_LRFD_LoadType[1] = 1, m.LRFD_HForce[1] = 1000.0, m.LRFD_Moment[1] = 2000.0, m.LRFD_VForce[1] = 10000.0;
  // Two loads share type 2, so the totals by type must add them (2 x 250 = 500) rather than keep
  // the last one.
  for (int j = 2; j <= 3; ++j)
    m.i_LRFD_LoadType[j] = 2, m.LRFD_HForce[j] = 250.0, m.LRFD_Moment[j] = 0.0, m.LRFD_VForce[j] = 2500.0;
  m.Num_LRFD_Combinations = 3;
  m.LRFD_LoadFactor[1][1] = 1.25, m.LRFD_LoadFactor[1][2] = 1.75;
  // The first index is the combination, the second the load type. The live load factor stays unset
  // here, and the expected 900 and 9000 lbs rely on it being zero in a new model.
  m.LRFD_LoadFactor[2][1] = 0.9;
  // Repeats combination 2 so that two combinations give the same thrust and the merging is
  // exercised.
  m.LRFD_LoadFactor[3][1] = 0.9;
  for (int i = 1; i <= 3; ++i) {
    m.LRFD_MomentResistanceFactor[i] = 0.9;
    m.LRFD_ShearResistanceFactor[i] = 0.75;
    m.LRFD_CombinationName[i] = "Strength " + std::to_string(i);
  }
}

TEST(LRFDFactoredLoads, BatteredPileTakesShearNormalToItsAxis) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Loads(m);
  const double b = 10.0 * std::numbers::pi / 180.0;
  m.BatterAngle = b;
  Compute_LRFD_Factored_Loads(m);

  EXPECT_EQ(m.i_TypeLoadCount[1], 1);
  EXPECT_EQ(m.i_TypeLoadCount[2], 2);
  EXPECT_EQ(m.TypeTotalHorizontal[2], 500.0);
  EXPECT_EQ(m.TypeTotalAxial[2], 5000.0);
  // Combination 1 before the batter: H = 1.25 1000 + 1.75 500 = 2125, V = 12500 + 8750 = 21250.
  const double H1 = 2125.0, V1 = 21250.0, H2 = 900.0, V2 = 9000.0;
  // With b = 10 degrees this is 2092.7 + 3690.0 = 5782.7 lbs: the axial load adds more shear than
  // the horizontal load itself.
  EXPECT_NEAR(m.FactoredShear[1], std::cos(b) * H1 + std::sin(b) * V1, kRoundOff * V1);
  EXPECT_NEAR(m.FactoredAxial[1], -std::sin(b) * H1 + std::cos(b) * V1, kRoundOff * V1);
  // 1.25 x 2000, as the live loads carry no moment; the rotation leaves the moment unchanged.
  EXPECT_NEAR(m.FactoredMoment[1], 2500.0, kRoundOff);
  EXPECT_NEAR(m.FactoredShear[2], std::cos(b) * H2 + std::sin(b) * V2, kRoundOff * V2);
  EXPECT_NEAR(m.FactoredAxial[2], -std::sin(b) * H2 + std::cos(b) * V2, kRoundOff * V2);

  // Thrusts P / phi_M, sorted, the equal ones of combinations 2 and 3 merged; kips.
  ASSERT_EQ(m.NumLRFDThrusts, 2);
  // Combination 2 gives about 8707 lbs / 0.9 = 9.67 kips, combination 1 about 20558 / 0.9 = 22.84
  // kips, so the ascending order reverses that of the combinations.
  EXPECT_NEAR(m.LRFDThrust[1], m.FactoredAxial[2] / 0.9 / 1000.0, kRoundOff);
  EXPECT_NEAR(m.LRFDThrust[2], m.FactoredAxial[1] / 0.9 / 1000.0, kRoundOff);
  // Maps each combination to its place in the sorted list; 2 and 3 share entry 1.
  EXPECT_EQ(m.i_CombinationThrust[1], 2);
  EXPECT_EQ(m.i_CombinationThrust[2], 1);
  EXPECT_EQ(m.i_CombinationThrust[3], 1);
  EXPECT_EQ(m.EI_Thrust_List.Num, 2);
  EXPECT_EQ(m.EI_Thrust_List.Thrust[2], m.LRFDThrust[2]);

  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\nFactored Load =  1.25*DL + 1.75*LL \n"));
  EXPECT_TRUE(Contains(report, "\nFactored Load =  0.90*DL \n"));
  // The report gives this force before the transformation, not the 5782.7 lbs held in
  // FactoredShear.
  EXPECT_TRUE(Contains(report, "\nFactored Horizontal Force =                  2125.00 lbs\n"));
  EXPECT_TRUE(Contains(report, "\nPile PileBatter =  10.000 degrees\n"));
  EXPECT_TRUE(Contains(report, "\n   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736\n"));
  EXPECT_TRUE(Contains(report, "\n   1    Dead Load   (DL)       1000.00       2000.00      10000.00        0\n"));
  EXPECT_TRUE(Contains(report, "\nLive Loads   (LL)        500.00          0.00       5000.00         2\n"));
  EXPECT_TRUE(Contains(report, "\nSpecial      (Sp)          0.00          0.00          0.00         0\n"));
  EXPECT_TRUE(Contains(report, "\n  1    1.25   1.75    --     --     --     --     --     --     --     --     --     --     --    0.90   0.75   Strength 1"));
  EXPECT_TRUE(Contains(report, "\nNumber of Unique Axial Thrust Values = 2\n"));
}

TEST(LRFDFactoredLoads, NoBatterNoTransformation) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Loads(m);
  // Not zero, but small enough to count as no batter. Rotating by it would add about 0.019 lbs to
  // the shear, which the exact comparisons below would catch.
  m.BatterAngle = 0.9e-6;
  m.b_PrintNarrowReport = true;
  Compute_LRFD_Factored_Loads(m);
  EXPECT_EQ(m.FactoredShear[1], 2125.0);
  EXPECT_EQ(m.FactoredAxial[1], 21250.0);
  const std::string report = sinks.report();
  EXPECT_FALSE(Contains(report, "Transformed for Pile Batter"));
  EXPECT_FALSE(Contains(report, "Summary of Load and Resistance Factors:"));  // wide report only
  EXPECT_TRUE(m.b_LRFD_Loads_Ready);
}

}  // namespace
}  // namespace tarvo
