#pragma once
#include "model/model.h"

namespace tarvo {

// Maps every node to its pile section (Node_Section_Map).
void Assign_Nodes_To_Sections(Model& m, int num_nodes);

}  // namespace tarvo
