#pragma once
#include "12_model/model.h"

namespace tarvo {

// The structural response at node i (1..NumNodes) of the last solution: moment,
// shear, slope and combined axial and bending stress |Q|/A + |M| c / I (c from
// the bending axis to the extreme fibre) in Node_Response, the moment in
// MNodeForEI(i), the case's largest stress, and at the head the computed slope and
// the head moment or shear that the loading type does not prescribe (VHead for
// types 4 and 5, MHead for types 2, 3 and 5). Call for i = 1, 2, 3, ... in order:
// the shear at node i uses the moment stored for node i - 1. Records no error.
void Compute_Node_Response(Model& m, int i);

}  // namespace tarvo
