/*
 * Solves a stiff clay layer's equivalent depth with the shared march, fixing J at 0.5 and the cap
 * at 9 c b; loading type plays no part.
 */
#include "08_soil/compute_equiv_depth_stiff_clay.h"

#include "08_soil/averages_above_depth.h"
#include "08_soil/compute_equiv_depth_common.h"

namespace tarvo {

void Compute_Equiv_Depth_Stiff_Clay(Model& m, int& i) {
  Equiv_Depth_Start s;
  if (!Begin_Clay_Equiv_Depth(m, i, s)) return;
  const double c = m.UndrainedCohesion[2 * i - 1];
  const double g = s.g, b = s.b;
  auto pu = [&](double z, double) { return Clay_Column_Resistance(c, b, g, 0.5, z, 9.0); };
  Solve_Equivalent_Depth(m, i, s.z0, pu);
}

}  // namespace tarvo
