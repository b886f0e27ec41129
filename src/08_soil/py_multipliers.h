#pragma once
// The p- and y-multipliers of group action at a depth below the pile head, from
// the p-y modification table (1.0 without modifiers or outside the table).
#include "12_model/model.h"

namespace tarvo {

double fn_pMult_at_Depth_X(const Model& m, double X);
double fn_yMult_at_Depth_X(const Model& m, double X);

}  // namespace tarvo
