#include "05_mphi/fn_interpolate_ei_at_moment.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(InterpolateEIAtMoment, LinearInMomentBetweenPointsAndLastEIBeyond) {
  Arr1<double, 150> M{}, EI{};
  const double moments[] = {0, 100, 200, 300, 400};
  const double eis[] = {0, 1000, 800, 600, 500};
  for (int p = 1; p <= 4; ++p) {
    M[p] = moments[p];
    EI[p] = eis[p];
  }
  struct Case {
    double m;
    int n;
    double ei;
  } cases[] = {
      {250.0, 4, 700.0},  // between points 2 and 3
      {200.0, 4, 800.0},  // at point 2: its own EI
      {50.0, 4, 1100.0},  // below point 2: extrapolated on the first segment
      {350.0, 4, 500.0},  // in the last segment: the last EI, not interpolated
      {900.0, 4, 500.0},
      {50.0, 2, 800.0},   // two points: always the second EI
      {50.0, 1, 1000.0},
      {50.0, 0, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(fn_Interpolate_EI_at_Moment(c.m, M, EI, c.n), c.ei) << c.m << " " << c.n;
}

}  // namespace
}  // namespace tarvo
