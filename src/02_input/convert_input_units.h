#pragma once
#include "12_model/model.h"

namespace tarvo {

// Converts US customary input once, in place, to inches, psi and pci: depths and
// lengths of the profile, the pile sections, the soil movements, the p-y output
// depths, the p-y modifiers and the user p-y curves (ft x 12), effective unit
// weights (pcf / 1728) and cohesions and residual strengths (psf / 144; the rock
// strengths of weak rock and vuggy limestone, given in psi, are kept). Does
// nothing once b_Units_Converted is set, and sets it. Records no error.
void Convert_Input_Units_USCS(Model& m);

// SI input is used as read: only sets b_Units_Converted.
void Convert_Input_Units_SI(Model& m);

}  // namespace tarvo
