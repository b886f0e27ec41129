#pragma once
#include "12_model/model.h"

namespace tarvo {

// Equivalent top depth of API sand layer i ("API Sand") below the first: the
// integral of max(0.9, 3 - 0.8 z / b) x min(C1 g z^2 + C2 g b z, C3 g b z) from
// the ground surface equals F0(i), with the layer's friction angle, unit weight
// and pile width at its top, static and cyclic alike. Writes
// XEqTopBelowGround(i); keeps the physical depth when F0(i) is negligible or no
// depth is found. Records input error 1 when the friction angle is zero at
// both points of the layer.
void Compute_Equiv_Depth_API_Sand(Model& m, int& i);

}  // namespace tarvo
