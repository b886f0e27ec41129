/*
 * Compares the bars pair by pair for the smallest clear gap, starting from one candidate pair that
 * closer pairs then displace.
 */
#include "10_geometry/compute_min_bar_clear_spacing.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr double kTouching = 1e-4;  // a clear spacing this small is taken as bars in contact

double Clear_Spacing(const Model& m, int p, int q) {
  return std::hypot(m.BarX[p] - m.BarX[q], m.BarY[p] - m.BarY[q]) -
         0.5 * (m.BarDiameter[p] + m.BarDiameter[q]);
}

}  // namespace

void Compute_Min_Bar_Clear_Spacing(Model& m, double& spacing, int& i, int& j) {
  const int n = std::clamp(m.NumBars, 0, kMaxBars);
  const bool bundled = (m.b_RebarCircle || m.b_RebarRect) && m.BarsPerBundle > 1;
  const int per_bundle = bundled ? m.BarsPerBundle : 1;
  spacing = 0.0;
  i = m.NumBars;
  j = m.NumBars;
  // The starting pair takes the first bars of the first two bundles, so bar per_bundle + 1 must
  // exist.
  if (n < 2 || per_bundle + 1 > n) return;

  i = 1;
  j = per_bundle + 1;
  spacing = Clear_Spacing(m, i, j);
  for (int p = 1; p <= n; ++p) {
    for (int q = p + 1; q <= n; ++q) {
      // With 3 bars per bundle, bars 1 to 3 give 0 and bar 4 gives 1.
      if ((p - 1) / per_bundle == (q - 1) / per_bundle) continue;  // same bundle
      const double s = Clear_Spacing(m, p, q);
      if (s > kTouching && s < spacing) {
        spacing = s;
        i = p;
        j = q;
      }
    }
  }
}

}  // namespace tarvo
