#pragma once
#include "12_model/model.h"

namespace tarvo {

// "Pile-head Loading and Pile-head Fixity Conditions": one line per load case
// with its loading type, the two head conditions with their units, the axial
// thrust and, in the wide report, the flags for top deflection against pile
// length and for running the case; then the legend. A case whose loading type
// is not 1..5 gets no line. Values as input.
void Print_Input_Pile_Head_Loads(Model& m);

}  // namespace tarvo
