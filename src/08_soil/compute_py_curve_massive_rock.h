#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "MassRock" layers (Liang et al., 2009, with the
// Hoek-Brown strength of the rock mass), called as the frame describes
// (src/08_soil/py_criterion_frame.h): one direction, the physical depth, no
// soil-movement load. The curve is the hyperbola p = y / (y / pu + 1 / Ki);
// Ki reads the pile's initial bending stiffness. Records input errors 82 to 89
// directly (no message code); counts warnings -330 and -331.
void Compute_PY_Curve_Massive_Rock(Model& m, int layer);

}  // namespace tarvo
