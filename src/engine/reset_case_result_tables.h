#pragma once
#include "model/model.h"

namespace tarvo {

// Clears the per-case moment and shear envelopes and node results at the start of a call.
void Reset_Case_Result_Tables(Model& m);

}  // namespace tarvo
