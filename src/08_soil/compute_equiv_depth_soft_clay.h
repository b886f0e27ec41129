#pragma once
#include "12_model/model.h"

namespace tarvo {

// Equivalent top depth of soft clay layer i ("SoftClay", "SoftClyJ") below the
// first: where the integral of the Matlock ultimate resistance of the layer's
// top cohesion, unit weight, J and pile width, from the ground surface, equals
// F0(i). Writes XEqTopBelowGround(i); keeps the physical depth when F0(i) is
// negligible or no depth is found. Records no error of its own.
void Compute_Equiv_Depth_Soft_Clay(Model& m, int& i);

}  // namespace tarvo
