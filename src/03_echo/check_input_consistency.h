#pragma once
#include "12_model/model.h"

namespace tarvo {

// Check 17 of the input echo: 2 to 40 points define the pile properties. A
// failure writes the error block (message file, then report) and records
// input error 17; returns false then.
bool Check_Pile_Property_Points(Model& m);

// Checks 18 to 22 of a lateral analysis, in order: the soil profile reaches
// the pile tip (18); the first unit-weight point lies at the ground surface
// (19 when below it, 20 when above it or either depth is not a number); the
// first p-multiplier depth is not above the ground surface (21, with
// multipliers); a cyclic loading has at least 2 cycles (22). The first that
// fails writes its block, records its error and ends the checks; returns
// false then.
bool Check_Lateral_Input_Consistency(Model& m);

}  // namespace tarvo
