#pragma once
#include "model/model.h"

namespace tarvo {

// Section driver for section i_CurrentSection: report block, moment-curvature curves, capacities.
void Compute_Section_Properties_And_EI(Model& m);

}  // namespace tarvo
