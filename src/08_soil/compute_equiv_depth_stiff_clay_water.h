#pragma once
#include "12_model/model.h"

namespace tarvo {

// Equivalent top depth of stiff clay layer i with free water ("StfClyBW") below
// the first: the integral of the static or cyclic ultimate resistance of the
// layer (average cohesion above its top, top cohesion for the 11 c b limit, its
// unit weight and pile width) from the ground surface equals F0(i). Writes
// XEqTopBelowGround(i); keeps the physical depth when F0(i) is negligible or no
// depth is found. Records no error of its own.
void Compute_Equiv_Depth_Stiff_Clay_Water(Model& m, int& i);

}  // namespace tarvo
