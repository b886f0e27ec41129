#pragma once
// The Matlock soft clay p-y curve at one depth, static or cyclic, shared by the
// soft clay criteria (with the default J and with an input J).
#include "12_model/model.h"

namespace tarvo {

struct Soft_Clay_Curve {
  double pu = 0.0;     // ultimate resistance, after the sloping-ground factor and the 9 c b limit
  double p_cyc = 0.0;  // the static curve's value at 3 y50
  double p_res = 0.0;  // residual resistance of the cyclic curve above the transition depth
  double y50 = 0.0;
  double K_lim = 0.0;  // modulus below 1e-5 y50
  double x = 0.0;      // depth below the ground surface the curve is built for
  double xr = 0.0;     // transition depth
  bool cyclic = false;

  // Resistance at a scaled deflection u >= 0.
  double P(double u) const;
  // True below 1e-5 y50, where the node takes the limiting modulus (K_lim, or
  // K_lim / ym when ym > 1; the p-multiplier is not applied).
  bool Small_Deflection_Modulus(double u, double ym, double& es) const;
};

// Builds the curve from the width b, strength c, average effective unit weight
// gamma, factor J, e50, the depth x and the sloping-ground factor F (applied
// when |theta| > 1e-20). Np_flat receives Np before the factor.
Soft_Clay_Curve Build_Soft_Clay_Curve(double b, double c, double gamma, double J, double e50,
                                      double x, double theta, double F, bool cyclic,
                                      double& Np_flat);

// The default e50 from the strength class of c (psi or kPa by the units code);
// not a number when c is not a number.
double Soft_Clay_Default_E50(int units, double c);

}  // namespace tarvo
