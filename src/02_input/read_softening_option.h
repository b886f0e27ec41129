#pragma once
#include "12_model/model.h"

namespace tarvo {

// The softening option line of section i_CurrentSection: sets or clears
// b_AdjustSoftening; any other line is input error 95 (no text of its own).
void Read_Softening_Option(Model& m);

}  // namespace tarvo
