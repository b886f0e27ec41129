#pragma once
#include "model/model.h"

namespace tarvo {

// Concrete constants, cracking load and nominal axial tensile capacity of the current section, with their report lines.
void Compute_Tensile_Capacity(Model& m);

}  // namespace tarvo
