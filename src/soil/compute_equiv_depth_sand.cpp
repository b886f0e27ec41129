/*
 * Finds the equivalent depth of a sand layer by handing the shared solver a resistance function of
 * depth; an invalid layer, a rejected friction angle or a negligible F0 ends the work before that.
 */
#include "soil/compute_equiv_depth_sand.h"

#include <algorithm>

#include "soil/averages_above_depth.h"
#include "soil/compute_equiv_depth_common.h"
#include "soil/compute_reese_sand_a_b.h"

namespace tarvo {

void Compute_Equiv_Depth_Sand(Model& m, int& i) {
  if (!Equiv_Depth_Layer_Valid(i)) return;
  const double z0 = Begin_Equiv_Depth(m, i);
  double phi = 0.0;
  if (!Equiv_Depth_Friction_Angle(
          m, i, 8,
          "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.",
          false, phi)) {
    return;
  }
  const double top = m.XLayerTop[i];
  const double g = fn_Avg_Effective_Unit_Weight_Above_X(m, top);
  const double b = Pile_Width_At(m, top);
  if (Equiv_Depth_F0_Negligible(m, i)) return;
  const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(phi);
  const bool cyclic = m.b_Cyclic;
  // The solver passes two depths: z sets A and the ps term, while z_deep reaches only the pd term.
  auto pu = [&](double z, double z_deep) {
    double A = 0.0, B = 0.0;
    Compute_Reese_Sand_A_B(z, b, cyclic, A, B);
    return A * std::min(t.ps(g, b, z), t.pd(g, b, z_deep));
  };
  Solve_Equivalent_Depth(m, i, z0, pu);
}

}  // namespace tarvo
