#pragma once
#include "12_model/model.h"

namespace tarvo {

// The force and moment balance of a converged load case, segment by segment down
// the pile, driven node by node by the results of the case after
// Compute_Node_Response(i):
//   i = 1        starts the case (head slope and shear, head moment, moment of node 1);
//   i = 2        keeps the moment of node 2;
//   i = 3..N     checks the segment from node i - 2 to node i - 1;
//   i = N + 1    closing step: the last segment, then (report = 1) the report line
//                "Output Verification: ..." or the imbalance warning.
// Keeps the largest moment and force imbalances with their nodes in
// Output_Balance_State. Records no error and no warning count.
void Verify_Output_Balance(Model& m, int i, int report);

}  // namespace tarvo
