#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "Piedmont" layers (residual soil with an initial modulus
// from a field test), called as the frame describes (src/08_soil/py_criterion_frame.h):
// one direction, no equivalent depth, no soil-movement load. Raises no error and
// no warning of its own.
void Compute_PY_Curve_Piedmont_Residual(Model& m, int layer);

}  // namespace tarvo
