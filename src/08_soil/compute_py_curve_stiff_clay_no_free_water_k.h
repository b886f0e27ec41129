#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "StfClyAK" layers: the stiff clay curves without free
// water cut off by the initial line of slope k times the depth, with k from the
// layer (or a default by strength), called as the frame describes
// (src/08_soil/py_criterion_frame.h): two directions, equivalent depth, soil-movement
// load. Sets NumCycles to 1 when it is 0, and replaces a SubgradeKBottom of 0 or
// less by SubgradeKTop in the layer table. Records input error 13 (zero strength
// below the first entry); counts warnings -3261 to -3264.
void Compute_PY_Curve_Stiff_Clay_No_Free_Water_k(Model& m, int layer);

}  // namespace tarvo
