/*
 * Averages a piecewise-linear load over the pile length that belongs to one node. The node
 * function clips that length to the pile and the profile, and the integral sums one trapezoid per
 * segment, which is exact for linear loads.
 */
#include "09_pile/fn_distributed_load_at_node.h"

#include <algorithm>

namespace tarvo {

double Piecewise_Linear_Integral(std::span<const double> z, std::span<const double> w, int n,
                                 double a, double b) {
  double integral = 0.0;
  for (int k = 1; k < n; ++k) {
    const double z1 = z[k], z2 = z[k + 1];
    if (!(z2 > z1)) continue;
    const double lo = std::max(a, z1), hi = std::min(b, z2);
    if (!(hi > lo)) continue;
    auto load_at = [&](double x) { return w[k] + (x - z1) * (w[k + 1] - w[k]) / (z2 - z1); };
    integral += (hi - lo) * (load_at(lo) + load_at(hi)) / 2.0;
  }
  return integral;
}

double fn_Distributed_Load_at_Node(const Model& m, double X, int p) {
  if (!m.b_DistLoadOne && !m.b_DistLoadAll) return 0.0;
  if (p < 0 || p > kMaxProfiles) return 0.0;
  const int n = std::min(m.NumDistPoints[p], kMaxDistLoadPoints);
  const double h = m.HInc;
  const double L = m.PileLength;
  if (n <= 0 || h <= 0.0) return 0.0;
  const auto& z = m.XDistLoad[p];
  const auto& w = m.DistLoad[p];

  double a = std::max(0.0, X - h / 2.0);
  double b = std::min(L, X + h / 2.0);
  if (z[1] >= b || a > z[n]) return 0.0;
  if (a < z[1] && z[1] < b) a = z[1];
  if (b > z[n]) b = z[n];

  const double integral = Piecewise_Linear_Integral(z, w, n, a, b);
  // The divisor is not clipped to the profile, so uncovered length counts as unloaded. With h = 12
  // and a load of 5 from depth 0 to 3, the head node gets 15 / 6 = 2.5.
  const double tributary = (X == 0.0 || X == L) ? h / 2.0 : h;
  return integral / tributary;
}

}  // namespace tarvo
