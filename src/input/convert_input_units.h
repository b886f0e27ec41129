#pragma once
#include "model/model.h"

namespace tarvo {

// Converts US customary input once to inches, psi and pci (see also Convert_Input_Units_SI).
void Convert_Input_Units_USCS(Model& m);

}  // namespace tarvo
namespace tarvo {
// SI input is used as read; this settles what the SI run needs after reading.
void Convert_Input_Units_SI(Model& m);
}  // namespace tarvo
