/*
 * Turns outlines or bar centres by the model's loading-angle matrix, working through local arrays
 * so that source and target may be the same.
 */
#include "10_geometry/rotate_section_polygon.h"

#include <algorithm>

namespace tarvo {

void Rotate_Section_Polygon(Model& m, const Arr1<double, kMaxPolygonVertices>& xs,
                            const Arr1<double, kMaxPolygonVertices>& ys,
                            Arr1<double, kMaxPolygonVertices>& xt,
                            Arr1<double, kMaxPolygonVertices>& yt, int n) {
  const auto& R = m.LoadingAngleRotation;
  // Read the source before clearing: the caller may turn an outline in place.
  const int count = std::min(n, kMaxPolygonVertices);
  // The extra place allows indexing from 1; only places 1 to count are written and read.
  double x_new[kMaxPolygonVertices + 1];
  double y_new[kMaxPolygonVertices + 1];
  for (int k = 1; k <= count; ++k) {
    // With rows (0, -1) and (1, 0) the point (2, 1) becomes (-1, 2).
    x_new[k] = R[0][0] * xs[k] + R[0][1] * ys[k];
    y_new[k] = R[1][0] * xs[k] + R[1][1] * ys[k];
  }
  // Clearing all entries keeps vertices of a longer, earlier outline from staying behind the new
  // ones.
  xt.fill(0.0);
  yt.fill(0.0);
  for (int k = 1; k <= count; ++k) {
    xt[k] = x_new[k];
    yt[k] = y_new[k];
  }
}

void Rotate_Section_Polygon(Model& m, const Section_Polygon& source, Section_Polygon& target, int n) {
  Rotate_Section_Polygon(m, source.x, source.y, target.x, target.y, n);
}

}  // namespace tarvo
