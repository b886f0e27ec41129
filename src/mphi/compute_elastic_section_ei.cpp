// Stub until the moment-curvature routine lands.
#include "mphi/compute_elastic_section_ei.h"

namespace tarvo {

void Compute_Elastic_Section_EI(Model& m, int section) {
  (void)m; (void)section;
}

}  // namespace tarvo
