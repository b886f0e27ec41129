/*
 * Derives a node's bending stiffness as the secant of its section's moment-curvature curve, using
 * the curvature of the current deflections. Small moments or curvatures return the first EI before
 * any division by k.
 */
#include "09_pile/fn_ei_at_node_from_mphi.h"

#include <algorithm>
#include <cmath>

#include "09_pile/record_plastic_hinge.h"

namespace tarvo {

double fn_Curvature_At_Node(const Model& m, int i) {
  const int n = m.NumNodes;
  if (i >= n || i < 1) return 0.0;
  const double y_above = i == 1 ? m.Y0 : m.YNode[i - 1];
  const double h = m.HInc;
  return std::fabs(m.YNode[i + 1] - 2.0 * m.YNode[i] + y_above) / (h * h);
}

double fn_EI_at_Node_from_MPhi(Model& m, int i, int s, int t) {
  if (s < 1 || s > kStoreSections || t < 1 || t > kStoreThrusts) return m.EINode[i];
  const int points = std::min(m.StoreNumPoints[s][t], kStorePoints);
  if (points < 1) return m.EINode[i];

  const auto& C = m.StoreCurvature[s][t];
  const auto& EI = m.StoreEI[s][t];
  const auto& M = m.StoreMoment[s][t];
  // The store keeps kips; the pile solver works in pounds.
  const double to_solver = m.IUNITS == i_Units_USCS ? 1000.0 : 1.0;

  const double e1 = EI[1] * to_solver;
  m.EIInitialNode[i] = e1;
  if (std::fabs(m.MNodeForEI[i]) <= M[1]) return e1;

  const double k = fn_Curvature_At_Node(m, i);
  if (k <= C[1]) return e1;

  const int plastic = m.StorePlasticPoint[s][t];
  // Tested before the return for curvatures past the curve's end, so those nodes are marked as
  // hinges too.
  if (m.StoreHingeCheck[s][t] > 0 && plastic >= 1 && plastic <= points && k >= C[plastic]) {
    m.b_PlasticHingeAtNode[i] = true;
    Record_Plastic_Hinge(m, i);
  }

  if (k >= C[points]) return M[points] / k * to_solver;

  int j = 1;
  while (j < points - 1 && !(k <= C[j + 1])) ++j;
  // For moments 100 and 200 at curvatures 0.001 and 0.003, k = 0.002 gives 150, and the secant is
  // 150 / 0.002 = 75000 before unit conversion.
  const double moment =
      M[j] == M[j + 1] ? M[j] : M[j] + (M[j + 1] - M[j]) * (k - C[j]) / (C[j + 1] - C[j]);
  return moment / k * to_solver;
}

}  // namespace tarvo
