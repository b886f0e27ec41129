#pragma once
#include "12_model/model.h"

namespace tarvo {

// Builds EI_Thrust_List from the load cases' axial thrusts, the pushover thrust
// and the buckling loads (thinned to the room left), sorted ascending without
// duplicates. US customary thrusts go in kips, except in bending-properties-only
// runs with i_Axial_Thrust_Option 1 or less, which keep the input's pounds.
// Never holds more than 100 thrusts. Records no error.
void Collect_Axial_Thrusts_For_EI(Model& m);

}  // namespace tarvo
