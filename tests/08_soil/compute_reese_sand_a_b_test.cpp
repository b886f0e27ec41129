// The smooth fits of the Reese sand A and B factors: their value at the
// surface, their closeness to the tables they fit, and the deep constants.
#include "08_soil/compute_reese_sand_a_b.h"

#include <gtest/gtest.h>

#include "08_soil/fn_interp_table10.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;
constexpr double kFitDeparture = 0.1;  // the fits stay within 0.1 of the table points

TEST(ReeseSandAB, SurfaceValuesAreTheConstantTerms) {
  double A = 0, B = 0;
  Compute_Reese_Sand_A_B(0.0, 24.0, false, A, B);
  EXPECT_NEAR(A, 2.8640755231, kRoundOff);
  EXPECT_NEAR(B, 2.231503527, kRoundOff);
  Compute_Reese_Sand_A_B(0.0, 24.0, true, A, B);
  EXPECT_NEAR(A, 0.69106991751, kRoundOff);
  EXPECT_NEAR(B, 0.51513983583, kRoundOff);
  // z = 1: the sum of the coefficients.
  Compute_Reese_Sand_A_B(24.0, 24.0, false, A, B);
  EXPECT_NEAR(A, 0.0045936285796 + 0.074871794968 - 0.870099479427 + 2.8640755231, kRoundOff);
}

TEST(ReeseSandAB, FitsFollowTheTables) {
  for (int i = 1; i <= 8; ++i) {  // z = 0 .. 4
    const double z = Reese_Sand_Z_Table[i];
    double A = 0, B = 0;
    Compute_Reese_Sand_A_B(z * 2.0, 2.0, false, A, B);
    EXPECT_NEAR(A, Reese_Sand_A_Static[i], kFitDeparture) << "static z = " << z;
    EXPECT_NEAR(B, Reese_Sand_B_Static[i], kFitDeparture) << "static z = " << z;
    Compute_Reese_Sand_A_B(z * 2.0, 2.0, true, A, B);
    EXPECT_NEAR(A, Reese_Sand_A_Cyclic[i], kFitDeparture) << "cyclic z = " << z;
    EXPECT_NEAR(B, Reese_Sand_B_Cyclic[i], kFitDeparture) << "cyclic z = " << z;
  }
}

TEST(ReeseSandAB, DeepConstants) {
  struct Case {
    double x, b;
    bool cyclic;
    double A, B;
  };
  const Case cases[] = {
      {4.6, 1.0, false, 0.88, 0.5}, {100.0, 1.0, false, 0.88, 0.5},
      {4.6, 1.0, true, 0.88, 0.55}, {10.0, 0.0, true, 0.88, 0.55},  // zero width counts as deep
  };
  for (const Case& c : cases) {
    double A = 0, B = 0;
    Compute_Reese_Sand_A_B(c.x, c.b, c.cyclic, A, B);
    EXPECT_EQ(A, c.A) << c.x;
    EXPECT_EQ(B, c.B) << c.x;
  }
}

}  // namespace
}  // namespace tarvo
