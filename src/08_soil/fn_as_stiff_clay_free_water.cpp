/*
 * Evaluates a capped cubic in relative depth: 0.2345 at z = 0, about 0.4587 at z = 1.
 */
#include "08_soil/fn_as_stiff_clay_free_water.h"

#include <algorithm>

namespace tarvo {

double fn_As_Stiff_Clay_Free_Water(const double& z) {
  if (z > 3.3) return 0.6;
  return std::min(0.6, 0.2345 + 0.2958796 * z - 0.0786111 * z * z + 0.0068981 * z * z * z);
}

}  // namespace tarvo
