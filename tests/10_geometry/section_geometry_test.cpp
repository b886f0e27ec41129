// Circle segments, polygon areas, clipping and turning of outlines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "10_geometry/find_polygon_y_range.h"
#include "10_geometry/fn_circular_segment_area.h"
#include "10_geometry/fn_polygon_area.h"
#include "10_geometry/fn_polygon_area_below_y.h"
#include "10_geometry/rotate_section_polygon.h"
#include "12_model/model.h"

namespace tarvo {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRoundOff = 1e-10;  // areas of order 100, a few ulps of every term

Section_Polygon Polygon(std::initializer_list<std::pair<double, double>> vertices, int& n) {
  Section_Polygon p;
  n = 0;
  for (auto [x, y] : vertices) {
    ++n;
    p.x[n] = x;
    p.y[n] = y;
  }
  return p;
}

// Octagon of width W with corners cut at a from the centre line, counter-clockwise from the bottom right.
Section_Polygon Octagon(double W, double a, int& n) {
  const double h = W / 2.0;
  return Polygon({{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}}, n);
}

TEST(CircularSegmentArea, ClosedFormsAndClampedHeights) {
  const double D = 36.0;
  struct Case {
    double h, expected;
  } cases[] = {
      {D / 2.0, kPi * D * D / 8.0},
      {0.0, 0.0},
      {D, kPi * D * D / 4.0},
      {-1.0, 0.0},
      {2.0 * D, kPi * D * D / 4.0},
      // h = D/4: half-angle pi/3, area r^2 (theta - sin theta cos theta).
      {D / 4.0, 18.0 * 18.0 * (kPi / 3.0 - std::sin(kPi / 3.0) * std::cos(kPi / 3.0))},
  };
  for (const Case& c : cases) EXPECT_NEAR(fn_Circular_Segment_Area(D, c.h), c.expected, kRoundOff) << c.h;
  EXPECT_EQ(fn_Circular_Segment_Area(0.0, 1.0), 0.0);
  EXPECT_EQ(fn_Circular_Segment_Area(0.0, 0.0), 0.0);
}

TEST(CircularSegmentArea, GuardedArcCosineClampsAndWritesBack) {
  double a = 1.0 + 1e-9;
  EXPECT_EQ(fn_Safe_ACos(a), 0.0);
  EXPECT_EQ(a, 1.0);
  a = -1.0 - 1e-9;
  EXPECT_NEAR(fn_Safe_ACos(a), kPi, kRoundOff);
  EXPECT_EQ(a, -1.0);
  a = 0.0;
  EXPECT_EQ(fn_Safe_ACos(a), kPi / 2.0);
  a = -0.5;
  EXPECT_NEAR(fn_Safe_ACos(a), 2.0 * kPi / 3.0, kRoundOff);
}

TEST(PolygonArea, RectangleOctagonsAndVertexLimits) {
  auto mp = Make_Model();
  Model& m = *mp;
  int n = 0;
  const Section_Polygon rect = Polygon({{-5, -3}, {5, -3}, {5, 3}, {-5, 3}}, n);
  EXPECT_NEAR(fn_Polygon_Area(m, rect, n), 60.0, kRoundOff);
  EXPECT_EQ(fn_Polygon_Area(m, rect, 2), 0.0);

  // Chamfered square of width 14, chamfer 0.5: W^2 - 4 c^2/2.
  const Section_Polygon chamfered = Octagon(14.0, 6.5, n);
  EXPECT_NEAR(fn_Polygon_Area(m, chamfered, n), 196.0 - 0.5, kRoundOff);
  // Octagonal pile of width 24: cut corners of legs h - a.
  const double leg = 12.0 - 0.2071 * 24.0;
  EXPECT_NEAR(fn_Polygon_Area(m, Octagon(24.0, 0.2071 * 24.0, n), n), 576.0 - 2.0 * leg * leg, kRoundOff);

  // More vertices than strips: no area.
  Section_Polygon circle;
  const int many = 101;
  for (int k = 1; k <= many; ++k) {
    circle.x[k] = std::cos(2.0 * kPi * (k - 1) / many);
    circle.y[k] = std::sin(2.0 * kPi * (k - 1) / many);
  }
  EXPECT_EQ(fn_Polygon_Area(m, circle, many), 0.0);
  EXPECT_EQ(fn_Polygon_Area_Below_Y(m, circle, many, 2.0), 0.0);  // clipped part keeps 101 vertices
  EXPECT_GT(fn_Polygon_Area_Below_Y(m, circle, many, -0.5), 0.0);  // a cap of fewer vertices
  EXPECT_GT(fn_Polygon_Area(m, circle, 100), 3.0);
}

TEST(PolygonAreaBelowY, LevelsAcrossARectangle) {
  auto mp = Make_Model();
  Model& m = *mp;
  int n = 0;
  const Section_Polygon rect = Polygon({{-5, -3}, {5, -3}, {5, 3}, {-5, 3}}, n);
  struct Case {
    double level, expected;
  } cases[] = {{10.0, 60.0}, {3.0, 60.0}, {0.0, 30.0}, {-3.0, 0.0}, {-4.0, 0.0}, {1.5, 45.0}};
  for (const Case& c : cases)
    EXPECT_NEAR(fn_Polygon_Area_Below_Y(m, rect, n, c.level), c.expected, kRoundOff) << c.level;
  // One strip of height t inside the rectangle, vertical sides exactly.
  EXPECT_NEAR(fn_Polygon_Area_Between_Y(m, rect, n, 0.25, 0.31), 10.0 * 0.06, kRoundOff);
}

TEST(PolygonAreaBelowY, LevelThroughAVertexAndOctagonHalves) {
  auto mp = Make_Model();
  Model& m = *mp;
  int n = 0;
  // A diamond: the level through its side vertices keeps the lower half.
  const Section_Polygon diamond = Polygon({{0, -2}, {2, 0}, {0, 2}, {-2, 0}}, n);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(m, diamond, n, 0.0), 4.0, kRoundOff);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(m, diamond, n, 2.0), 8.0, kRoundOff);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(m, diamond, n, -2.0), 0.0, kRoundOff);
  // Symmetry: the octagon's lower half, and a band through a chamfer by the trapezoid rule.
  const Section_Polygon oct = Octagon(14.0, 6.5, n);
  EXPECT_NEAR(fn_Polygon_Area_Below_Y(m, oct, n, 0.0), 195.5 / 2.0, kRoundOff);
  // Band 6.6 < y <= 6.8: widths 2 (7 - (y - 6.5)) at its ends.
  EXPECT_NEAR(fn_Polygon_Area_Between_Y(m, oct, n, 6.6, 6.8), 0.2 * (2 * 6.9 + 2 * 6.7) / 2.0, kRoundOff);
}

TEST(RotateSectionPolygon, QuarterTurnAndRange) {
  auto mp = Make_Model();
  Model& m = *mp;
  int n = 0;
  const Section_Polygon rect = Polygon({{-5, -3}, {5, -3}, {5, 3}, {-5, 3}}, n);
  m.LoadingAngleRotation[0][0] = 0.0;
  m.LoadingAngleRotation[0][1] = -1.0;
  m.LoadingAngleRotation[1][0] = 1.0;
  m.LoadingAngleRotation[1][1] = 0.0;
  Section_Polygon turned;
  turned.x.fill(7.0);
  Rotate_Section_Polygon(m, rect, turned, n);
  EXPECT_EQ(turned.x[1], 3.0);
  EXPECT_EQ(turned.y[1], -5.0);
  EXPECT_EQ(turned.x[5], 0.0);  // cleared beyond n
  double ymin = 0, ymax = 0;
  Find_Polygon_Y_Range(turned, n, ymin, ymax);
  EXPECT_EQ(ymin, -5.0);
  EXPECT_EQ(ymax, 5.0);
  EXPECT_NEAR(fn_Polygon_Area(m, turned, n), 60.0, kRoundOff);
  Find_Polygon_Y_Range(rect, 1, ymin, ymax);
  EXPECT_EQ(ymin, -3.0);
  EXPECT_EQ(ymax, -3.0);
  Rotate_Section_Polygon(m, rect, turned, 0);
  EXPECT_EQ(turned.y[1], 0.0);
}

}  // namespace
}  // namespace tarvo
