/*
 * Accepts the model and returns, leaving it unread and unchanged.
 */
#include "analyses/print_summary_pile_head_responses.h"

namespace tarvo {

void Print_Summary_Pile_Head_Responses(Model& m) {
  (void)m;
}

}  // namespace tarvo
