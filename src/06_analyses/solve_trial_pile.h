#pragma once
#include <span>

#include "07_solver/compute_py_curves_at_nodes.h"
#include "12_model/model.h"

namespace tarvo {

// What the caller of a trial solution chooses (pile-head deflection against
// length, stiffness matrix, pushover, buckling).
struct Trial_Settings {
  bool recompute_loads = false;   // clear the lateral loads and take them from the profile
  int load_profile = 0;           // distributed-load profile for the node build (with "ALL")
  int soil_profile = 0;           // soil-movement profile
  bool initial_moduli_from_criteria = false;
  int deflection_limit_from = 11;  // first iteration of the deflection-limit test
  bool not_a_number_test = false;
  // A soil layer that the nodes miss ends the trial unsolved (layer_without_node)
  // instead of raising runtime error 29: a trial length shorter than the pile's.
  bool missed_layer_ends_trial = false;
};

// The trials of the stiffness matrix and the pushover: the kept lateral loads, the
// starting soil moduli of the last pass and the not-a-number test, with the
// deflection-limit test from iteration `deflection_limit_from`.
inline Trial_Settings Kept_Load_Trial_Settings(int deflection_limit_from) {
  return {.recompute_loads = false,
          .load_profile = 0,
          .soil_profile = 0,
          .initial_moduli_from_criteria = false,
          .deflection_limit_from = deflection_limit_from,
          .not_a_number_test = true};
}

// The trials of the deflection against pile length and the buckling analysis: the
// lateral loads taken again from profile `load_profile`, soil movement from
// `soil_profile`, starting soil moduli from the criteria, the deflection-limit
// test from iteration 11 and no not-a-number test.
inline Trial_Settings Profile_Load_Trial_Settings(int load_profile, int soil_profile) {
  return {.recompute_loads = true,
          .load_profile = load_profile,
          .soil_profile = soil_profile,
          .initial_moduli_from_criteria = true,
          .deflection_limit_from = 11,
          .not_a_number_test = false};
}

enum class Trial_Outcome { Converged, Failed_Iterations, Failed_Deflection_Limit, Not_A_Number };

struct Trial_Result {
  Trial_Outcome outcome = Trial_Outcome::Failed_Iterations;
  int iterations = 0;  // the last iteration (the limit plus one when it was used up)
  bool converged = false;  // the deflections met the tolerance, also when beyond the limit
  int layer_without_node = 0;  // with missed_layer_ends_trial: the layer missed (0: none)
};

// One trial solution of the whole pile for a special analysis: the node set-up of
// a load case for the current PileLength (Build_Pile_Nodes; kept lateral loads
// are put back), LRFD node loads, starting soil moduli with the vuggy-limestone
// pass, the pile-head condition (loading type 1..5, its two values, the thrust in
// lbs or kN), then finite-difference solutions with new soil moduli and, with
// nonlinear bending stiffness, new EI until the largest change of deflection is
// within the tolerance after at least six solutions. The deflection limit is
// tested on the head deflection while iterating, from the caller's iteration;
// where the head deflection is given (types 4, 5) on the largest deflection of
// any node, and then on the converged solution as well (Failed_Deflection_Limit
// beyond it). The solved pile stays in the node arrays. An error of the solver,
// a criterion or the EI update is left in i_Error_Code and ends the trial at
// once (its outcome then means nothing).
// The table form lets the caller choose the p-y criteria.
Trial_Result Solve_Trial_Pile(Model& m, int loading_type, double value1, double value2,
                              double thrust, const Trial_Settings& settings);
Trial_Result Solve_Trial_Pile(Model& m, int loading_type, double value1, double value2,
                              double thrust, const Trial_Settings& settings,
                              std::span<const PY_Criterion_Entry> criteria);

// The level of EI_Thrust_List for thrust P (kips in US customary runs, kN in SI):
// 0 for an empty list, 1 below the first thrust, else the largest k with T(k) <= P.
int fn_EI_Thrust_Index(const Model& m, double P);

}  // namespace tarvo
