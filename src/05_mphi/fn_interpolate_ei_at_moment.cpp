/*
 * Scans up a 1-based row for the segment holding M and interpolates linearly in it.
 */
#include "05_mphi/fn_interpolate_ei_at_moment.h"

#include <algorithm>

namespace tarvo {

double fn_Interpolate_EI_at_Moment(double M, const Arr1<double, 150>& moments,
                                   const Arr1<double, 150>& eis, int n) {
  n = std::min(n, 150);
  if (n < 1) return 0.0;
  if (n == 1) return eis[1];
  int k = 2;
  while (k < n && moments[k] < M) ++k;
  if (k == n) return eis[n];
  const double dm = moments[k] - moments[k - 1];
  // Two points at the same moment would otherwise divide by zero.
  if (dm == 0.0) return eis[k];
  return eis[k - 1] + (M - moments[k - 1]) * (eis[k] - eis[k - 1]) / dm;
}

}  // namespace tarvo
