#pragma once
// A pile that no soil holds: the soil modulus is zero at every node.
#include "12_model/model.h"

namespace tarvo {

// Whether EsNode is zero at every node 1..NumNodes (false without nodes).
bool No_Soil_Resistance_At_Any_Node(const Model& m);

// Runtime error 11 for a pile without soil resistance: its block, to the runtime
// message file and the report, names the missing resistance and the loading type
// i_Type_BC instead of an overload; then "RUN00011" and 211.
void Raise_No_Soil_Resistance_Error(Model& m);

}  // namespace tarvo
