#pragma once
// Pile properties at a node's depth, as Compute_Pile_Properties_at_Depth_X gives
// them, from the values the node build kept for the node.
#include "model/model.h"

namespace tarvo {

// Sets Pile_Props_At_Depth for XNode(n): from the node's kept values when they are
// those of its current depth, else by the search of the section table.
void Pile_Properties_At_Node(Model& m, int n);

// Keeps the current Pile_Props_At_Depth as node n's values at depth XNode(n).
void Keep_Pile_Properties_At_Node(Model& m, int n);

// Forgets every node's kept values (the nodes or the sections are about to change).
void Forget_Pile_Properties_At_Nodes(Model& m);

}  // namespace tarvo
