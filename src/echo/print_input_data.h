#pragma once
#include "model/model.h"

namespace tarvo {

// The input echo and its checks, run once after the input is read and before the
// unit conversion (values in input units). Resets a convergence tolerance of 0 or
// below with its note; in lateral runs sets the Hoek-Brown mi of "MassRock" layer
// points, echoes and checks the tip resistance curves (input error 50) when they
// are used, and checks and compacts the depths of printed p-y curves when printing
// is asked for (input errors 29 and 30), settling i_PrintPYCurves. A failed check
// writes its block and records its error; the echo goes on so the report shows
// every block, and the run driver ends the run afterwards.
void Print_Input_Data(Model& m);

}  // namespace tarvo
