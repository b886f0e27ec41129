#pragma once
#include "12_model/model.h"

namespace tarvo {

// Lumps the distributed-load profiles of the LRFD loads onto the nodes, type by
// type, into TypeNodeLoad (load per unit length: the integral over the node's
// tributary length divided by that length), and reports, per load type with a
// load, the value at every loaded node. Profile depths are compared with XNode
// as stored. Needs XNode, NumNodes, HInc and PileLength of the current node set.
// Records no error.
void Compute_LRFD_Distributed_Loads(Model& m);

// The factored lateral load per unit length on node n for LRFD combination c:
// the sum over the load types of the combination's factor times TypeNodeLoad.
double fn_LRFD_Load_at_Node(const Model& m, int n, int c);

}  // namespace tarvo
