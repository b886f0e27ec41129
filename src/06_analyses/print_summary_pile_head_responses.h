#pragma once
#include "12_model/model.h"

namespace tarvo {

// Summary of pile-head responses over all load cases and, with LRFD, the LRFD checks.
void Print_Summary_Pile_Head_Responses(Model& m);

}  // namespace tarvo
