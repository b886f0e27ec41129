/*
 * Looks up a ten-point table at the ratio of two lengths.
 */
#include "08_soil/fn_interp_table10.h"

#include <limits>

namespace tarvo {

double fn_Interp_Table10(const double& a, const double& b, const Table10& V, const Table10& Z) {
  double z = 0.0;
  if (b != 0.0) {
    z = a / b;
  } else if (a > 0.0) {
    z = std::numeric_limits<double>::infinity();
  }
  if (z > Z[10]) return V[10];
  int i = 10;
  for (int k = 2; k <= 10; ++k) {
    if (Z[k] > z) {
      i = k;
      break;
    }
  }
  // In the static A table, z = 0.25 gives 2.83 - 0.25 * 0.35 / 0.5 = 2.655.
  return V[i - 1] + (z - Z[i - 1]) * (V[i] - V[i - 1]) / (Z[i] - Z[i - 1]);
}

}  // namespace tarvo
