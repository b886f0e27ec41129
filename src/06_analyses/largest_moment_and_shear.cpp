/*
 * Evaluates the nodes one by one through the shared MomentAtNode and ShearAtNode, so the two
 * maxima may come from different nodes; without nodes both stay 0.
 */
#include "06_analyses/largest_moment_and_shear.h"

#include <cmath>

#include "07_solver/compute_node_response.h"

namespace tarvo {

Largest_Actions Largest_Moment_And_Shear(Model& m) {
  Largest_Actions largest;
  for (int n = 1; n <= m.NumNodes; ++n) {
    Compute_Node_Response(m, n);
    if (std::fabs(m.MomentAtNode) > std::fabs(largest.moment)) largest.moment = m.MomentAtNode;
    if (std::fabs(m.ShearAtNode) > std::fabs(largest.shear)) largest.shear = m.ShearAtNode;
  }
  return largest;
}

}  // namespace tarvo
