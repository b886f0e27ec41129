#pragma once
// The neutral-axis depth of the current curvature point at which the section's
// axial force equals the thrust MPhiThrust(t). Newton's method with a central
// difference from mid-depth (at most 1,000 iterations) finds a balance; of all
// the balances, neutral axis inside or outside the section, the one stored is
// the nearest, by the strain at mid-depth, to the previous point's state
// whose moment has the curvature's sign (the first point: Newton's where it
// bends so, else the nearest to no strain at mid-depth), with no balance
// between: the walk from the previous state outward brackets the changes of
// sign of the residual between the strains at which strips crush, crack or break.
// One of the other sign is stored only where none of the curvature's sign
// exists (the curve then ends on it). Stores NeutralAxisPt(p, t) and leaves
// StrainState as the stored depth's (Newton's: its last iterate plus the
// difference step). Records runtime error 16 ("RUN00016", 216) when no depth
// balances the thrust; then nothing is stored.
#include "12_model/model.h"

namespace tarvo {

void Find_Neutral_Axis(Model& m, int t);
// AxialForce at depth z minus the thrust p; the concrete's cracking test is
// made at `crack_depth` (the search's iterate for its difference evaluations).
double fn_Axial_Force_Residual(Model& m, double z, double p);
double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth);

}  // namespace tarvo
