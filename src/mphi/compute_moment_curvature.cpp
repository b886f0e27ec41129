// Stub until the moment-curvature routine lands.
#include "mphi/compute_moment_curvature.h"

namespace tarvo {

void Compute_Moment_Curvature(Model& m, int mode) {
  (void)m; (void)mode;
}

}  // namespace tarvo
