// Stub until the moment-curvature routine lands.
#include "mphi/compute_axial_structural_capacity.h"

namespace tarvo {

void Compute_Axial_Structural_Capacity(Model& m) {
  (void)m;
}

}  // namespace tarvo
