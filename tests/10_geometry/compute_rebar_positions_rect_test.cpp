/*
 * Checks the placing of bars and bundles around the perimeter of a rectangular section, the count
 * of bundles in such a layout, and the error blocks for bad input. Place runs the routine on a
 * fresh model with marker-filled arrays and keeps the outcome in a Placement for the tests to
 * compare. Bars are stored row by row from the bottom, each row from left to right, and inner rows
 * hold their two end bundles alone.
 */
#include "10_geometry/compute_rebar_positions_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;

constexpr double kRoundOff = 1e-12;
constexpr double kUnplaced = 99.0;

struct Placement {
  Arr1<double, kMaxBars> x{}, y{};
  bool done = false;
  int error = 0;
  std::string report;
};

Placement Place(double B, double D, double c, double d, int n, int nx, int ny, int u) {
  auto mp = Make_Model();
  Model& m = *mp;
  // Set up before the call so that the report text is caught, and read before the sinks go out of
  // scope.
  CapturedSinks sinks(m);
  Placement p;
  p.x.fill(kUnplaced);
  p.y.fill(kUnplaced);
  Compute_Rebar_Positions_Rect(m, p.x, p.y, B, D, c, d, n, nx, ny, u, p.done);
  p.error = m.i_Error_Code;
  p.report = sinks.report();
  return p;
}

void Expect_Positions(const Placement& p, const std::vector<std::pair<double, double>>& xy) {
  for (std::size_t k = 1; k <= xy.size(); ++k) {
    EXPECT_NEAR(p.x[k], xy[k - 1].first, kRoundOff) << "bar " << k;
    EXPECT_NEAR(p.y[k], xy[k - 1].second, kRoundOff) << "bar " << k;
  }
  // The slot after the last listed bar must be cleared, so xy has to name all bars of the layout.
  EXPECT_EQ(p.x[xy.size() + 1], 0.0);
  EXPECT_EQ(p.y[xy.size() + 1], 0.0);
}

TEST(ComputeRebarPositionsRect, ThreeByThreeStoresThreeTwoThree) {
  // B = 18, D = 24, cover 2, bar 1: half sizes w = 6.5, h = 9.5.
  const Placement p = Place(18.0, 24.0, 2.0, 1.0, 8, 3, 3, 1);
  // Stops the test here if nothing was placed, since the marker values would only add failures.
  ASSERT_TRUE(p.done);
  EXPECT_EQ(p.error, 0);
  Expect_Positions(p, {{-6.5, -9.5}, {0.0, -9.5}, {6.5, -9.5}, {-6.5, 0.0}, {6.5, 0.0},
                       {-6.5, 9.5}, {0.0, 9.5}, {6.5, 9.5}});
}

TEST(ComputeRebarPositionsRect, SingleRowsAndColumnsLieOnTheAxes) {
  // With one row the bars go to y = 0 instead of a face; with one column, below, they go to x = 0.
  Expect_Positions(Place(18.0, 24.0, 2.0, 1.0, 3, 3, 1, 1), {{-6.5, 0.0}, {0.0, 0.0}, {6.5, 0.0}});
  Expect_Positions(Place(18.0, 24.0, 2.0, 1.0, 2, 1, 2, 1), {{0.0, -9.5}, {0.0, 9.5}});
}

TEST(ComputeRebarPositionsRect, PairsAndTriplesFormAroundInsetCentres) {
  // Pairs: centres at x = +-(w - d) = +-5.5, bars d/2 either side.
  Expect_Positions(Place(18.0, 24.0, 2.0, 1.0, 4, 2, 2, 2),
                   {{-6.0, -9.5}, {-5.0, -9.5}, {5.0, -9.5}, {6.0, -9.5},
                    {-6.0, 9.5}, {-5.0, 9.5}, {5.0, 9.5}, {6.0, 9.5}});
  // Triples: rows at +-t, t = h - 2d/sqrt(3); an equilateral triangle of side d.
  const Placement p = Place(18.0, 24.0, 2.0, 1.0, 4, 2, 2, 3);
  // t is about 8.345. The lower two bars lie sqrt(3)/6 below the bundle's centre and the third
  // sqrt(3)/3 above it, towards the middle of the section.
  const double t = 9.5 - 2.0 / std::sqrt(3.0);
  EXPECT_NEAR(p.x[1], -6.0, kRoundOff);
  EXPECT_NEAR(p.y[1], -t - std::sqrt(3.0) / 6.0, kRoundOff);
  EXPECT_NEAR(p.x[3], -5.5, kRoundOff);
  EXPECT_NEAR(p.y[3], -t + std::sqrt(3.0) / 3.0, kRoundOff);
  // Covers the sides 1-2, 1-3 and 2-3 of the first bundle.
  for (int a : {1, 2}) {
    for (int b = a + 1; b <= 3; ++b)
      EXPECT_NEAR(std::hypot(p.x[a] - p.x[b], p.y[a] - p.y[b]), 1.0, kRoundOff);
  }
  // Four bundles of three fill slots 1 to 12.
  EXPECT_EQ(p.x[13], 0.0);
}

TEST(ComputeRebarPositionsRect, PerimeterCountOfTheLayout) {
  const struct {
    int nx, ny, bundles;
  } cases[] = {{3, 3, 8}, {2, 2, 4}, {4, 5, 14}, {1, 4, 4}, {5, 1, 5}, {1, 1, 1}, {0, 3, 0}, {3, -1, 0}};
  for (const auto& c : cases) EXPECT_EQ(fn_Rect_Perimeter_Bundles(c.nx, c.ny), c.bundles) << c.nx << "x" << c.ny;
}

struct ErrorCase {
  const char* what;
  double B, D, c, d;
  int u;
  int error;
  bool done;
  const char* problem;
};

// The rows without width or depth use a bar diameter no larger than the bad dimension (0 with 0,
// -2 with -1), so the check of bar against pile does not answer first. In the last two rows the
// half size is 2.5 - 2 - 0.5 = 0, which already counts as an error.
const ErrorCase kErrors[] = {
    {"bar wider than pile", 0.8, 24.0, 2.0, 1.0, 1, 239, false,
     "Problem:  Input value for rebar diameter is greater than pile width."},
    {"bar deeper than pile", 18.0, 0.8, 2.0, 1.0, 1, 239, false,
     "Problem:  Input value for rebar diameter is greater than pile depth."},
    {"no width", 0.0, 24.0, 2.0, 0.0, 1, 240, false, "Problem:  Input pile width is less than zero."},
    {"no depth", 18.0, -1.0, 2.0, -2.0, 1, 240, false, "Problem:  Input pile depth is less than zero."},
    {"no cover", 18.0, 24.0, 0.0, 1.0, 1, 241, true, "Problem:  Clear cover over rebar is less than zero."},
    {"four bars a bundle", 18.0, 24.0, 2.0, 1.0, 4, 243, true,
     "Problem:  Number of bars per bundle is less than zero or greater than 3."},
    {"too narrow", 5.0, 24.0, 2.0, 1.0, 1, 244, true,
     "Problem:  Computed width of rebar layout is less than or equal to zero."},
    {"too shallow", 18.0, 5.0, 2.0, 1.0, 1, 244, true,
     "Problem:  Computed depth of rebar layout is less than or equal to zero."},
};

TEST(ComputeRebarPositionsRect, EachFailedCheckWritesItsBlock) {
  for (const ErrorCase& e : kErrors) {
    SCOPED_TRACE(e.what);
    // Eight bundles match the 3 by 3 perimeter, so the layout itself is valid in all rows.
    const Placement p = Place(e.B, e.D, e.c, e.d, 8, 3, 3, e.u);
    EXPECT_EQ(p.error, e.error);
    EXPECT_EQ(p.done, e.done);
    // The block numbers are the error codes less 200, and 244 alone has its title in capitals.
    const std::string title = e.error == 244 ? "**** RUNTIME ERROR NO. 44 ****"
                                             : "**** Runtime Error No. " + std::to_string(e.error - 200) + " ****";
    // The wording changes after 240: the later blocks leave out "the".
    const std::string solution = e.error <= 240 ? "Solution: Correct the pile geometry data."
                                                : "Solution: Correct pile geometry data.";
    EXPECT_EQ(p.report, title + "\n\n" + e.problem + "\n" + solution + "\n\n");
    // Codes 239 and 240 end the routine before the arrays are touched; the later ones still place
    // bars.
    EXPECT_EQ(p.x[1] == kUnplaced, !e.done);
  }
}

TEST(ComputeRebarPositionsRect, NeverWritesPastTheBarTable) {
  // A 100 by 100 perimeter of triples holds far more than 300 bars.
  const Placement p = Place(2000.0, 2000.0, 2.0, 1.0, 300, 100, 100, 3);
  // The perimeter has 396 bundles, or 1188 bars, yet running out of slots is not reported as an
  // error.
  EXPECT_EQ(p.error, 0);
  EXPECT_NE(p.y[kMaxBars], 0.0);
}

}  // namespace
}  // namespace tarvo
