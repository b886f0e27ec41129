#pragma once
#include "12_model/model.h"

namespace tarvo {

// Pushover analysis: the pile head pushed to a series of deflections (arithmetic,
// logarithmic or a user list) with a pinned head (loading type 4, zero moment),
// a fixed head (type 5, zero slope) or both, each step a trial under
// Pushover_AxialThrust. Records each converged step's head shear, largest moment
// and shear with their depths and plastic hinges (Pushover_Results), writes
// "Line 16po", the nodal records of every step and at the end the results block.
// Runtime error 28 (228) for a solution that is not a number and 248 for a step
// without a solution (its block tells iterations used up from deflections beyond
// Max_Deflection_Limit), both stored without a message code; the results block
// is then not written, and the points solved before the step that ends the
// pushover that are past a critical load are named with warning -417 ahead of
// the error, in the report and the message file.
void Compute_Pushover_Analysis(Model& m);

}  // namespace tarvo
