#pragma once
#include "12_model/model.h"

namespace tarvo {

// "Soil and Rock Layering Information": per soil layer the data its p-y
// criterion uses (input units), notes on values the criterion will compute,
// depth warnings for liquefied sand (warning -354 per layer), user p-y curves,
// massive-rock options and rock type; the depth of the profile below the pile
// tip; warnings for implausible effective unit weights of soil and of rock
// (report and message file, no error); then "Summary of Input Soil Properties".
// Makes every layer's top the bottom of the layer above and sets HB_mi of both
// points of every "MassRock" layer from its rock type. Records no error.
void Print_Input_Soil_Layers(Model& m);

// The unit-weight plausibility checks of soil layers and of rock layers.
void Check_Input_Unit_Weights(Model& m);

// "Summary of Input Soil Properties" (left out of narrow reports).
void Print_Input_Soil_Summary(Model& m);

}  // namespace tarvo
