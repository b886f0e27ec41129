/*
 * Accepts the model and returns, leaving it unread and unchanged.
 */
#include "analyses/compute_pushover_analysis.h"

namespace tarvo {

void Compute_Pushover_Analysis(Model& m) {
  (void)m;
}

}  // namespace tarvo
