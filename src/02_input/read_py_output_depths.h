#pragma once
#include "12_model/model.h"

namespace tarvo {

// "DEPTHS OF PRINTED P-Y CURVES": clears the user y-values of every record; with
// p-y curve printing on, reads the count line and per depth a line with its
// running number and depth; then sorts the records by depth and merges depths
// closer than 1e-6 (input units), each later depth compared with the one kept.
// A count above 100 is input error 90 (nothing stored).
void Read_PY_Output_Depths(Model& m);

// Sorts the output-depth records by depth and merges depths closer than 1e-6
// (input units), each later depth compared with the one kept.
void Sort_And_Merge_PY_Output_Depths(Model& m);

}  // namespace tarvo
