// Stub until the moment-curvature routine lands.
#include "mphi/compute_tensile_capacity.h"

namespace tarvo {

void Compute_Tensile_Capacity(Model& m) {
  (void)m;
}

}  // namespace tarvo
