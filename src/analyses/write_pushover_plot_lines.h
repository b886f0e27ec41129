#pragma once
#include "model/model.h"

namespace tarvo {

// "Line 16po": the planned pinned-head and fixed-head step counts and the fixity code.
void Write_Pushover_Plot_Line16po(Model& m);

// The records of converged pushover step i: "Line 9po", then per node "Line 10po"
// with depth, deflection, slope, moment, shear, soil reaction and EI (values
// below 1e-20 in magnitude as 0) and the node's plastic-hinge flag.
void Write_Pushover_Nodal_Plot_Lines(Model& m, int i);

}  // namespace tarvo
