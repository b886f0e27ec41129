#pragma once
#include "12_model/model.h"

namespace tarvo {

// Equivalent top depth of Reese sand layer i ("Sand") below the first: the
// integral of A x min(ps, pd) (A of Compute_Reese_Sand_A_B, static or cyclic)
// from the ground surface equals F0(i), with the layer's friction angle, unit
// weight and pile width at its top. Writes XEqTopBelowGround(i); keeps the
// physical depth when F0(i) is negligible or no depth is found. Records input
// error 8 when the friction angle is zero at both points of the layer.
void Compute_Equiv_Depth_Sand(Model& m, int& i);

}  // namespace tarvo
