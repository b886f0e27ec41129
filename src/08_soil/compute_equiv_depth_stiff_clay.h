#pragma once
#include "12_model/model.h"

namespace tarvo {

// Equivalent top depth of stiff clay layer i without free water ("StfClyAW",
// "StfClyAK") below the first: the integral of min(c b (3 + g z / c + 0.5 z / b),
// 9 c b) from the ground surface equals F0(i), with the layer's top cohesion,
// unit weight and pile width, static and cyclic alike. Writes
// XEqTopBelowGround(i); keeps the physical depth when F0(i) is negligible or
// no depth is found. Records no error of its own.
void Compute_Equiv_Depth_Stiff_Clay(Model& m, int& i);

}  // namespace tarvo
