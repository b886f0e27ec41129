#pragma once
#include "12_model/model.h"

namespace tarvo {

// Adds section s (1..20) to the pile: PileLength grows by its length, its top
// and bottom depths go to points 2s - 1 and 2s of Section_Depth_Table and to
// XSectionTop and XSectionBottom of the record, and the points get the p-y
// width and, by type, the moment of inertia, modulus and area (steel pipe,
// H-pile and AISC sections computed here; elastic sections adjusted from what
// their reader wrote).
void Place_Section_On_Depth_Table(Model& m, int s);

}  // namespace tarvo
