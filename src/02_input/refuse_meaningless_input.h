#pragma once
// Input that reads as numbers but describes no analysis: refused once the
// whole input is read, so that the run ends with an input error instead of a
// plausible wrong answer.
#include "12_model/model.h"

namespace tarvo {

// After the line END, for a lateral analysis (not bending properties only) with
// 2 to 40 points of pile properties (any other count is the echo's to refuse),
// in this order: every pile section has a length above zero; every soil layer's
// top meets the bottom of the layer above it within the depth tolerance (and is
// then set to it, with the depths of the layer's top values), and its bottom is
// not above its top by more than the tolerance (a layer of no thickness then);
// the ground surface (top of layer 1) lies above the pile tip by more than the
// tolerance; a run without LRFD has at least one load case; an LRFD run has LRFD
// loads, load combinations and a combination that factors a load that is not
// zero; and, when the pile-head stiffness matrix is computed, its method is 0 to
// 2, method 1 has load case 1 analysed to take its displacements from, its
// spacing is 0 or 1, its point count above zero and, for method 2, the maximum
// displacement and rotation are not zero. Depths are in the input units (feet
// or meters). The first failure writes its block and records input error 92.
void Refuse_Meaningless_Input(Model& m);

}  // namespace tarvo
