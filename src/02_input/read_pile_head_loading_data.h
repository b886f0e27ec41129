#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the "LOADING" section: the count, one line per load case into
// Load_Case_Table, then the distributed-load profiles that "UseDistributedLoading
// ONE" (profile 0) or "ALL" (profile c for case c) asks for; US customary depths
// are turned into inches as they are read. Errors: 90 (more than 100 load cases or
// 50 points in a profile, refused before storing), 92 (a loading type outside 1
// to 5, a negative rotational stiffness of type 3, a profile depth above the one
// before it), 91 (through the value reader).
void Read_Pile_Head_Loading_Data(Model& m);

}  // namespace tarvo
