#pragma once
#include "12_model/model.h"

namespace tarvo {

// Equivalent top depth of cemented silt layer i ("Cem Silt") below the first:
// the integral of A x min(C1 g z^2 + C2 g b z, C3 g b z) (A from the static or
// cyclic ten-point table of Reese sand) from the ground surface equals F0(i),
// with the friction angle at the layer's top, its unit weight and pile width.
// Writes XEqTopBelowGround(i); keeps the physical depth when F0(i) is
// negligible or no depth is found. Records input error 10 when the friction
// angle is zero at both points of the layer.
void Compute_Equiv_Depth_Cemented_Silt(Model& m, int& i);

}  // namespace tarvo
