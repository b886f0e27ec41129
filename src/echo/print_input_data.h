#pragma once
#include "model/model.h"

namespace tarvo {

// Writes the opening of the report (banner and input echo) and validates the input.
void Print_Input_Data(Model& m);

}  // namespace tarvo
