#pragma once
#include "12_model/model.h"

namespace tarvo {

// Section types 4 (steel pipe) and 15-18 (H piles and AISC shapes, an AISC
// pipe read as a pipe): fills the working set (the steel in the casing values),
// writes the dimensions-and-properties block with area, inertia, EI, plastic
// modulus and plastic moment, then the axial capacities.
void Compute_Steel_Section_Properties(Model& m, const Section_Record& r);

}  // namespace tarvo
