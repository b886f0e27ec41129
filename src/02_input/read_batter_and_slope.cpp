#include "02_input/read_batter_and_slope.h"

#include <cmath>
#include <string>

#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

void Read_Batter_And_Slope(Model& m) {
  constexpr double kPi = 3.141592653589793;
  Write_Message(m, "Reading pile batter and ground slope angles");
  // A slash leaves an angle as it was.
  double slope_degrees = m.GroundSlopeAngle * 180.0 / kPi;
  double batter_degrees = m.BatterAngle * 180.0 / kPi;
  if (!Read_List(m, {slope_degrees})) return;
  if (!Read_List(m, {batter_degrees})) return;
  // A slope of 90 degrees is a vertical face and a batter of 90 degrees a
  // horizontal pile: the criteria's trigonometry has no meaning there.
  const struct {
    const char* name;
    double degrees;
  } angles[] = {{"ground slope", slope_degrees}, {"pile batter", batter_degrees}};
  for (const auto& a : angles) {
    if (std::fabs(a.degrees) < 90.0) continue;
    Raise_Input_Error(m, 92,
                      {"Problem:  The " + std::string(a.name) +
                           " angle = " + Unpadded(Format_F_Or_ES(a.degrees, 12, 3, m.Report.comma)) +
                           " degrees is not between -90 and 90 degrees.",
                       std::string("Solution: Give the ground slope and the pile batter in degrees, "
                                   "each between -90 and 90.")});
    return;
  }
  m.GroundSlopeAngle = slope_degrees * kPi / 180.0;
  m.BatterAngle = batter_degrees * kPi / 180.0;
  m.EffectiveSlopeAngle = m.GroundSlopeAngle - m.BatterAngle;
}

}  // namespace tarvo
