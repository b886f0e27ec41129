#pragma once
#include "12_model/model.h"

namespace tarvo {

// Runtime error 10 (records no error number): load case c has not converged
// within Max_Iterations. Writes to the report the case heading, the error title,
// the last and smallest changes of deflection against the tolerance, and the
// analysis of convergence performance: the estimated number of iterations still
// needed, |Max_Iterations + (DYMax - tolerance) / DeltaDYMax|, and the
// recommendations that follow from it. An estimate that is not finite (no change
// between the last two iterations) counts as one that cannot be computed; a
// huge one is held at kMaxIterationEstimate.
void Print_Convergence_Failure(Model& m, int c, double dy_max_min);

inline constexpr long long kMaxIterationEstimate = 1000000000LL;

}  // namespace tarvo
