#pragma once
#include "12_model/model.h"

namespace tarvo {

// The opening part of the report, run once after the input is read and before
// the unit conversion (values in input units): banner and files used, date and
// time, problem title, program options (resetting a convergence tolerance of 0
// or below), pile structural properties and, for lateral analyses, the control,
// soil and loading blocks, the LRFD loading or the pile-head loads, the tip
// resistance curves and the depths of printed p-y curves. Then the consistency
// checks 17 (all runs) and 18 to 22 (lateral analyses). A failed check writes
// its block (message file, then report), records its input error and ends the
// echo. Errors found inside the blocks (27, 28, 29, 30, 50) leave the rest of
// the echo running; the run driver ends the run afterwards. Stores PI; makes
// the layers contiguous and sets the Hoek-Brown mi of "MassRock" layers.
void Print_Input_Data(Model& m);

}  // namespace tarvo
