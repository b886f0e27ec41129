/*
 * Interpolates the intact rock modulus between the two points of a layer.
 */
#include "08_soil/fn_massrock_prop_at_depth_x.h"

#include "08_soil/linear_in_depth.h"

namespace tarvo {

double fn_MassRock_Prop_at_Depth_X(Model& m, const int& layer, const double& X) {
  if (layer < 1 || layer > kMaxSoilLayers) return 0.0;
  const int top = 2 * layer - 1;
  const int bottom = 2 * layer;
  const double span = m.XLayerPoint[bottom] - m.XLayerPoint[top];
  // A depth above the layer's top is not rejected here. No message is written, so the error code
  // alone marks the 0 as a failure.
  if (X > m.XLayerPoint[bottom] || !(span > 0.0)) {
    m.i_Error_Code = 99;
    return 0.0;
  }
  return Linear_In_Depth(X, m.XLayerPoint[top], m.XLayerPoint[bottom], m.IntactRockModulus[top],
                         m.IntactRockModulus[bottom]);
}

}  // namespace tarvo
