/*
 * Finds the area of an outline at or below a horizontal level by cutting the outline there and
 * measuring what is left. All vertices are first flagged inside or outside, then the edges are
 * clipped in order, the closing edge from n to 1 last, and repeated vertices are dropped. Flags
 * and clipped outline are kept in the model, so each call overwrites them and the polygon passed
 * in must not be m.ClipTarget itself.
 */
#include "10_geometry/fn_polygon_area_below_y.h"

#include <algorithm>

#include "10_geometry/fn_polygon_area.h"

namespace tarvo {

namespace {

void Append_Vertex(Section_Polygon& target, int& count, double x, double y) {
  ++count;
  if (count > kMaxPolygonVertices) return;
  target.x[count] = x;
  target.y[count] = y;
}

void Remove_Vertex(Section_Polygon& p, int& count, int j) {
  for (int k = j; k < count; ++k) {
    p.x[k] = p.x[k + 1];
    p.y[k] = p.y[k + 1];
  }
  --count;
}

// This is a squared distance: vertices less than 1e-4 apart count as one.
constexpr double kSameVertexSquared = 1e-8;

}  // namespace

void Clip_Polygon_Edge_At_Y(const Section_Polygon& source, Section_Polygon& target, int i1, int i2,
                            int& count, const Arr1<bool, kMaxPolygonVertices>& inside, double level) {
  const double x1 = source.x[i1], y1 = source.y[i1];
  const double x2 = source.x[i2], y2 = source.y[i2];
  // From (0, 0) to (4, 2) with level 1 the slope is 0.5 and the crossing is at 0 + 1 / 0.5 = 2. A
  // vertical edge would divide by zero, so it keeps its x. A horizontal edge never asks, since
  // both its ends have the same flag.
  auto crossing_x = [&] { return x2 == x1 ? x1 : x1 + (level - y1) / ((y2 - y1) / (x2 - x1)); };
  if (inside[i1] && inside[i2]) {
    // Only the first edge adds its start; a later edge finds it already appended as the end of the
    // edge before.
    if (count == 0) Append_Vertex(target, count, x1, y1);
    Append_Vertex(target, count, x2, y2);
  } else if (inside[i1]) {
    if (count == 0) Append_Vertex(target, count, x1, y1);
    Append_Vertex(target, count, crossing_x(), level);
  } else if (inside[i2]) {
    Append_Vertex(target, count, crossing_x(), level);
    Append_Vertex(target, count, x2, y2);
  }
}

double fn_Polygon_Area_Below_Y(Model& m, const Section_Polygon& polygon, int n, double level) {
  n = std::min(n, kMaxPolygonVertices);
  if (n < 1) return 0.0;
  auto& inside = m.ClipInside;
  Section_Polygon& t = m.ClipTarget;
  for (int k = 1; k <= n; ++k) inside[k] = polygon.y[k] <= level;
  int count = 0;
  for (int k = 1; k < n; ++k) Clip_Polygon_Edge_At_Y(polygon, t, k, k + 1, count, inside, level);
  Clip_Polygon_Edge_At_Y(polygon, t, n, 1, count, inside, level);
  // Too many vertices for the scratch outline: more than the strips allow anyway.
  if (count > kMaxPolygonVertices) return 0.0;

  // When vertex 1 is inside, the closing edge has appended it again as an exact copy, so == is
  // enough here.
  if (count >= 1 && t.x[count] == t.x[1] && t.y[count] == t.y[1]) --count;

  // Drop repeated vertices (a crossing that falls on a vertex).
  int i = 1;
  while (i < count) {
    int j = i + 1;
    while (j <= count) {
      const double dx = t.x[i] - t.x[j];
      const double dy = t.y[i] - t.y[j];
      if (dx * dx + dy * dy < kSameVertexSquared) {
        Remove_Vertex(t, count, j);
        if (i > 1) --i;
      }
      ++j;
    }
    ++i;
  }
  return fn_Polygon_Area(m, t, count);
}

double fn_Polygon_Area_Between_Y(Model& m, const Section_Polygon& polygon, int n, double lower,
                                 double upper) {
  return fn_Polygon_Area_Below_Y(m, polygon, n, upper) - fn_Polygon_Area_Below_Y(m, polygon, n, lower);
}

}  // namespace tarvo
