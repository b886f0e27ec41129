#pragma once
#include "12_model/model.h"

namespace tarvo {

// The report's "Shear Resistance Curve at Pile Tip": tip shear against tip
// deflection, in input units. The curve must start at deflection 0 and rise
// strictly in deflection, else input error 50 is recorded.
void Print_Input_Tip_Shear_Curve(Model& m);

}  // namespace tarvo
