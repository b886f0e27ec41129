#pragma once
// The neutral-axis depth of the current curvature point at which the section's
// axial force equals the thrust MPhiThrust(t). Newton's method with a central
// difference from mid-depth (at most 1,000 iterations) finds a balance; of all
// the balances, neutral axis inside or outside the section, the one stored
// continues the previous point's material state (which side of each strain at
// which its stress law jumps every strip is on: crushing, cracking, a
// strand's step or a cable's break); the first point continues the state of
// the thrust alone, ThrustUniformStrain at no curvature. Where no balance has
// that state the branch has ended, and the one stored is the balance that
// moves the fewest strips to the other side of a jump, then the nearest by
// the strain at mid-depth, whatever the sign of its moment. Stores NeutralAxisPt(p, t) and
// leaves StrainState as the stored depth's (Newton's: its last iterate plus
// the difference step). Records runtime error 16 ("RUN00016", 216) when no
// depth balances the thrust; then nothing is stored.
#include "12_model/model.h"

namespace tarvo {

void Find_Neutral_Axis(Model& m, int t);
// AxialForce at depth z minus the thrust p; the concrete's cracking test is
// made at `crack_depth` (the search's iterate for its difference evaluations).
double fn_Axial_Force_Residual(Model& m, double z, double p);
double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth);

}  // namespace tarvo
