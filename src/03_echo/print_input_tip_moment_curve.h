#pragma once
#include "12_model/model.h"

namespace tarvo {

// The report's "Moment Resistance Curve at Pile Tip": tip moment against tip
// rotation (radians), in input units. The curve must start at rotation 0 and
// rise strictly in rotation, else input error 50 is recorded.
void Print_Input_Tip_Moment_Curve(Model& m);

}  // namespace tarvo
