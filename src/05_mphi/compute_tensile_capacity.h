#pragma once
// Concrete constants (Ec, ft, e0, cracking strain) of the current section, the
// tensile load that cracks its concrete (ConcreteCrackingThrust, negative) and
// its nominal axial tensile capacity (AxialTensionCapacity, negative), with
// their report lines. Runs after Compute_Axial_Structural_Capacity. Records no
// error.
#include "12_model/model.h"

namespace tarvo {

void Compute_Tensile_Capacity(Model& m);

}  // namespace tarvo
