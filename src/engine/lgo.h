#pragma once
// The run driver behind the exported entry LGO.
#include "model/model.h"

namespace tarvo {

inline constexpr int kInterfaceNumber = 11002;

// One whole run on the library's own model (kept for the life of the process).
int Run_LGO(int interface_number, int decimal_mode, int unused);

// One whole run on the given model; the current directory holds NAMES.DAT.
int Run_Analysis(Model& m, int interface_number, int decimal_mode);

}  // namespace tarvo
