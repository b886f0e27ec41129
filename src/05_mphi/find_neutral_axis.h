#pragma once
// The neutral-axis depth of the current curvature point at which the section's
// axial force equals the thrust MPhiThrust(t): the previous point's balance
// followed as the curvature grows to this point's (the first point's from
// ThrustUniformStrain, the state of the thrust alone, at no curvature),
// through sub-steps where needed and on past each jump of a strip's law
// (crushing, cracking, a strand's step, a cable's break) where a balance lies
// just past it. Where the followed balance vanishes, the branch has ended: of
// every balance at that curvature, neutral axis inside or outside the
// section, the one that moves the fewest strips across a jump or past the
// peak of their law, then the nearest by the strain at mid-depth, goes on,
// whatever the sign of its moment. Stores NeutralAxisPt(p, t), LastBalance,
// and leaves StrainState as the stored depth's. Records runtime error 16
// ("RUN00016", 216) when no depth balances the thrust; then nothing is stored.
#include "12_model/model.h"

namespace tarvo {

void Find_Neutral_Axis(Model& m, int t);
// AxialForce at depth z minus the thrust p; the concrete's cracking test is
// made at `crack_depth`.
double fn_Axial_Force_Residual(Model& m, double z, double p);
double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth);

}  // namespace tarvo
