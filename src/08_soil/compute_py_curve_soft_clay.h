#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "SoftClay" layers (Matlock soft clay, static or cyclic,
// J = DefaultJFactor), called as the frame describes (src/08_soil/py_criterion_frame.h):
// two directions, equivalent depth, soil-movement load. Records input error 12
// (zero strength below the first entry), runtime error 37 (a strength that is
// not a number when e50 must be defaulted) and error numbers 233 and 234 (a
// modulus that is not a number); counts warnings -3041 and -3042.
void Compute_PY_Curve_Soft_Clay(Model& m, int layer);

}  // namespace tarvo
