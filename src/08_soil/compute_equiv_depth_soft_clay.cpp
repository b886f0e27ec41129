/*
 * Solves a soft clay layer's equivalent depth by marching a clay column resistance capped at 9 c
 * b, with a depth-dependent reduction for cyclic loading.
 */
#include "08_soil/compute_equiv_depth_soft_clay.h"

#include "08_soil/averages_above_depth.h"
#include "08_soil/compute_equiv_depth_common.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_type_code.h"

namespace tarvo {

void Compute_Equiv_Depth_Soft_Clay(Model& m, int& i) {
  Equiv_Depth_Start s;
  if (!Begin_Clay_Equiv_Depth(m, i, s)) return;
  const double top = m.XLayerTop[i];
  const double c = m.UndrainedCohesion[2 * i - 1];
  const double g = s.g, b = s.b;
  double J = Layer_Has_Code(m, i, "SoftClyJ") ? fn_J_at_Depth_X(m, top) : m.DefaultJFactor;
  // Applies to both sources of J, so a zero or negative default also becomes 0.5.
  if (J <= 0.0) J = 0.5;
  const bool cyclic = m.b_Cyclic;
  // Cyclic resistance grows linearly from 0 at the surface over the depth xr.
  const double xr_num = 6.0 * c * b;
  // Zero cohesion or width would make this 0 / 0 or a needless division; xr = 0 then makes the
  // lambda skip its own division by xr.
  const double xr = xr_num == 0.0 ? 0.0 : xr_num / (g * b + J * c);
  auto pu = [&](double z, double) {
    const double p = Clay_Column_Resistance(c, b, g, J, z, 9.0);
    if (!cyclic || xr == 0.0) return p;
    return p * 0.7211247851537042 * z / xr;
  };
  Solve_Equivalent_Depth(m, i, s.z0, pu);
}

}  // namespace tarvo
