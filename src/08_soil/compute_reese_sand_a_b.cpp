/*
 * Turns the ratio of depth to width into two sand factors through nested polynomials, one pair for
 * static and one for cyclic loading, with constants for deep points.
 */
#include "08_soil/compute_reese_sand_a_b.h"

#include <limits>

namespace tarvo {

void Compute_Reese_Sand_A_B(const double& x, const double& b, const bool& cyclic, double& A,
                            double& B) {
  // Zero depth over zero width stays at z = 0, while a positive depth over zero width becomes
  // infinite and so takes the deep constants.
  double z = 0.0;
  if (b != 0.0) {
    z = x / b;
  } else if (x > 0.0) {
    z = std::numeric_limits<double>::infinity();
  }
  if (!cyclic) {
    if (z > 4.5) {
      A = 0.88;
      B = 0.5;
      return;
    }
    A = ((0.0045936285796 * z + 0.074871794968) * z - 0.870099479427) * z + 2.8640755231;
    B = (((0.0025501165889 * z - 0.024445998838) * z + 0.15396620175) * z - 0.81524631159) * z +
        2.231503527;
    return;
  }
  if (z > 4.5) {
    A = 0.88;
    B = 0.55;
    return;
  }
  A = (((0.085777777176 - 0.006414918343 * z) * z - 0.39451281907) * z + 0.66530380578) * z +
      0.69106991751;
  B = (((0.031137529453 - 0.00022843825948 * z) * z - 0.25846270511) * z + 0.56156876456) * z +
      0.51513983583;
}

}  // namespace tarvo
