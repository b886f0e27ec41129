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

}  // namespace tarvo
