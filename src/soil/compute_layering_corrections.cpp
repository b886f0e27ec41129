#include "soil/compute_layering_corrections.h"

namespace tarvo {

void Compute_Layering_Corrections(Model& m) {
  (void)m;
}

}  // namespace tarvo
