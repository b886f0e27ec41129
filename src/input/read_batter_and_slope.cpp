/*
 * Reads the slope and then the batter in degrees, and keeps both in radians with their difference.
 */
#include "input/read_batter_and_slope.h"

#include "engine/errors.h"
#include "input/list_directed.h"

namespace tarvo {

void Read_Batter_And_Slope(Model& m) {
  constexpr double kPi = 3.141592653589793;
  Write_Message(m, "Reading pile batter and ground slope angles");
  // A slash leaves an angle as it was.
  double slope_degrees = m.GroundSlopeAngle * 180.0 / kPi;
  double batter_degrees = m.BatterAngle * 180.0 / kPi;
  if (!Read_List(m, {slope_degrees})) return;
  if (!Read_List(m, {batter_degrees})) return;
  // Stored only after both reads succeed, so a failure leaves all three angles as they were. Slope
  // 45 and batter 10 give 35 degrees, about 0.611 rad.
  m.GroundSlopeAngle = slope_degrees * kPi / 180.0;
  m.BatterAngle = batter_degrees * kPi / 180.0;
  m.EffectiveSlopeAngle = m.GroundSlopeAngle - m.BatterAngle;
}

}  // namespace tarvo
