#pragma once
#include "12_model/model.h"

namespace tarvo {

// Section types 0-3 (rectangular pile, drilled shaft, with casing, with casing
// and core): fills the working set and Bar_Arrays from the record, writes the
// dimensions-and-properties block, then the confinement (confined types 0 and
// 1), the axial capacities and the bar table. Bars on a circle of types 1-3
// are placed again on the bar circle of the section; a placement that fails
// (runtime errors 39, 40) ends the section before its block: returns false.
bool Compute_Reinforced_Section_Properties(Model& m, Section_Record& r);

}  // namespace tarvo
