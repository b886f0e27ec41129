/*
 * Finds both extremes in one scan, seeded from vertex 1 because a zero seed would fail for
 * polygons wholly above the axis.
 */
#include "10_geometry/find_polygon_y_range.h"

#include <algorithm>

namespace tarvo {

void Find_Polygon_Y_Range(const Section_Polygon& polygon, int n, double& ymin, double& ymax) {
  ymin = polygon.y[1];
  ymax = polygon.y[1];
  const int count = std::min(n, kMaxPolygonVertices);
  for (int k = 2; k <= count; ++k) {
    ymin = std::min(ymin, polygon.y[k]);
    ymax = std::max(ymax, polygon.y[k]);
  }
}

}  // namespace tarvo
