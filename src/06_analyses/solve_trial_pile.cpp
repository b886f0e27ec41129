#include "06_analyses/solve_trial_pile.h"

#include <algorithm>
#include <cmath>

#include "06_analyses/compute_lrfd_distributed_loads.h"
#include "07_solver/build_pile_nodes.h"
#include "07_solver/compute_py_curves_at_nodes.h"
#include "07_solver/compute_soil_movement_at_nodes.h"
#include "07_solver/deflection_against_limit.h"
#include "07_solver/set_initial_soil_moduli.h"
#include "07_solver/solve_pile_fd_equations.h"
#include "07_solver/update_node_ei.h"
#include "09_pile/fn_thrust_index.h"

namespace tarvo {

namespace {

bool Nonlinear_EI(const Model& m) { return m.i_Analysis_Type >= i_Analysis_With_EI; }

void Update_EI_For_Thrust(Model& m) {
  const double P = fn_Thrust_In_List_Units(m);
  Update_Node_EI(m, fn_EI_Thrust_Index(m, P), P);
}

// The trial's own soil-movement profile, when it is not the one the node build used.
void Place_Soil_Movement(Model& m, const Trial_Settings& settings) {
  if (settings.soil_profile == settings.load_profile || !m.b_SoilMoveAll) return;
  for (int n = 1; n <= m.NumNodes; ++n) m.SoilMoveNode[n] = 0.0;
  const int p = settings.soil_profile;
  if (p >= 0 && p <= kMaxProfiles && m.Num_SoilMove_Points[p] > 1)
    Compute_Soil_Movement_At_Nodes(m, m.NumNodes, p);
}

void Set_Head(Model& m, int type, double value1, double value2, double thrust) {
  m.i_Type_BC = type;
  m.QAxial = thrust;
  switch (type) {
    case 1: m.VHead = value1; m.MHead = value2; break;
    case 2: m.VHead = value1; m.SHead = value2; break;
    case 3: m.VHead = value1; m.RHead = value2; break;
    case 4: m.YHead = value1; m.MHead = value2; break;
    case 5: m.YHead = value1; m.SHead = value2; break;
    default: break;
  }
  m.VTip = 0.0;
}

}  // namespace

int fn_EI_Thrust_Index(const Model& m, double P) { return fn_Thrust_Index(m, P); }

Trial_Result Solve_Trial_Pile(Model& m, int loading_type, double value1, double value2,
                              double thrust, const Trial_Settings& settings) {
  return Solve_Trial_Pile(m, loading_type, value1, value2, thrust, settings, PY_Criterion_Table());
}

Trial_Result Solve_Trial_Pile(Model& m, int loading_type, double value1, double value2,
                              double thrust, const Trial_Settings& settings,
                              std::span<const PY_Criterion_Entry> criteria) {
  Trial_Result result;
  if (m.i_Error_Code > 0) return result;

  // Loads that the trial keeps are those of the last solved case; the node build
  // would replace them by the profile's.
  const auto kept_loads = m.PLoadNode;
  const auto kept_dist = m.WDistNode;
  if (settings.recompute_loads) {
    m.PLoadNode.fill(0.0);
    m.YNode.fill(0.0);
  }
  m.MaxMomentInCase = m.MaxStressInCase = m.MaxShearInCase = 0.0;
  m.VTip = 0.0;

  Build_Pile_Nodes(m, settings.load_profile);
  if (m.NumNodes < 2) {
    result.iterations = 0;
    return result;
  }
  // A layer that the nodes miss would be left out of the solution. The first pass
  // of the criteria looks for one, but the trials that keep the last moduli make none.
  if (settings.missed_layer_ends_trial) {
    result.layer_without_node = First_Layer_Passed_Without_Node(m);
    if (result.layer_without_node > 0) return result;
  } else if (Raise_Error_For_Layer_Without_Node(m)) {
    return result;
  }
  if (!settings.recompute_loads) {
    m.PLoadNode = kept_loads;
    m.WDistNode = kept_dist;
  }
  Place_Soil_Movement(m, settings);
  if (m.b_UseLRFD) Compute_LRFD_Distributed_Loads(m);

  // Nothing of the last solution leaks into this one.
  m.YNode.fill(0.0);
  m.Y0 = m.YM1 = 0.0;
  m.DYMax = m.DYMaxPrev = m.DeltaDYMax = 0.0;
  m.i_NodeDYMax = 0;

  Set_Initial_Soil_Moduli(m, criteria, Rock_Set_Up::kVuggyLimestone);
  if (m.i_Error_Code > 0) return result;
  // The bending stiffness before the first moduli, as a load case sets them up:
  // massive rock's initial slope grows with the node's initial EI, which a
  // section bent by its moment-curvature curve only has once it is updated.
  Set_Head(m, loading_type, value1, value2, thrust);
  if (Nonlinear_EI(m)) Update_EI_For_Thrust(m);
  if (m.i_Error_Code > 0) return result;
  if (settings.initial_moduli_from_criteria) {
    Compute_PY_Curves_At_Nodes(m, 1, criteria);
    if (m.i_Error_Code > 0) return result;
  }

  const double tol = m.Convergence_Tolerance;
  int k = 1;
  for (; k <= m.Max_Iterations; ++k) {
    result.iterations = k;
    Solve_Pile_FD_Equations(m, k);
    if (m.i_Error_Code > 0) return result;
    if (settings.not_a_number_test && (!std::isfinite(m.YNode[1]) || !std::isfinite(m.DYMax))) {
      result.outcome = Trial_Outcome::Not_A_Number;
      return result;
    }
    // Where the head deflection is given, the head says nothing of the
    // solution: the limit holds for every node, converged or not.
    const double tested = std::fabs(Deflection_Against_Limit(m));
    if (m.DYMax <= tol) {
      if (k > 5) {
        result.converged = true;
        result.outcome = Head_Deflection_Given(m) && tested > m.Max_Deflection_Limit
                             ? Trial_Outcome::Failed_Deflection_Limit
                             : Trial_Outcome::Converged;
        return result;
      }
    } else if (k >= settings.deflection_limit_from && tested >= m.Max_Deflection_Limit) {
      result.outcome = Trial_Outcome::Failed_Deflection_Limit;
      return result;
    }
    Compute_PY_Curves_At_Nodes(m, k + 1, criteria);
    if (m.i_Error_Code > 0) return result;
    if (Nonlinear_EI(m)) Update_EI_For_Thrust(m);
    if (m.i_Error_Code > 0) return result;
  }
  result.iterations = k;
  result.outcome = Trial_Outcome::Failed_Iterations;
  return result;
}

}  // namespace tarvo
