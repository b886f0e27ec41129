#pragma once
#include "model/model.h"

namespace tarvo {

// Stored elastic-perfectly-plastic curves of section `section` at every thrust of the run.
void Compute_Elastic_Plastic_Section_EI(Model& m, int section);

}  // namespace tarvo
