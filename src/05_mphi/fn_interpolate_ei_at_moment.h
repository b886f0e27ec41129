#pragma once
// EI of a finished curve at moment M: linear in moment between the two points
// around M (from point 2 upwards; below point 2 on the segment from point 1),
// the last point's EI from the last segment on. `moments` and `eis` are rows of
// up to 150 points, n the points of the curve. Returns 0 for n < 1.
#include "12_model/arrays.h"

namespace tarvo {

double fn_Interpolate_EI_at_Moment(double M, const Arr1<double, 150>& moments,
                                   const Arr1<double, 150>& eis, int n);

}  // namespace tarvo
