#include "10_geometry/compute_min_bar_clear_spacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "10_geometry/compute_rebar_positions_circle.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;

void Set_Bar(Model& m, int k, double x, double y, double d) {
  m.BarX[k] = x;
  m.BarY[k] = y;
  m.BarDiameter[k] = d;
}

TEST(ComputeMinBarClearSpacing, ClosestPairOfUserBars) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.NumBars = 4;
  Set_Bar(m, 1, 0, 0, 1.0);
  Set_Bar(m, 2, 10, 0, 1.0);
  Set_Bar(m, 3, 10, 3, 1.0);  // 3 from bar 2: clear 2
  Set_Bar(m, 4, 0, 5, 2.0);   // 5 from bar 1: clear 3.5
  double s = 0;
  int i = 0, j = 0;
  Compute_Min_Bar_Clear_Spacing(m, s, i, j);
  EXPECT_NEAR(s, 2.0, kRoundOff);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 3);

  // Bars sharing a centre do not count, unless they are the first pair.
  Set_Bar(m, 4, 10, 3, 1.0);
  Compute_Min_Bar_Clear_Spacing(m, s, i, j);
  EXPECT_NEAR(s, 2.0, kRoundOff);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 3);
  Set_Bar(m, 2, 0, 0, 1.0);
  Compute_Min_Bar_Clear_Spacing(m, s, i, j);
  EXPECT_NEAR(s, -1.0, kRoundOff);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);
}

TEST(ComputeMinBarClearSpacing, BundlesCountOnlyAgainstOtherBundles) {
  auto mp = Make_Model();
  Model& m = *mp;
  // Eight pairs on a 36 in shaft, cover 3, bars of 1 in: the clear distance between
  // neighbouring bundles is the chord between their nearest bars less one diameter.
  Arr1<double, kMaxBars> x{}, y{};
  double D = 36, c = 3, d = 1;
  int n = 8, u = 2;
  bool done = false;
  Compute_Rebar_Positions_Circle(m, x, y, D, c, d, n, u, done);
  m.NumBars = 16;
  for (int k = 1; k <= 16; ++k) Set_Bar(m, k, x[k], y[k], 1.0);
  m.b_RebarCircle = true;
  m.BarsPerBundle = 2;
  m.BarLayoutCode = 8;
  double s = 0;
  int i = 0, j = 0;
  Compute_Min_Bar_Clear_Spacing(m, s, i, j);
  const double R = 14.5;
  const double gap = std::numbers::pi / 4.0 - 1.0 / R;  // angle between the nearest bars of two bundles
  EXPECT_NEAR(s, 2.0 * R * std::sin(gap / 2.0) - 1.0, 1e-9);
  // Every pair of neighbouring bundles has that spacing: the pair is the second
  // bar of one bundle and the first of the next.
  EXPECT_EQ(i % 2, 0);
  EXPECT_EQ(j, i + 1);

  // One bundle, or one bar: nothing to compare.
  m.NumBars = 2;
  Compute_Min_Bar_Clear_Spacing(m, s, i, j);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 2);
  m.NumBars = 1;
  m.b_RebarCircle = false;
  Compute_Min_Bar_Clear_Spacing(m, s, i, j);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(i, 1);
}

}  // namespace
}  // namespace tarvo
