/*
 * Solves an API sand layer's equivalent depth by passing the shared march a resistance built from
 * the terms that Begin_Sand_Equiv_Depth fills in.
 */
#include "08_soil/compute_equiv_depth_api_sand.h"

#include <algorithm>

#include "08_soil/compute_equiv_depth_common.h"

namespace tarvo {

void Compute_Equiv_Depth_API_Sand(Model& m, int& i) {
  Sand_Equiv_Depth_Start s;
  if (!Begin_Sand_Equiv_Depth(
          m, i, 1,
          "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
          s)) {
    return;
  }
  auto pu = [&s](double z, double z_deep) {
    if (!(s.b > 0.0)) return 0.0;  // no width, no resistance (and no z / b)
    // The depth factor falls from 3 at the surface to its floor of 0.9 at z = 2.625 b.
    return std::max(0.9, 3.0 - 0.8 * z / s.b) * s.t.pu_API(s.g, s.b, z, z_deep);
  };
  Solve_Equivalent_Depth(m, i, s.z0, pu);
}

}  // namespace tarvo
