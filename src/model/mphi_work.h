#pragma once
// Working tables of one moment-curvature run: Section_Strain_State, MPhi_Work_Tables and their run flags.
#include "model/arrays.h"

namespace tarvo {

struct MPhiWorkData {};

}  // namespace tarvo
