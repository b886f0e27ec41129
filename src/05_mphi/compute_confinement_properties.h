#pragma once
#include "12_model/model.h"

namespace tarvo {

// Confined concrete and bar strain hardening of the current confined section, with its report lines.
void Compute_Confinement_Properties(Model& m);

}  // namespace tarvo
