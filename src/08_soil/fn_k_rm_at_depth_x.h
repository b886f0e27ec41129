#pragma once
#include "12_model/model.h"

namespace tarvo {

// The weak rock strain factor k_rm at vertical depth X for `layer`: linear
// through the layer's two points; at a boundary between two layers the lower
// layer's top value when it is positive. Records no error.
double fn_k_rm_at_Depth_X(const Model& m, const double& X, const int& layer);

}  // namespace tarvo
