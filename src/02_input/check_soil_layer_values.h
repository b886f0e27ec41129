#pragma once
#include "12_model/model.h"

namespace tarvo {

// Checks the property values of soil layer `layer` against the table of valid
// ranges once its property lines (and user p-y curves) are read: the values
// its soil type reads at the top and the bottom point. Returns false after
// recording input error 92 for the first value out of range.
bool Check_Soil_Layer_Values(Model& m, int layer);

}  // namespace tarvo
