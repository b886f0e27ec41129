#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "Liq Sand" layers (Rollins et al. for fully liquefied
// sand), called as the frame describes (src/08_soil/py_criterion_frame.h): one
// curve per entry, physical depth, soil-movement load. Raises a number of
// cycles of 0 or less to 1 at every call. No error of its own.
void Compute_PY_Curve_Liquefied_Sand(Model& m, int layer);

}  // namespace tarvo
