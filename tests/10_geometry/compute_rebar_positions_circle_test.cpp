/*
 * Checks the placing of single bars, pairs and triples on a circle in a round shaft, and the error
 * blocks written for bad input. Place runs the routine on a fresh model with marker-filled arrays
 * and gathers positions, flag, error code and report text into a Placement. The marker tells
 * untouched arrays from cleared ones, which hold zeros past the last bar.
 */
#include "10_geometry/compute_rebar_positions_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;

constexpr double kRoundOff = 1e-12;  // a few ulps of positions of order 10
constexpr double kUnplaced = 99.0;   // marks entries the routine must not touch

// Holds copies, because the model and the sinks end with Place.
struct Placement {
  Arr1<double, kMaxBars> x{}, y{};
  bool done = false;
  int error = 0;
  std::string report;
};

// d is a reference because the routine may change the bar diameter, and a test reads it back
// afterwards.
Placement Place(double D, double c, double& d, int n, int u) {
  auto mp = Make_Model();
  Model& m = *mp;
  // Must exist before the call, so that the report text is caught.
  CapturedSinks sinks(m);
  Placement p;
  p.x.fill(kUnplaced);
  p.y.fill(kUnplaced);
  Compute_Rebar_Positions_Circle(m, p.x, p.y, D, c, d, n, u, p.done);
  p.error = m.i_Error_Code;
  p.report = sinks.report();
  return p;
}

TEST(ComputeRebarPositionsCircle, SingleBarsLieEvenlyOnTheBarCircle) {
  // 12 bars of 1.128 in with 3 in cover in a 36 in shaft: R = (36 - 1.128)/2 - 3.
  double d = 1.128;
  const Placement p = Place(36.0, 3.0, d, 12, 1);
  ASSERT_TRUE(p.done);
  EXPECT_EQ(p.error, 0);
  const double R = 14.436;
  EXPECT_NEAR(p.x[1], R, kRoundOff);
  EXPECT_NEAR(p.y[1], 0.0, kRoundOff);
  for (int k = 1; k <= 12; ++k) {
    const double angle = (k - 1) * std::numbers::pi / 6.0;  // 30 degrees apart
    EXPECT_NEAR(p.x[k], R * std::cos(angle), kRoundOff) << k;
    EXPECT_NEAR(p.y[k], R * std::sin(angle), kRoundOff) << k;
  }
  EXPECT_EQ(p.x[13], 0.0);  // the arrays are cleared past the bars
  EXPECT_EQ(p.y[13], 0.0);
}

TEST(ComputeRebarPositionsCircle, EightBarsPutTheThirdOnTheYAxis) {
  double d = 1.0;
  const Placement p = Place(36.0, 3.0, d, 8, 1);
  // R = (36 - 1) / 2 - 3 = 14.5. With 45 degrees between bars, the third stands at 90.
  EXPECT_NEAR(p.x[1], 14.5, kRoundOff);
  EXPECT_NEAR(p.y[1], 0.0, kRoundOff);
  EXPECT_NEAR(p.x[3], 0.0, kRoundOff);
  EXPECT_NEAR(p.y[3], 14.5, kRoundOff);
}

TEST(ComputeRebarPositionsCircle, BundlesStraddleTheirAngleAndTouch) {
  double d = 1.0;
  const double R = 14.5;
  // An arc as long as one bar diameter spans the angle d / R, about 0.069 rad. The two bars of a
  // pair stand half of it either side of the bundle's angle.
  const double half_beta = (d / R) / 2.0;
  const Placement pairs = Place(36.0, 3.0, d, 8, 2);
  // Bundle k fills slots 2k - 1 and 2k.
  for (int k = 1; k <= 8; ++k) {
    const double theta = (k - 1) * std::numbers::pi / 4.0;
    EXPECT_NEAR(pairs.x[2 * k - 1], R * std::cos(theta - half_beta), kRoundOff);
    EXPECT_NEAR(pairs.y[2 * k - 1], R * std::sin(theta - half_beta), kRoundOff);
    EXPECT_NEAR(pairs.x[2 * k], R * std::cos(theta + half_beta), kRoundOff);
    EXPECT_NEAR(pairs.y[2 * k], R * std::sin(theta + half_beta), kRoundOff);
  }
  const Placement triples = Place(36.0, 3.0, d, 4, 3);
  // Third bar of bundle 2 (angle 90 degrees) lies nearer the centre on the bundle's axis.
  EXPECT_NEAR(triples.x[6], 0.0, kRoundOff);
  // Slot 6 is bundle 2's third bar. It lies inward by the height of an equilateral triangle of
  // side d: 14.5 - 0.866 = 13.634.
  EXPECT_NEAR(triples.y[6], R - std::sqrt(3.0) / 2.0 * d, kRoundOff);
  // The pair of a bundle spans the chord 2R sin(beta/2), just under one bar diameter.
  const double chord = std::hypot(triples.x[1] - triples.x[2], triples.y[1] - triples.y[2]);
  // About 0.9998 for d = 1, since the arc and not the chord equals d.
  EXPECT_NEAR(chord, 2.0 * R * std::sin(half_beta), kRoundOff);
  EXPECT_LT(chord, d);
}

TEST(ComputeRebarPositionsCircle, OneBundleSitsAtTheCentre) {
  double d = 2.0;
  const Placement single = Place(36.0, 3.0, d, 1, 1);
  EXPECT_EQ(single.x[1], 0.0);
  EXPECT_EQ(single.y[1], 0.0);
  const Placement pair = Place(36.0, 3.0, d, 1, 2);
  // The bar circle is not used for a lone bundle: the pair lies on the x axis, half a diameter
  // either side of the centre.
  EXPECT_EQ(pair.x[1], -1.0);
  EXPECT_EQ(pair.x[2], 1.0);
  EXPECT_EQ(pair.y[1], 0.0);
  EXPECT_EQ(pair.y[2], 0.0);
}

struct ErrorCase {
  const char* what;
  double D, c, d;
  int n, u;
  int error;
  bool done;
  const char* block;
};

// The rows are built to reach the check they name. For instance, the row without a pile diameter
// also has a bar diameter of 0, so the bar is not wider than the pile, and the last row gives a
// bar circle radius of 4.5 - 5 = -0.5.
const ErrorCase kErrors[] = {
    {"bar wider than pile", 10.0, 2.0, 11.0, 8, 1, 239, false,
     "**** Runtime Error No. 39 ****\n\nProblem:  Input value for rebar diameter is greater than "
     "pile diameter.\nSolution: Correct the pile geometry data.\n\n"},
    {"no pile diameter", 0.0, 2.0, 0.0, 8, 1, 240, false,
     "**** Runtime Error No. 40 ****\n\nProblem:  Input pile diameter is less than zero.\n"
     "Solution: Correct the pile geometry data.\n\n"},
    {"no cover", 36.0, 0.0, 1.0, 8, 1, 241, true,
     "**** Runtime Error No. 41 ****\n\nProblem:  Clear cover over rebar is less than zero.\n"
     "Solution: Correct pile geometry data.\n\n"},
    {"no bundles", 36.0, 3.0, 1.0, 0, 1, 242, true,
     "**** Runtime Error No. 42 ****\n\nProblem:  Number of bar bundles is less than zero or "
     "greater than 300.\nSolution: Correct pile geometry data.\n\n"},
    {"four bars a bundle", 36.0, 3.0, 1.0, 8, 4, 243, true,
     "**** Runtime Error No. 43 ****\n\nProblem:  Number of bars per bundle is less than zero or "
     "greater than 3.\nSolution: Correct pile geometry data.\n\n"},
    {"cover past the centre", 10.0, 5.0, 1.0, 8, 1, 244, true,
     "**** RUNTIME ERROR NO. 44 ****\n\nProblem:  Computed diameter of rebar circle is less than "
     "or equal to zero.\nSolution: Correct pile geometry data.\n\n"},
};

TEST(ComputeRebarPositionsCircle, EachFailedCheckWritesItsBlock) {
  for (const ErrorCase& e : kErrors) {
    SCOPED_TRACE(e.what);
    // A copy, because the table is const and Place takes the diameter by reference.
    double d = e.d;
    const Placement p = Place(e.D, e.c, d, e.n, e.u);
    EXPECT_EQ(p.error, e.error);
    EXPECT_EQ(p.done, e.done);
    EXPECT_EQ(p.report, e.block);  // no message code: nothing after the block
    // 39 and 40 place nothing; the later checks still compute the positions.
    EXPECT_EQ(p.x[1] == kUnplaced, !e.done);
  }
}

TEST(ComputeRebarPositionsCircle, CoverZeroStillPlacesTheBars) {
  double d = 1.0;
  const Placement p = Place(36.0, 0.0, d, 8, 1);
  EXPECT_EQ(p.error, 241);
  // 17.5 is (36 - 1) / 2 with nothing taken off for cover: the error is recorded, yet the
  // positions can be used.
  EXPECT_NEAR(p.x[1], 17.5, kRoundOff);
}

TEST(ComputeRebarPositionsCircle, HugeBarDiameterBecomesZeroForTheCaller) {
  double d = 150.0;
  const Placement p = Place(1000.0, 3.0, d, 4, 1);
  EXPECT_EQ(d, 0.0);
  EXPECT_EQ(p.error, 0);
  // The zero already counts in the radius: 500 - 3 = 497, where a diameter of 150 would give 422.
  EXPECT_NEAR(p.x[1], 497.0, kRoundOff);
}

TEST(ComputeRebarPositionsCircle, NeverWritesPastTheBarTable) {
  // 300 bundles of 3 would be 900 bars; the sanitizer build checks the writes.
  double d = 0.1;
  const Placement full = Place(1000.0, 3.0, d, 300, 3);
  EXPECT_EQ(full.error, 0);
  // Slots past the last bar are cleared to zero, so a value here shows that the table is filled to
  // its end.
  EXPECT_NE(full.x[kMaxBars], 0.0);
  const Placement over = Place(1000.0, 3.0, d, 5000, 1);
  EXPECT_EQ(over.error, 242);
}

}  // namespace
}  // namespace tarvo
