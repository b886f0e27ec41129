#include "07_solver/build_pile_nodes.h"

#include <cmath>

#include "07_solver/assign_nodes_to_layers.h"
#include "07_solver/assign_nodes_to_sections.h"
#include "07_solver/compute_soil_movement_at_nodes.h"
#include "09_pile/compute_pile_properties_at_depth_x.h"
#include "09_pile/fn_distributed_load_at_node.h"
#include "09_pile/pile_properties_at_node.h"

namespace tarvo {

namespace {
constexpr int kMaxIncrements = kMaxNodeArray - 5;  // 500 increments, 501 nodes
// The starting soil modulus is one physical value, 50000 psi, in either unit
// system: a pile whose moment-curvature curve drops at cracking can have two
// converged solutions, and the start decides which one the iteration finds.
constexpr double kInitialSoilModulusPsi = 50000.0;
constexpr double kKPaPerPsi = 6.894757293168;
}  // namespace

void Build_Pile_Nodes(Model& m, int load_case) {
  if (m.PileLengthInput > 0.0) m.PileLength = m.PileLengthInput;
  const int n = m.Num_Pile_Increments;
  if (n < 1 || n > kMaxIncrements) {
    m.NumNodes = 0;
    return;
  }
  const int N = n + 1;
  const double h = m.PileLength / n;
  m.HInc = h;
  m.NumNodes = N;
  m.i_DistLoadProfile = m.b_DistLoadAll ? load_case : 0;

  const double cos_batter = std::cos(m.BatterAngle);
  Forget_Pile_Properties_At_Nodes(m);
  for (int i = 1; i <= N; ++i) {
    // The tip sits exactly at the pile length before its load is taken, so that its
    // tributary length is recognised as half an increment.
    m.XNode[i] = i == N ? m.PileLength : (i - 1) * h;
    m.XVertical[i] = cos_batter * m.XNode[i];
    if (!m.b_UseLRFD) {
      m.PLoadNode[i] = fn_Distributed_Load_at_Node(m, m.XNode[i], m.i_DistLoadProfile);
      m.WDistNode[i] = m.PLoadNode[i];
    }
    Compute_Pile_Properties_at_Depth_X(m, m.XNode[i]);
    Keep_Pile_Properties_At_Node(m, i);
    m.EINode[i] = m.PileEIAtX;
    m.EIInitialNode[i] = m.PileEIAtX;
  }

  Assign_Nodes_To_Sections(m, N);
  Assign_Nodes_To_Layers(m, N);

  for (int i = 1; i <= N; ++i) m.SoilMoveNode[i] = 0.0;
  if (m.b_SoilMoveOne && m.Num_SoilMove_Points[0] > 1) {
    Compute_Soil_Movement_At_Nodes(m, N, 0);
  } else if (m.b_SoilMoveAll && load_case >= 0 && load_case <= kMaxProfiles &&
             m.Num_SoilMove_Points[load_case] > 1) {
    Compute_Soil_Movement_At_Nodes(m, N, load_case);
  }
}

double fn_Initial_Soil_Modulus(const Model& m, int i) {
  if (m.XVertical[i] < m.HeadAboveGround) return 0.0;
  return m.IUNITS == i_Units_SI ? kInitialSoilModulusPsi * kKPaPerPsi : kInitialSoilModulusPsi;
}

}  // namespace tarvo
