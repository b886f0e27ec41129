/*
 * Finds the equivalent depth of layer i by giving Solve_Equivalent_Depth a resistance function of
 * depth. The checks on the layer, the friction angle and F0 can each end the call before that
 * solve.
 */
#include "soil/compute_equiv_depth_api_sand.h"

#include <algorithm>

#include "soil/averages_above_depth.h"
#include "soil/compute_equiv_depth_common.h"

namespace tarvo {

void Compute_Equiv_Depth_API_Sand(Model& m, int& i) {
  if (!Equiv_Depth_Layer_Valid(i)) return;
  const double z0 = Begin_Equiv_Depth(m, i);
  double phi = 0.0;
  if (!Equiv_Depth_Friction_Angle(
          m, i, 1,
          "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
          false, phi)) {
    return;
  }
  const double top = m.XLayerTop[i];
  const double g = fn_Avg_Effective_Unit_Weight_Above_X(m, top);
  const double b = Pile_Width_At(m, top);
  if (Equiv_Depth_F0_Negligible(m, i)) return;
  const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(phi);
  auto pu = [&](double z, double z_deep) {
    if (!(b > 0.0)) return 0.0;  // no width, no resistance (and no z / b)
    // The factor falls from 3.0 at z = 0 to 2.2 at z / b = 1 and stays at 0.9 from z / b = 2.625
    // on.
    return std::max(0.9, 3.0 - 0.8 * z / b) * t.pu_API(g, b, z, z_deep);
  };
  Solve_Equivalent_Depth(m, i, z0, pu);
}

}  // namespace tarvo
