#pragma once
#include "12_model/model.h"

namespace tarvo {

// The initial modulus of weak rock Eir (psi or kPa) at vertical depth X: the
// straight line between SubgradeKTop and SubgradeKBottom of `layer` over its
// depths. Records runtime error 20 for a layer whose top and bottom are equal;
// returns 0 after it.
double fn_Eir_at_Depth_X(Model& m, const int& layer, const double& X);

}  // namespace tarvo
