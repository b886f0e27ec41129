#pragma once
#include "12_model/model.h"

namespace tarvo {

// RQD in percent at vertical depth X from the layer-point table: linear between
// points; at a boundary between two layers the mean of the two values, or the
// one that is not zero. Records input error 31 (X below the deepest point) or
// 49 (RQD outside 0..100); returns 0 after an error.
double fn_RQD_at_Depth_X(Model& m, const double& X);

}  // namespace tarvo
