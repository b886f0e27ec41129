#pragma once
#include "12_model/model.h"

namespace tarvo {

// Replaces a convergence tolerance of 0 or below by a working default before any
// load case uses it: 0.000001 inches in US customary runs, 2.54E-08 meters
// otherwise (the same length), and notes the reset in the report with an empty
// line after it. A positive tolerance is left as input. Records no error.
void Reset_Convergence_Tolerance(Model& m);

}  // namespace tarvo
