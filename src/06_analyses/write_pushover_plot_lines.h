#pragma once
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// The pinned-head and fixed-head step counts and the fixity code as plot record
// "Line <line>": "16po" before the steps are solved (the planned counts), "16"
// with the results (the counts computed).
void Write_Pushover_Step_Counts_Plot_Line(Model& m, std::string_view line);

// The records of converged pushover step i: "Line 9po", then per node "Line 10po"
// with depth, deflection, slope, moment, shear, soil reaction and EI (values
// below 1e-20 in magnitude as 0) and the node's plastic-hinge flag.
void Write_Pushover_Nodal_Plot_Lines(Model& m, int i);

}  // namespace tarvo
