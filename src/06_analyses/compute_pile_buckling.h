#pragma once
#include "12_model/model.h"

namespace tarvo {

// Pile buckling analysis: the pile solved under the buckling pile-head loading
// for N thrusts evenly spaced from Buckling_QMin to Buckling_QMax (both cut to
// the axial compression capacity of pile section 1 with warning -356 when it is
// smaller), each a trial; records thrust, head deflection and the largest moment
// and shear of every converged step within the deflection limit, fits a
// hyperbola to thrust against head deflection and reports its asymptote as the
// buckling capacity, limited by the largest thrust analysed and Buckling_QMax.
// Writes the report block and "Line 17a" and "Line 18" records (a results table
// counts in Num_Special_Analyses_Reported). Runtime error 47
// (247, no message code) when no step is recorded. Fewer than three steps whose
// head deflections keep one sign, or a fit without a positive slope, report no
// capacity (not-a-number in BK_Capacity and "Line 17a") and add warning -411.
// A trial that does not converge or passes the deflection limit while it
// iterates ends the trials; one that converges beyond the limit is left out
// and larger thrusts are still tried. A pile whose deflection grows with the
// thrust cannot come back within the limit on its stable branch, so only the
// steps recorded before the first trial left out give the capacity, the fit,
// the largest stable thrust and y(1); the table shows every step. Where the
// minimum thrust itself passed the limit no thrust is stable: no capacity is
// reported (warning -411). Once a step is recorded, every trial left out,
// wherever it falls, is named with its thrust and the iterations limit or the
// deflection reached, in the message file and below the results table
// (warning -416).
void Compute_Pile_Buckling(Model& m);

}  // namespace tarvo
