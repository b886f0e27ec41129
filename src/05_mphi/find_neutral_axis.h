#pragma once
// The neutral-axis depth of the current curvature point at which the section's
// axial force equals the thrust MPhiThrust(t): Newton's method with a central
// difference from mid-depth, at most 1,000 iterations; Newton again from the
// previous point's depth; where neither settles it, bisection of the changes
// of sign of the residual among the depths tried and the strip boundaries. A
// depth counts only as a bending state of the section: its residual within
// what the depth tolerance allows on the residual's slope either side (never
// across a strip's crushing or cracking), and a moment larger than that
// residual could make (not the zero force of a section cracked through). Of
// the depths found, the one whose moment has the curvature's sign nearest the
// previous point's depth is stored, else one of the other sign (the curve then
// ends on it). Stores NeutralAxisPt(p, t) and leaves StrainState as the
// stored depth's search left it (its last iterate plus the difference step).
// Records runtime error 16 ("RUN00016", 216) when no depth balances the
// thrust; then nothing is stored.
#include "12_model/model.h"

namespace tarvo {

void Find_Neutral_Axis(Model& m, int t);
// AxialForce at depth z minus the thrust p; the concrete's cracking test is
// made at `crack_depth` (the search's iterate for its difference evaluations).
double fn_Axial_Force_Residual(Model& m, double z, double p);
double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth);

}  // namespace tarvo
