#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "KS Loess" layers (a hyperbolic curve whose ultimate
// resistance comes from the cone tip resistance), called as the frame describes
// (src/08_soil/py_criterion_frame.h): one direction, no equivalent depth, no
// soil-movement load. Records input error 70 (more than 10 cycles of loading),
// checked at every call before the range is looked at.
void Compute_PY_Curve_Loess(Model& m, int layer);

}  // namespace tarvo
