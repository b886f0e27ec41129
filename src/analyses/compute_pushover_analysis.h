#pragma once
#include "model/model.h"

namespace tarvo {

// Pushover analysis with its report and plot records.
void Compute_Pushover_Analysis(Model& m);

}  // namespace tarvo
