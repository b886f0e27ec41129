// Stub until the moment-curvature routine lands.
#include "mphi/compute_strand_properties.h"

namespace tarvo {

void Compute_Strand_Properties(Model& m) {
  (void)m;
}

}  // namespace tarvo
