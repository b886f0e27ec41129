#pragma once
#include "model/model.h"

namespace tarvo {

// Equivalent top depths of the soil layers (layering correction).
void Compute_Layering_Corrections(Model& m);

}  // namespace tarvo
