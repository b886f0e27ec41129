#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the "AXIAL THRUST LOADING" section: the option into i_Axial_Thrust_Option,
// the count, three passed-over lines for options 0 and 2, then the thrust lines as
// "AXIAL THRUST LOADS" does. Errors: 90 (more than 100 thrusts), 91.
void Read_Axial_Thrust_Loading(Model& m);

}  // namespace tarvo
