/*
 * Accepts the model and a mode, and returns using neither.
 */
#include "analyses/compute_py_curves_at_output_depths.h"

namespace tarvo {

void Compute_PY_Curves_At_Output_Depths(Model& m, int mode) {
  (void)m;
  (void)mode;
}

}  // namespace tarvo
