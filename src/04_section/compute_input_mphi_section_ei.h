#pragma once
#include "12_model/model.h"

namespace tarvo {

// Section `s` of input type 13: its input thrusts become the section's own
// thrust list (StoreThrustList(s), kips or kN; the run's EI_Thrust_List is left
// as it is) and its input curves the stored curves of MPhi_Curve_Store, each
// densified to about 150 points by linear interpolation of moment and EI
// (curvature M/EI), with a leading origin point when the first input moment
// is not 0; elastic-perfectly-plastic input curves are stored as their three
// points. Writes the note to the report and the plot records "Line 3b",
// "Line 4b" and "Line 5b". Store units: in-kips, kip-in^2 (US customary) or
// kN-m, kN-m^2; StoreNominalMoment in lb-in or kN-m. A curve without points,
// or with a point whose EI is 0, is refused with input error 92.
void Compute_Input_MPhi_Section_EI(Model& m, int s);

}  // namespace tarvo
