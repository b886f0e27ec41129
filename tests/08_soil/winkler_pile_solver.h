#pragma once
// An independent check of whole runs: the head deflection of a free-head
// elastic pile under a head shear, on nonlinear springs p(y, x), by cubic
// Hermite beam elements (exact for EI y'''' = 0 between nodes) with the soil
// lumped at the nodes, iterated on secant moduli. It shares no code with the
// engine's finite differences; on a fine mesh it stands for the continuous
// beam equation EI y'''' + p(y, x) = 0.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tarvo::test {

// p(y, x): the resistance (force per length) at deflection y >= 0 and depth x
// below the head. A depth on a layer boundary is asked for just above and just
// below it, each for its half of the node's length.
using Soil_Resistance = std::function<double(double y, double x)>;

inline double Winkler_Head_Deflection(double ei, double length, double shear, int elements,
                                      const Soil_Resistance& p) {
  const int nodes = elements + 1;
  const int n = 2 * nodes;  // deflection and rotation of every node
  constexpr int kHalfBand = 3;
  const double h = length / elements;
  const double side = 1e-9 * h;  // just above or below a node
  std::vector<double> y(static_cast<std::size_t>(nodes), 0.0);
  auto secant = [&](double defl, double x) {
    const double u = std::max(std::abs(defl), 1e-14);
    return p(u, x) / u;
  };
  std::vector<double> band(static_cast<std::size_t>(n * (2 * kHalfBand + 1)));
  std::vector<double> rhs(static_cast<std::size_t>(n));
  auto a = [&](int i, int j) -> double& {
    return band[static_cast<std::size_t>(i * (2 * kHalfBand + 1) + (j - i + kHalfBand))];
  };
  const double c = ei / (h * h * h);
  const double ke[4][4] = {{12 * c, 6 * h * c, -12 * c, 6 * h * c},
                           {6 * h * c, 4 * h * h * c, -6 * h * c, 2 * h * h * c},
                           {-12 * c, -6 * h * c, 12 * c, -6 * h * c},
                           {6 * h * c, 2 * h * h * c, -6 * h * c, 4 * h * h * c}};
  y.assign(y.size(), 1e-4);  // first secant moduli at 0.1 mm
  for (int pass = 0; pass < 2000; ++pass) {
    std::fill(band.begin(), band.end(), 0.0);
    std::fill(rhs.begin(), rhs.end(), 0.0);
    for (int e = 0; e < elements; ++e) {
      for (int r = 0; r < 4; ++r) {
        for (int s = 0; s < 4; ++s) a(2 * e + r, 2 * e + s) += ke[r][s];
      }
    }
    for (int i = 0; i < nodes; ++i) {
      const double x = i * h;
      double k = 0.0;
      if (i > 0) k += secant(y[static_cast<std::size_t>(i)], x - side) * h / 2;
      if (i < elements) k += secant(y[static_cast<std::size_t>(i)], x + side) * h / 2;
      a(2 * i, 2 * i) += k;
    }
    rhs[0] = shear;
    // Gaussian elimination in the band; the matrix is symmetric positive definite.
    for (int k = 0; k < n; ++k) {
      for (int i = k + 1; i <= std::min(n - 1, k + kHalfBand); ++i) {
        const double f = a(i, k) / a(k, k);
        for (int j = k; j <= std::min(n - 1, k + kHalfBand); ++j) a(i, j) -= f * a(k, j);
        rhs[static_cast<std::size_t>(i)] -= f * rhs[static_cast<std::size_t>(k)];
      }
    }
    std::vector<double> u(static_cast<std::size_t>(n));
    for (int i = n - 1; i >= 0; --i) {
      double s = rhs[static_cast<std::size_t>(i)];
      for (int j = i + 1; j <= std::min(n - 1, i + kHalfBand); ++j) s -= a(i, j) * u[static_cast<std::size_t>(j)];
      u[static_cast<std::size_t>(i)] = s / a(i, i);
    }
    // Converged on the head: a node near a zero of the deflection may flip
    // for ever across a curve's small-deflection step without moving the head.
    const double head_change = std::abs(u[0] - y[0]);
    for (int i = 0; i < nodes; ++i) y[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(2 * i)];
    if (pass > 0 && head_change <= 1e-7 * std::abs(y[0])) return y[0];
  }
  return std::nan("");  // no convergence
}

}  // namespace tarvo::test
