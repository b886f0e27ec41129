#pragma once
#include "12_model/model.h"

namespace tarvo {

// "GROUPEFF" and "GROUP EFFECT FACTORS": the count line into Num_PY_Modifiers
// (whatever the option), then, only with "UsePYModifiers YES", per row a line
// with its running number, depth, p-multiplier and y-multiplier. A count above
// 80 is input error 90 (nothing stored); a depth above the row before it, a
// negative p-multiplier or a y-multiplier of 0 or less input error 92.
void Read_PY_Multipliers(Model& m);

}  // namespace tarvo
