/*
 * Accepts the model and returns, leaving it unread and unchanged.
 */
#include "analyses/compute_pile_buckling.h"

namespace tarvo {

void Compute_Pile_Buckling(Model& m) {
  (void)m;
}

}  // namespace tarvo
