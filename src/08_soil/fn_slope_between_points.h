#pragma once

namespace tarvo {

// (d - b) / (a - c): the slope of the line through (c, b) and (a, d), or, with
// b = 0 and a, c two slopes, the abscissa where the lines p = a y and
// p = d + c y meet. a = c is not checked (the result is then infinite or not a
// number).
double fn_Slope_Between_Points(const double& a, const double& b, const double& c, const double& d);

}  // namespace tarvo
