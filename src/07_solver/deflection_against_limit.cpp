/*
 * Picks the node whose deflection is tested, from the head condition and, where that fixes the
 * head, from a scan of the nodes.
 */
#include "07_solver/deflection_against_limit.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

bool Head_Deflection_Given(const Model& m) { return m.i_Type_BC == 4 || m.i_Type_BC == 5; }

int Node_Against_Limit(const Model& m) {
  if (!Head_Deflection_Given(m)) return 1;
  const int N = std::min(m.NumNodes, kMaxNodeArray);
  int largest = 1;
  for (int n = 2; n <= N; ++n) {
    // Magnitudes decide: 0.1, -0.4, 0.4 gives node 2.
    if (std::fabs(m.YNode[n]) > std::fabs(m.YNode[largest])) largest = n;
  }
  return largest;
}

double Deflection_Against_Limit(const Model& m) { return m.YNode[Node_Against_Limit(m)]; }

}  // namespace tarvo
