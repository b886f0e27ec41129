#pragma once
#include "12_model/model.h"

namespace tarvo {

// The default subgrade modulus of sand (pci, or kN/m3 in SI runs) for friction
// angle phi_r (radians) and average effective unit weight gamma (pci or kN/m3):
// the submerged curve up to 0.045 pci (12.225 kN/m3), the curve above the water
// table beyond. Generic units record runtime error 13 and give 0; any other
// units code gives 0.
double fn_k_API_Sand_Default(Model& m, const double& phi_r, const double& gamma, const int& units);

}  // namespace tarvo
