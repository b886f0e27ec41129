#pragma once
#include "12_model/model.h"

namespace tarvo {

// Confined concrete and bar strain hardening of the current confined section, with its report lines.
void Compute_Confinement_Properties(Model& m);

// The core that the transverse steel of a confined section encloses, to the
// centre line of the transverse bars: a circle of diameter ds (a drilled shaft,
// or a rectangle whose bars lie in a circle) or a rectangle bc by dc.
struct Confined_Core {
  bool circular = true;
  double ds = 0.0;
  double bc = 0.0, dc = 0.0;
};
Confined_Core Confined_Core_Of(const Section_Record& r);

// The longitudinal steel ratio of the core, total bar area `as` over the core's
// area; not below 1 (or not a number) when the core has no area left for concrete.
double Core_Steel_Ratio(const Confined_Core& core, double as);

// The core's area; 0 when one of its dimensions is not above 0.
double Core_Area(const Confined_Core& core);

// The confinement values of a confined section from its record and the total
// area `as` of its longitudinal bars: stresses in ksi for US customary input
// (`us`), in kPa for SI.
struct Confinement_Values {
  double rho_s = 0.0, ke = 0.0, fl = 0.0;
  double fcc = 0.0, eps_cc = 0.0, eps_cu = 0.0;
  double ec = 0.0;      // the initial modulus of the unconfined concrete
  double secant = 0.0;  // f'cc / eps_cc, the secant modulus at the peak
  double r = 0.0;       // the exponent of the confined curve, Ec / (Ec - secant)
};
Confinement_Values Confinement_Values_Of(const Section_Record& r, double as, bool us);

// The confined curve f'cc x r / (r - 1 + x^r), x = strain / eps_cc, rises to
// its peak f'cc at x = 1 only while the secant modulus at the peak stays below
// Ec: there r is infinite, beyond it negative, and the curve is meaningless.
bool Confined_Curve_Holds(const Confinement_Values& v);

}  // namespace tarvo
