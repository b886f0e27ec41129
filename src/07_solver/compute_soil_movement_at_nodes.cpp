#include "07_solver/compute_soil_movement_at_nodes.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {
constexpr double kSameDepth = 1e-5;  // two profile depths this close form a step
}

void Compute_Soil_Movement_At_Nodes(Model& m, int num_nodes, int p) {
  if (p < 0 || p > kMaxProfiles) return;
  const int n = std::clamp(num_nodes, 0, kMaxNodeArray);
  const int J = std::min(m.Num_SoilMove_Points[p], kMaxSoilMovePoints);
  const auto& z = m.XSoilMove[p];
  const auto& u = m.SoilMovement[p];
  int j = 2;  // nodes come in increasing depth: the search resumes where it stopped
  for (int i = 1; i <= n; ++i) {
    const double d = m.XNode[i];
    if (J < 2 || d < z[1] || d > z[J]) {
      m.SoilMoveNode[i] = 0.0;
      continue;
    }
    while (j < J && d > z[j]) ++j;
    if (j < J && std::fabs(z[j + 1] - z[j]) < kSameDepth && std::fabs(d - z[j]) < kSameDepth)
      m.SoilMoveNode[i] = (u[j] + u[j + 1]) / 2.0;  // the node sits on a step
    else if (std::fabs(z[j] - z[j - 1]) < kSameDepth)
      m.SoilMoveNode[i] = (u[j - 1] + u[j]) / 2.0;
    else
      m.SoilMoveNode[i] = u[j - 1] + (d - z[j - 1]) * (u[j] - u[j - 1]) / (z[j] - z[j - 1]);
  }
}

}  // namespace tarvo
