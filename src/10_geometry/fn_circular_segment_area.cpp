#include "10_geometry/fn_circular_segment_area.h"

#include <cmath>
#include <numbers>

namespace tarvo {

double fn_Safe_ACos(double& a) {
  if (std::abs(a) > 1.0) {
    if (a > 0.99) a = 1.0;
    if (a < -0.99) a = -1.0;
  }
  if (std::abs(a) < 1e-12) return 0.5 * std::numbers::pi;
  const double t = std::atan(std::sqrt(std::abs(1.0 - a * a)) / a);
  return a > 0.0 ? t : std::numbers::pi + t;
}

double fn_Circular_Segment_Area(double D, double h) {
  // A zero diameter would make the cosine 0/0; such a circle (a void or a wall
  // of no size) simply has no area.
  if (D == 0.0) return 0.0;
  double c = 1.0 - h / (0.5 * D);
  const double theta = fn_Safe_ACos(c);
  return D * D / 8.0 * (2.0 * theta - std::sin(2.0 * theta));
}

}  // namespace tarvo
