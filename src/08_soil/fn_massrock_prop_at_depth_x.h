#pragma once
#include "12_model/model.h"

namespace tarvo {

// The intact rock modulus Ei (psi or kPa) of massive rock layer `layer` at
// vertical depth X: the straight line between its two points. X below the
// layer's bottom point, or point depths that do not increase, set error
// number 99 (no message) and give 0.
double fn_MassRock_Prop_at_Depth_X(Model& m, const int& layer, const double& X);

}  // namespace tarvo
