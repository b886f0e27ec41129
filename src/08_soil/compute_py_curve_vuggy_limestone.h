#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "Vuggy LS" layers (strong, brittle rock), called as the
// frame describes (src/08_soil/py_criterion_frame.h): one direction, the physical
// depth, no soil-movement load; the curve sees the deflection |y| alone. The
// strength qu comes from the cohesion column. Counts warning -308 for a qu
// outside 1000..2500 psi (6894.76..17236.89 kPa) below the layer's top; records
// only the errors of the services it calls.
void Compute_PY_Curve_Vuggy_Limestone(Model& m, int layer);

}  // namespace tarvo
