#include "08_soil/compute_equiv_depth_cemented_silt.h"

#include "08_soil/averages_above_depth.h"
#include "08_soil/compute_equiv_depth_common.h"
#include "08_soil/fn_interp_table10.h"

namespace tarvo {

void Compute_Equiv_Depth_Cemented_Silt(Model& m, int& i) {
  Equiv_Depth_Start s;
  double phi_tested = 0.0;
  if (!Begin_Friction_Equiv_Depth(
          m, i, 10, "Problem:  A negative or zero value was input for the friction angle for a silt.",
          true, phi_tested, s)) {
    return;
  }
  const double g = s.g, b = s.b;
  // The expressions take the top value even when only the bottom one passed the
  // check; a zero top angle gives no resistance and the march finds no depth.
  const Sand_Resistance_Terms t = Make_Sand_Resistance_Terms(m.FrictionAngle[2 * i - 1]);
  const Table10& A_table = m.b_Cyclic ? Reese_Sand_A_Cyclic : Reese_Sand_A_Static;
  auto pu = [&](double z, double z_deep) {
    return fn_Interp_Table10(z, b, A_table, Reese_Sand_Z_Table) * t.pu_API(g, b, z, z_deep);
  };
  Solve_Equivalent_Depth(m, i, s.z0, pu);
}

}  // namespace tarvo
