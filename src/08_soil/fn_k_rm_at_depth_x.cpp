/*
 * Finds the strain factor at a depth by searching the points of all layers for an exact match, and
 * otherwise interpolates within the given layer.
 */
#include "08_soil/fn_k_rm_at_depth_x.h"

#include "08_soil/layer_point_count.h"

namespace tarvo {

namespace {

// The straight line through the layer's top and bottom values; the top value
// for a layer of zero thickness.
double Along_Layer(const Model& m, double X, int layer) {
  if (layer < 1 || layer > kMaxSoilLayers) return 0.0;
  const int top = 2 * layer - 1;
  const int bottom = 2 * layer;
  const double span = m.XLayerPoint[bottom] - m.XLayerPoint[top];
  if (span == 0.0) return m.k_rm[top];
  return m.k_rm[top] + (X - m.XLayerPoint[top]) * (m.k_rm[bottom] - m.k_rm[top]) / span;
}

}  // namespace

double fn_k_rm_at_Depth_X(const Model& m, const double& X, const int& layer) {
  const int np = Layer_Point_Count(m);
  // A depth at or above the first point matches no interval and leaves i at the last point, so it
  // ends in Along_Layer.
  int i = np < 2 ? 1 : np;
  for (int j = 2; j <= np; ++j) {
    if (m.XLayerPoint[j - 1] < X && X <= m.XLayerPoint[j]) {
      i = j;
      break;
    }
  }
  if (np >= 1 && X == m.XLayerPoint[np]) return m.k_rm[np];
  if (i >= np || X == m.PileLength) {
    if (X == m.XLayerPoint[i]) return m.k_rm[i];
    return Along_Layer(m, X, layer);
  }
  if (X == m.XLayerPoint[i]) {
    // Touching layers store their common depth twice. For points 0, 10, 10, 20 and X = 10, i is 2
    // and point 3 is the lower layer's top; if its value is not positive, the upper layer's bottom
    // value is used.
    if (m.XLayerPoint[i + 1] == m.XLayerPoint[i] && m.k_rm[i + 1] > 0.0) return m.k_rm[i + 1];
    return m.k_rm[i];
  }
  return Along_Layer(m, X, layer);
}

}  // namespace tarvo
