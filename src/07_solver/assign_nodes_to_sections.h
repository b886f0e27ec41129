#pragma once
#include "12_model/model.h"

namespace tarvo {

// Fills Node_Section_Map for nodes 1..num_nodes from XNode and the section depths:
// node 1 is in section 1; a node at a section boundary belongs to the upper section.
// A section that holds no node gets the empty range first = 0, last = -1.
// Records no error.
void Assign_Nodes_To_Sections(Model& m, int num_nodes);

}  // namespace tarvo
