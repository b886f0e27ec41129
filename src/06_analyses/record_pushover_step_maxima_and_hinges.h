#pragma once
#include "12_model/model.h"

namespace tarvo {

// Fills row i of Pushover_Results from the solved pile: head deflection and
// shear, the largest |moment| and |shear| with their depths (the first node of a
// tie), and the step's hinge label: "PHinge1" when the first hinge of half h
// (1 pinned, 2 fixed) appears, "PHinge2" for a flagged node more than one node
// beyond the first hinge zone once a second hinge has formed, "P.Hinge" when
// hinges exist but none is new.
void Record_Pushover_Step_Maxima_And_Hinges(Model& m, int i, int h);

}  // namespace tarvo
