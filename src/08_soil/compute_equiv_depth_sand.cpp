/*
 * Solves a Reese sand layer's equivalent depth by giving the shared march the smaller of wedge and
 * flow resistance, scaled by the factor A.
 */
#include "08_soil/compute_equiv_depth_sand.h"

#include <algorithm>

#include "08_soil/compute_equiv_depth_common.h"
#include "08_soil/compute_reese_sand_a_b.h"

namespace tarvo {

void Compute_Equiv_Depth_Sand(Model& m, int& i) {
  Sand_Equiv_Depth_Start s;
  if (!Begin_Sand_Equiv_Depth(
          m, i, 8,
          "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.",
          s)) {
    return;
  }
  const bool cyclic = m.b_Cyclic;
  auto pu = [&s, cyclic](double z, double z_deep) {
    double A = 0.0, B = 0.0;
    Compute_Reese_Sand_A_B(z, s.b, cyclic, A, B);
    // Only the flow term uses z_deep; A and the wedge term stay at z.
    return A * std::min(s.t.ps(s.g, s.b, z), s.t.pd(s.g, s.b, z_deep));
  };
  Solve_Equivalent_Depth(m, i, s.z0, pu);
}

}  // namespace tarvo
