#pragma once
#include "12_model/model.h"

namespace tarvo {

// "Program Options and Settings": every option of the input's OPTIONS section in
// words (computational, units, analysis control, loading and option choices,
// output options; a bending-properties-only run shows no analysis options).
// Then replaces a convergence tolerance of 0 or below by its default, with its
// note (Reset_Convergence_Tolerance). Records no error.
void Print_Input_Program_Options(Model& m);

}  // namespace tarvo
