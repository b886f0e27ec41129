#pragma once
// Copies the curves of the current section (MPhi_Work_Tables, thrusts
// 1..NumMPhiThrusts) into MPhi_Curve_Store with the plot records "Line 4acd"
// and "Line 5acd" per thrust, and, for a section that asks for the equivalent
// elastoplastic idealisation, its four points ("Line 4ace", "Line 5ace") in
// place of the computed curve. The curves' thrusts become the section's own
// list (StoreThrustList). Records no error.
#include "12_model/model.h"

namespace tarvo {

void Store_MPhi_Curves(Model& m);

}  // namespace tarvo
