#pragma once
#include "model/model.h"

namespace tarvo {

// Pile buckling analysis with its report and plot records.
void Compute_Pile_Buckling(Model& m);

}  // namespace tarvo
