#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "StfClyBW" layers (stiff clay below free water, static or
// cyclic), called as the frame describes (src/08_soil/py_criterion_frame.h): two
// directions, equivalent depth, soil-movement load. Replaces a SubgradeKBottom
// of 0 or less by SubgradeKTop in the layer table. Records input error 14 (zero
// strength below the first entry); counts warnings -3051 to -3054; a static
// secant modulus that is not a number only earns a line in the message file.
void Compute_PY_Curve_Stiff_Clay_Free_Water(Model& m, int layer);

}  // namespace tarvo
