#pragma once
#include "12_model/model.h"

namespace tarvo {

// "PILE BATTER AND SLOPE": a line with the ground slope angle and a line with the
// pile batter angle, in degrees. Stores both in radians and EffectiveSlopeAngle =
// GroundSlopeAngle - BatterAngle.
void Read_Batter_And_Slope(Model& m);

}  // namespace tarvo
