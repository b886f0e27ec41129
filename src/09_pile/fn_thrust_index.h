#pragma once
#include "12_model/model.h"

namespace tarvo {

// The case's axial thrust QAxial in the units of EI_Thrust_List: kips in US
// customary runs, kN in SI runs.
double fn_Thrust_In_List_Units(const Model& m);

// The thrust level of EI_Thrust_List for thrust P (list units): 1 at or below the
// first thrust, the last at or above the last, else the j with T(j) <= P < T(j+1).
// 0 when the list is empty (the EI update then leaves the EI as it is).
int fn_Thrust_Index(const Model& m, double P);
// The same rule on any thrust list, such as the one of a section's curves.
int fn_Thrust_Index(const EIThrustList& list, double P);

}  // namespace tarvo
