// Stub until the moment-curvature routine lands.
#include "mphi/compute_confinement_properties.h"

namespace tarvo {

void Compute_Confinement_Properties(Model& m) {
  (void)m;
}

}  // namespace tarvo
