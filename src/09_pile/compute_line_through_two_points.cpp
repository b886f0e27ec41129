/*
 * Solves for the slope and intercept through two points, testing equal y values first so that a
 * flat line never divides by x2 - x1.
 */
#include "09_pile/compute_line_through_two_points.h"

namespace tarvo {

void Compute_Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope,
                                     double& intercept) {
  if (y1 == y2) {
    slope = 0.0;
    intercept = y1;
    return;
  }
  slope = (y2 - y1) / (x2 - x1);
  intercept = y1 - slope * x1;
}

}  // namespace tarvo
