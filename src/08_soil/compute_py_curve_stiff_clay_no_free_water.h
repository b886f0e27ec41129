#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "StfClyAW" layers (stiff clay above the water table,
// static or cyclic), called as the frame describes (src/08_soil/py_criterion_frame.h):
// two directions, equivalent depth, soil-movement load. Raises NumCycles to at
// least 1 at every call. Records input error 13 (zero strength below the first
// entry); counts warnings -3061 to -3064.
void Compute_PY_Curve_Stiff_Clay_No_Free_Water(Model& m, int layer);

}  // namespace tarvo
