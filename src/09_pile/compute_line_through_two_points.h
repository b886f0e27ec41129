#pragma once

namespace tarvo {

// The straight line y = slope * x + intercept through (x1, y1) and (x2, y2).
// When y1 = y2 the slope is 0 and the intercept y1, whatever x1 and x2 are.
void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept);

}  // namespace tarvo
