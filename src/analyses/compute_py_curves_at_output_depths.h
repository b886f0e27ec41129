#pragma once
#include "model/model.h"

namespace tarvo {

// Prints the p-y curves at the output depths (mode 0 or 1 before the cases, 2 after).
void Compute_PY_Curves_At_Output_Depths(Model& m, int mode);

}  // namespace tarvo
