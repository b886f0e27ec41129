#pragma once
#include "12_model/model.h"

namespace tarvo {

// Confinement lines of section i_CurrentSection (types 0 and 1): the confined
// option, the transverse steel type, bar size and bars per spacing, the tie legs
// of a rectangular bar layout, the transverse bar yield stress, diameter, area
// and spacing, and the strain hardening option with its three values. An
// unrecognised confined option line is input error 95.
void Read_Confinement_Data(Model& m);

}  // namespace tarvo
