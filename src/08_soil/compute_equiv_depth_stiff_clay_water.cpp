/*
 * Solves the equivalent depth of a stiff clay layer with free water, marching a resistance scaled
 * by depth factors looked up at z / b.
 */
#include "08_soil/compute_equiv_depth_stiff_clay_water.h"

#include <algorithm>
#include <cmath>

#include "08_soil/averages_above_depth.h"
#include "08_soil/compute_equiv_depth_common.h"
#include "08_soil/fn_ac_stiff_clay_free_water.h"
#include "08_soil/fn_as_stiff_clay_free_water.h"

namespace tarvo {

void Compute_Equiv_Depth_Stiff_Clay_Water(Model& m, int& i) {
  Equiv_Depth_Start s;
  if (!Begin_Clay_Equiv_Depth(m, i, s)) return;
  const double top = m.XLayerTop[i];
  const double c = m.UndrainedCohesion[2 * i - 1];
  const double g = s.g, b = s.b;
  const double ca = fn_Avg_Cu_Above_X(m, top);
  const bool cyclic = m.b_Cyclic;
  auto pu = [&](double z, double) {
    if (!(b > 0.0)) return 0.0;  // no width, no resistance (and no z / b)
    // The average cohesion ca drives the part that grows with depth, from 2 ca b at z = 0, while
    // the limit uses the cohesion at the layer's top.
    const double pc = std::min(2.0 * ca * b + g * b * z + 2.83 * ca * z, 11.0 * c * b);
    const double zb = z / b;
    const double As = fn_As_Stiff_Clay_Free_Water(zb);
    // As = 0.6 gives a static factor of about 0.088.
    if (!cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    const double Ac = fn_Ac_Stiff_Clay_Free_Water(zb);
    return pc * (0.936 * Ac - 0.41819999999999996 * As);
  };
  Solve_Equivalent_Depth(m, i, s.z0, pu);
}

}  // namespace tarvo
