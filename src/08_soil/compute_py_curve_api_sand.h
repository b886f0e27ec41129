#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "API Sand" layers (the hyperbolic-tangent sand curve,
// static or cyclic), called as the frame describes
// (src/08_soil/py_criterion_frame.h): two directions, equivalent depth,
// soil-movement load. A layer whose top subgrade modulus is 0 or less has both
// of its moduli set to 0 and uses the default modulus from then on. Records
// input errors 1 (zero friction angle below the first entry) and 2 (a slope
// steeper than the friction angle) and runtime error 13 (default modulus in
// generic units); counts warnings -303 and -3030.
void Compute_PY_Curve_API_Sand(Model& m, int layer);

}  // namespace tarvo
