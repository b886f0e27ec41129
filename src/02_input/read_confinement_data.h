#pragma once
#include "12_model/model.h"

namespace tarvo {

// Confinement lines of section i_CurrentSection (types 0 and 1): the confined
// option, the transverse steel type, bar size and bars per spacing, the tie legs
// of a rectangular bar layout, the transverse bar yield stress, diameter, area
// and spacing, and the strain hardening option with its three values. An
// unrecognised confined option line is input error 95; a rectangular core
// without tie legs each way input error 92. The values are checked against the
// table of valid ranges with the rest of the section (Check_Section_Values).
void Read_Confinement_Data(Model& m);

}  // namespace tarvo
