#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "WeakRock" layers, called as the frame describes
// (src/08_soil/py_criterion_frame.h): one direction, the physical depth, the
// soil-movement load. The curve is a line of slope Mir up to yA, then a
// quarter-power curve capped at pur, from qu (cohesion column), Eir (the layer's
// subgrade moduli), RQD and k_rm. Raises NumCycles to 1 when it is 0 or less.
// Records input errors 16, 31, 49, 62 and 63 and runtime errors 20 and 22;
// counts warnings -3071 to -3074, -316 and -317.
void Compute_PY_Curve_Weak_Rock(Model& m, int layer);

}  // namespace tarvo
