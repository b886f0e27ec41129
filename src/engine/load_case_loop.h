#pragma once
#include "model/model.h"

namespace tarvo {

// Analyses every load case 1..Num_Cases_To_Run; counts analysed and converged cases.
void Run_Load_Case_Loop(Model& m);

}  // namespace tarvo
