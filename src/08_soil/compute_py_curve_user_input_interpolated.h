#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y criterion of "User p-y" layers: the input curves at the layer's top
// and bottom, each read at the deflection by linear interpolation between its
// points (the line from the origin to its first point below that point, its
// last resistance beyond its last point), then interpolated linearly in depth.
// Called as the frame describes (src/08_soil/py_criterion_frame.h): one direction,
// no equivalent depth, soil-movement load, no error of its own.
void Compute_PY_Curve_User_Input_Interpolated(Model& m, int layer);

// The resistance of user curve q at a deflection u >= 0.
double fn_User_PY_Curve_p(const Model& m, int q, double u);
// The curve's small-deflection slope: the secant to its second point, or to its
// first point of positive deflection when the second point is not one; 0 when
// the curve has no point of positive deflection.
double fn_User_PY_Curve_Initial_Slope(const Model& m, int q);

}  // namespace tarvo
