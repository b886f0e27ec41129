/*
 * Both functions accept the model and return at once, leaving it unread and unchanged.
 */
#include "analyses/compute_pile_head_stiffness_matrix.h"

namespace tarvo {

void Compute_Pile_Head_Stiffness_Matrix(Model& m) {
  (void)m;
}

}  // namespace tarvo
namespace tarvo {
void Print_Pile_Head_Stiffness_Matrix(Model& m) { (void)m; }
}  // namespace tarvo
