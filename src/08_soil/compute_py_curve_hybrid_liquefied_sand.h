#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "HyLiqSnd" layers (the hybrid model for liquefied
// sand: the lower of the dilative curve and a residual-strength curve of the
// soft clay shape), called as the frame describes
// (src/08_soil/py_criterion_frame.h): one curve per entry, physical depth,
// soil-movement load. No error of its own. In print mode a note on how the two
// curves cross follows the last curve of the call.
void Compute_PY_Curve_Hybrid_Liquefied_Sand(Model& m, int layer);

}  // namespace tarvo
