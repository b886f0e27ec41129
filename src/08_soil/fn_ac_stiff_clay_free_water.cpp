/*
 * Evaluates a capped cubic in relative depth: 0.2 at z = 0, 0.29 at z = 1.
 */
#include "08_soil/fn_ac_stiff_clay_free_water.h"

#include <algorithm>

namespace tarvo {

double fn_Ac_Stiff_Clay_Free_Water(const double& z) {
  if (z > 1.5) return 0.3;
  return std::min(0.3, 0.2 + 0.153333 * z - 0.075 * z * z + 0.011667 * z * z * z);
}

}  // namespace tarvo
