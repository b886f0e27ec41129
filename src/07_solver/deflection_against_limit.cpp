#include "07_solver/deflection_against_limit.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

bool Head_Deflection_Given(const Model& m) { return m.i_Type_BC == 4 || m.i_Type_BC == 5; }

double Deflection_Against_Limit(const Model& m) {
  if (!Head_Deflection_Given(m)) return m.YNode[1];
  const int N = std::min(m.NumNodes, kMaxNodeArray);
  double largest = m.YNode[1];
  for (int n = 2; n <= N; ++n) {
    if (std::fabs(m.YNode[n]) > std::fabs(largest)) largest = m.YNode[n];
  }
  return largest;
}

}  // namespace tarvo
