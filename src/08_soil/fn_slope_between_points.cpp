/*
 * Computes one quotient: a = 4, b = 0, c = 2, d = 6 gives 3.
 */
#include "08_soil/fn_slope_between_points.h"

namespace tarvo {

double fn_Slope_Between_Points(const double& a, const double& b, const double& c, const double& d) {
  return (d - b) / (a - c);
}

}  // namespace tarvo
