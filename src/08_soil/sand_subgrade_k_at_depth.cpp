/*
 * Settles the default case first, which can change the layer table, and passes only layers with
 * differing end values and nonzero thickness to Linear_In_Depth.
 */
#include "08_soil/sand_subgrade_k_at_depth.h"

#include "08_soil/linear_in_depth.h"

namespace tarvo {

double Sand_Subgrade_K_At_Depth(Model& m, int layer, double x_v, bool& default_k) {
  default_k = false;
  if (m.SubgradeKTop[layer] <= 0.0) {
    // With the top value now zero, a later call for this layer takes this branch again.
    m.SubgradeKTop[layer] = 0.0;
    m.SubgradeKBottom[layer] = 0.0;
    default_k = true;
    return 0.0;
  }
  const double top = m.SubgradeKTop[layer];
  const double bottom = m.SubgradeKBottom[layer];
  const double x_top = m.XLayerTop[layer];
  const double x_bottom = m.XLayerBottom[layer];
  if (bottom == top || x_bottom - x_top == 0.0) return top;
  return Linear_In_Depth(x_v, x_top, x_bottom, top, bottom);
}

}  // namespace tarvo
