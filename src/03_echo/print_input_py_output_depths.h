#pragma once
#include "12_model/model.h"

namespace tarvo {

// Keeps the depths of printed p-y curves that lie between the ground surface and
// the pile tip (PileLength * cos(BatterAngle)) at the front of
// PY_Output_Depth_List, in their order and with their own y-values, and sets
// i_PrintPYCurves to 1 when any is kept, else 0. A depth that is not a number is
// dropped without a message. Writes the report's "Specified Depths for Output of
// p-y Curves" (depths in input units). A depth below the tip records input error
// 30, one above the ground surface or negative input error 29; the list then
// holds the depths accepted before it and no table is written.
void Print_Input_PY_Output_Depths(Model& m);

}  // namespace tarvo
