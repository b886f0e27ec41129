/*
 * Turns strength, width and depth into a p-y curve that is built once and then evaluated at any
 * number of deflections. Build_Soft_Clay_Curve stores the resistances and the deflection scale
 * y50, which P and Small_Deflection_Modulus only read. Soft_Clay_Default_E50 stands apart and
 * supplies an e50 to a caller that has none.
 */
#include "08_soil/soft_clay_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvo {

double Soft_Clay_Curve::P(double u) const {
  // K_lim is the tangent of the cube-root curve at 1e-5 y50: its value there, 0.010772 pu, over
  // three times that deflection.
  if (u < 1e-5 * y50) return u * K_lim;
  if (u <= 3.0 * y50) return 0.5 * pu * std::cbrt(u / y50);
  // The cube root reaches pu at 8 y50, since 0.5 * cbrt(8) = 1, so the plateau starts without a
  // jump.
  if (!cyclic) return u <= 8.0 * y50 ? 0.5 * pu * std::cbrt(u / y50) : pu;
  if (x >= xr) return p_cyc;
  // Falls linearly from p_cyc at 3 y50 to p_res at 15 y50; at 9 y50 it is halfway.
  if (u <= 15.0 * y50) return p_cyc + (u - 3.0 * y50) * (p_res - p_cyc) / (12.0 * y50);
  return p_res;
}

bool Soft_Clay_Curve::Small_Deflection_Modulus(double u, double ym, double& es) const {
  if (!(u < 1e-5 * y50)) return false;
  es = ym <= 1.0 ? K_lim : K_lim / ym;
  return true;
}

Soft_Clay_Curve Build_Soft_Clay_Curve(double b, double c, double gamma, double J, double e50,
                                      double x, double theta, double F, bool cyclic,
                                      double& Np_flat) {
  Soft_Clay_Curve k;
  k.cyclic = cyclic;
  k.x = x;
  // The second term is the depth where Np reaches 9: b = 10, c = 5, gamma = 0.05, J = 0.5 give 300
  // / 3 = 100, and Np there is 1 + 3 + 5.
  k.xr = std::max(2.5 * b, 6.0 * c * b / (c * J + b * gamma));
  // Without cohesion there is no resistance (gamma x / c would be 0/0 or infinite).
  double Np = c == 0.0 ? 0.0 : gamma * x / c + 3.0 + J * x / b;
  Np_flat = Np;
  if (std::fabs(theta) > 1e-20) Np *= F;
  k.pu = Np < 9.0 ? Np * c * b : 9.0 * c * b;  // a not-a-number Np takes the deep value too
  // The factor is 0.5 * cbrt(3), the static curve at 3 y50.
  k.p_cyc = 0.7211247851537042 * k.pu;
  k.p_res = std::min(k.p_cyc, k.p_cyc * x / k.xr);
  k.y50 = 2.5 * e50 * b;
  // The limiting modulus is consistent in either unit system: no conversion factor.
  k.K_lim = 0.010772173450159421 * k.pu / (3.0000000000000004e-05 * k.y50);
  return k;
}

double Soft_Clay_Default_E50(int units, double c) {
  const bool si = units == 2;
  const double b1 = si ? 23.94012949016667 : 3.4722222222222223;
  const double b2 = si ? 47.88025898033334 : 6.944444444444445;
  const double b3 = si ? 95.76051796066668 : 13.88888888888889;
  const double b4 = si ? 191.52103592133335 : 27.77777777777778;
  if (c < b1) return 0.02;
  if (c < b2) return 0.01;
  if (c < b3) return 0.005;
  if (c < b4) return 0.005;
  // Spelled out because a c that is not a number fails each comparison and must reach the last
  // return.
  if (c >= b4) return 0.004;
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace tarvo
