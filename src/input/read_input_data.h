#pragma once
#include "model/model.h"

namespace tarvo {

// Reads the input data file after its header word into the shared tables.
void Read_Input_Data(Model& m);

}  // namespace tarvo
