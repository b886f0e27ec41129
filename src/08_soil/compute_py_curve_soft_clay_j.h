#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "SoftClyJ" layers: the Matlock soft clay curves with the
// factor J of the layer's input (fn_J_at_Depth_X), called as the frame describes
// (src/08_soil/py_criterion_frame.h): two directions, equivalent depth, soil-movement
// load. Records input error 71 (zero strength below the first entry), runtime
// error 38 (a strength that is not a number when e50 must be defaulted) and
// error numbers 235 and 236 (a modulus that is not a number); counts warnings
// -3041 and -3042.
void Compute_PY_Curve_Soft_Clay_J(Model& m, int layer);

}  // namespace tarvo
