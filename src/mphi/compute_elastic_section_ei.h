#pragma once
#include "model/model.h"

namespace tarvo {

// Stored curves of elastic section `section` at every thrust of the run.
void Compute_Elastic_Section_EI(Model& m, int section);

}  // namespace tarvo
