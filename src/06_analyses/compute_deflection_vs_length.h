#pragma once
#include <span>

#include "07_solver/compute_py_curves_at_nodes.h"
#include "12_model/model.h"

namespace tarvo {

// Pile-head deflection against pile length for converged load case k: the case
// solved again for lengths of 100 %, 95 %, 90 % ... of the pile (each at least
// 5 % of the length below the ground surface, at most 20 trials) with the same
// number of increments; records the head deflection and the largest moment and
// shear of every converged trial within the deflection limit, stopping at the
// first failed trial; writes the report table and the plot records "Line 11a"
// (or "Line 11b" with no point) and "Line 12". A shorter length whose nodes miss
// a soil layer ends the trials too, with a warning naming the layer, the length
// and the increment in the report and the message file (warning code -412).
// An error in a trial of a shorter length ends the trials the same way: its
// block is not written, and a warning names the load case, the length and the
// error with its Problem lines (warning code -414). So does a shorter trial that
// does not converge or passes the deflection limit while it iterates; one that
// converges beyond the limit is left out and shorter lengths are still tried.
// Every shorter trial not solved is named, also one followed by rows kept,
// with the iterations limit or the deflection reached (warning code -415),
// before any -414 or -412 of a later trial. Restores PileLength and HInc; the
// report keeps the detail the user chose. An error in the trial at the pile's
// own length is left in i_Error_Code (the run then ends) and nothing is
// reported.
void Compute_Deflection_vs_Length(Model& m, int k);
// The same with the p-y criteria of the caller's table.
void Compute_Deflection_vs_Length(Model& m, int k, std::span<const PY_Criterion_Entry> criteria);

}  // namespace tarvo
