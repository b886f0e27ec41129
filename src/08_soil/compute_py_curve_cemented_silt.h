#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "Cem Silt" layers (cemented soil with cohesion and
// friction), called as the frame describes (src/08_soil/py_criterion_frame.h):
// two directions, the equivalent depth, the soil-movement load. The curve is
// one of three shapes (with a parabolic section, tri-linear, bi-linear) from
// its characteristic points. A SubgradeKBottom of exactly 0 under a positive
// SubgradeKTop is replaced by the top value. Records input errors 10, 11 and
// 48 and runtime errors 23 and 46; counts no warnings.
void Compute_PY_Curve_Cemented_Silt(Model& m, int layer);

}  // namespace tarvo
