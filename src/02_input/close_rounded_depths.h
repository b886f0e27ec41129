#pragma once
// Depths of the input that differ by less than the depth tolerance are made one
// depth, so that every later comparison of them can be exact.
#include "12_model/model.h"

namespace tarvo {

// Moves the top (bottom) of soil layer i (1 to 40) to `depth` together with the
// depths at which the layer's top (bottom) values are given: its top (bottom)
// property point, unit-weight point and user p-y curve.
void Move_Soil_Layer_Top(Model& m, int i, double depth);
void Move_Soil_Layer_Bottom(Model& m, int i, double depth);

// Every layer below the first joined to the layer above it; the top of layer 1
// at the ground surface.
void Make_Soil_Layers_Contiguous(Model& m);

// For a lateral analysis, in the input units: the bottom of the lowest soil
// layer that lies above the pile tip by no more than the depth tolerance is
// moved to the tip (with its bottom points and curve); leading p-multiplier
// depths that lie that little above the ground surface are moved to it; output
// depths that lie that little above the ground surface (or the pile head) or
// below the pile tip are moved onto it, records that then coincide merged as
// the reader merges them. Farther depths are left to the checks of the echo.
void Close_Depths_At_Ground_And_Tip(Model& m);

}  // namespace tarvo
