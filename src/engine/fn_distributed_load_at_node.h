#pragma once
#include "model/model.h"

namespace tarvo {

// The mean distributed lateral load (force per unit length) on the tributary length
// of the node at depth X, from the piecewise-linear profile p (0 serves every case):
// the profile integrated over [X - h/2, X + h/2] within the pile, divided by h (h/2
// at the head and the tip). A step in the profile (a depth given twice) is
// integrated as a step. 0 when no distributed loading is in use ("ONE" or "ALL"),
// for a profile outside 0..100 or one with no points. Pure; records no error.
double fn_Distributed_Load_at_Node(const Model& m, double X, int p);

}  // namespace tarvo
