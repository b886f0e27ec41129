#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the "AXIAL THRUST LOADS" section: the count into NumLoadCases, then one
// line per thrust (running number, thrust) into AxialThrust, sorted ascending. A
// count of 0 or less leaves one case with its thrust as it was. Clears the values
// of EI_Thrust_List (not its count). Errors: 90 (more than 100 thrusts, refused
// before storing), 91 (through the value reader).
void Read_Axial_Thrust_Loads(Model& m);

// The part both axial-thrust sections share once the count is read: the count
// into NumLoadCases, the thrust lines and the sort.
void Read_Axial_Thrust_Lines(Model& m, int count);

}  // namespace tarvo
