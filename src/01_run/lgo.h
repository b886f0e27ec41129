#pragma once
// The run driver behind the exported entry LGO.
#include "12_model/model.h"

namespace tarvo {

inline constexpr int kInterfaceNumber = 11002;

// One whole run on a fresh model of its own.
int Run_LGO(int interface_number, int decimal_mode, int unused);

// One whole run on the given model, which comes fresh from Make_Model (the run
// sets only the defaults that are not zero; the tables it reads must be zero);
// the current directory holds NAMES.DAT.
int Run_Analysis(Model& m, int interface_number, int decimal_mode);

}  // namespace tarvo
