#pragma once
#include "12_model/model.h"

namespace tarvo {

// Builds EI_Thrust_List from the vertical forces of the LRFD loads (kips in US
// customary runs, kN in SI), sorted ascending without duplicates. Records no error.
void Collect_LRFD_Axial_Thrusts_For_EI(Model& m);

}  // namespace tarvo
