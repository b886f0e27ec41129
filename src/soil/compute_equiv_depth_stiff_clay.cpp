/*
 * Solves the equivalent depth of a clay layer from its cohesion entry, the average unit weight
 * above its top and the pile width there.
 */
#include "soil/compute_equiv_depth_stiff_clay.h"

#include "soil/averages_above_depth.h"
#include "soil/compute_equiv_depth_common.h"

namespace tarvo {

void Compute_Equiv_Depth_Stiff_Clay(Model& m, int& i) {
  if (!Equiv_Depth_Layer_Valid(i)) return;
  const double z0 = Begin_Equiv_Depth(m, i);
  const double top = m.XLayerTop[i];
  // Layer i reads entry 2i - 1, so layer 3 reads entry 5.
  const double c = m.UndrainedCohesion[2 * i - 1];
  const double g = fn_Avg_Effective_Unit_Weight_Above_X(m, top);
  const double b = Pile_Width_At(m, top);
  if (Equiv_Depth_F0_Negligible(m, i)) return;
  auto pu = [&](double z, double) { return Clay_Column_Resistance(c, b, g, 0.5, z, 9.0); };
  Solve_Equivalent_Depth(m, i, z0, pu);
}

}  // namespace tarvo
