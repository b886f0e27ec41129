/*
 * Signed shoelace area, starting with the closing edge from n to 1: counter-clockwise vertices
 * give a positive result, clockwise a negative one.
 */
#include "10_geometry/fn_polygon_area.h"

namespace tarvo {

double fn_Polygon_Area(const Model& m, const Section_Polygon& polygon, int n) {
  if (n < 3 || n > m.NumSlices || n > kMaxPolygonVertices) return 0.0;
  const auto& x = polygon.x;
  const auto& y = polygon.y;
  double sum = x[n] * y[1] - x[1] * y[n];
  for (int k = 1; k < n; ++k) sum += x[k] * y[k + 1] - x[k + 1] * y[k];
  return 0.5 * sum;
}

}  // namespace tarvo
