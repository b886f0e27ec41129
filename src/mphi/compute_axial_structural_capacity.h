#pragma once
#include "model/model.h"

namespace tarvo {

// Nominal axial compression capacity of the current section, with its report lines.
void Compute_Axial_Structural_Capacity(Model& m);

}  // namespace tarvo
