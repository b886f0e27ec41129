/*
 * Separates a pile that no soil holds from an overloaded one: the test reads the node moduli, then
 * the p-y curves, and the other function writes the error that a true answer calls for.
 */
#include "07_solver/raise_no_soil_resistance_error.h"

#include <algorithm>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

bool No_Soil_Resistance_At_Any_Node(Model& m, std::span<const PY_Criterion_Entry> table) {
  const int N = std::min(m.NumNodes, kMaxNodeArray);
  if (N < 1) return false;
  for (int j = 1; j <= N; ++j) {
    // One nonzero modulus settles the answer, so the curves are tried only when all moduli are
    // zero.
    if (m.EsNode[j] != 0.0) return false;
  }
  return !Some_PY_Curve_Resists(m, table);
}

void Raise_No_Soil_Resistance_Error(Model& m) {
  Raise_Runtime_Error(
      m, 11,
      {"Problem:  The soil gives no lateral resistance at any node of the pile: the soil modulus",
       "          is zero at every node, so nothing holds the pile against the pile-head",
       "          loading of loading type " + Format_I0(m.i_Type_BC) + ".",
       "",
       "Solution: Check the soil properties of the soil layers (strength, stiffness and unit",
       "          weight) and the p-multipliers of the p-y modification factors."});
}

}  // namespace tarvo
