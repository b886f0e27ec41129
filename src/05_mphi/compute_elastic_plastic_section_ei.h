#pragma once
// Elastic-plastic section `section` (input type 12): moment and shear capacity
// of every node of the section (McapNode, VcapNode; lb-in and lbs or kN-m and
// kN) and elastic-perfectly-plastic curves of 150 points at every thrust of
// the run into MPhi_Curve_Store, with a bottom curve for the shapes that may
// taper; plot records "Line 3f", "Line 4f", "Line 5f", "Line 4fb", "Line 5fb",
// progress lines to the message file and one report line. A zero modulus,
// inertia or plastic moment gives zero curves instead of divisions by zero.
// Records no error.
#include "12_model/model.h"

namespace tarvo {

void Compute_Elastic_Plastic_Section_EI(Model& m, int section);

}  // namespace tarvo
