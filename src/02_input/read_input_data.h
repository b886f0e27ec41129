#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the input data file from the line after its header word up to the line
// "END" into the shared tables: each keyword line hands its section to the
// section's reader, "TITLE" takes the next five lines whole into Problem_Title.
// After "END" it tests the numerical controls of a lateral analysis (errors 55,
// 56, 81, 75), refuses input that describes no analysis and profiles that reach
// no part of the pile (error 92), and builds EI_Thrust_List. Records input error 99 for a line that
// is no keyword, 91 when the file ends before "END", and whatever a section's
// reader records; returns at the first error.
void Read_Input_Data(Model& m);

}  // namespace tarvo
