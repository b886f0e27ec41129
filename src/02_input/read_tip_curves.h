#pragma once
#include "12_model/model.h"

namespace tarvo {

// "TIP SHEAR": a count line, then per point a line with its running number, the
// pile-tip deflection and the tip shear. A count of 0 or less reads nothing more.
// A count above 52 is input error 90 (nothing stored), a negative tip shear
// input error 92.
void Read_Tip_Shear_Data(Model& m);

// "TIP MOMENT": the same for the tip rotation (radians) and the tip moment.
// (The echo tests that the deflections and rotations start at 0 and increase.)
void Read_Tip_Moment_Data(Model& m);

}  // namespace tarvo
