#pragma once
// Straight-line moment-curvature curves of elastic section `section` (input
// type 11) at every thrust of the run, 150 points each, into MPhi_Curve_Store
// (curvature 10 p, EI = E Itop, in the store's kip or kN units), with a bottom
// curve from Ibot for the shapes that may taper (1, 2, 3, 6, 9); plot records
// "Line 3e", "Line 4e", "Line 5e", "Line 4eb", "Line 5eb" and one report line.
// Records no error.
#include "12_model/model.h"

namespace tarvo {

void Compute_Elastic_Section_EI(Model& m, int section);

// The shapes whose dimensions may change from the top to the bottom of a section.
bool fn_Shape_May_Taper(int shape);

}  // namespace tarvo
