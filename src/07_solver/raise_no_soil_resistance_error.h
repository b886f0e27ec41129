#pragma once
// A pile that no soil holds: the soil modulus is zero at every node, whatever
// the pile's deflections.
#include <span>

#include "07_solver/compute_py_curves_at_nodes.h"
#include "12_model/model.h"

namespace tarvo {

// Whether no node resists: EsNode is zero at every node 1..NumNodes and no
// node's p-y curve in `table` resists at any deflection (false without nodes).
// A curve without stiffness at zero deflection that resists once the pile moves
// holds the pile. A pass of `table` must have run for the current nodes.
bool No_Soil_Resistance_At_Any_Node(Model& m, std::span<const PY_Criterion_Entry> table);

// Runtime error 11 for a pile without soil resistance: its block, to the runtime
// message file and the report, names the missing resistance and the loading type
// i_Type_BC instead of an overload; then "RUN00011" and 211.
void Raise_No_Soil_Resistance_Error(Model& m);

}  // namespace tarvo
