#pragma once
#include "model/model.h"

namespace tarvo {

// Strand modulus, strength, cover and prestress of the current prestressed section, with their report lines.
void Compute_Strand_Properties(Model& m);

}  // namespace tarvo
