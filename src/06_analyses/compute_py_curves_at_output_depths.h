#pragma once
#include "12_model/model.h"

namespace tarvo {

// The p-y curves at the output depths, drawn by each depth's layer criterion in
// print mode (the caller sets i_PrintPYCurves to 1). Pass mode 0 or 2: message,
// heading, depth check and curves (mode 2 stretches them to the largest
// deflection of the analysed cases at each depth); mode 1: the depth check only.
// Writes "Line 6" with the number of curves. A depth above the ground surface
// gets the non-fatal input error 23 block and its empty "Line 7", and ends the
// pass without an error number. A criterion's error is left in i_Error_Code.
// The pile's node table and maps are rebuilt afterwards (not in mode 1).
void Compute_PY_Curves_At_Output_Depths(Model& m, int mode);

}  // namespace tarvo
