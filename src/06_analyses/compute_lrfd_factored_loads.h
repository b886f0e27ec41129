#pragma once
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// The LRFD loading groups and factored loads: sums the LRFD loads by load type,
// factors the sums for every load combination, turns the factored horizontal and
// vertical forces into a shear normal to the pile axis and an axial force along
// it when the pile is battered, and builds the sorted list of distinct thrusts
// FactoredAxial / phi_M (kips in US customary runs, kN in SI) that becomes
// EI_Thrust_List. Reports every step. Loads in input units (never converted).
// Records no error.
void Compute_LRFD_Factored_Loads(Model& m);

// The label of LRFD load type t (1..13) in the loading-groups table; empty outside.
std::string_view LRFD_Load_Group_Label(int t);

}  // namespace tarvo
