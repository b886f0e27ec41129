#pragma once
#include "12_model/model.h"

namespace tarvo {

// One finite-difference solution of the pile as a beam-column on springs,
// R y'''' + Q y'' + k y = P, with the nodes' EINode, EsNode and PLoadNode and the
// pile-head condition of i_Type_BC (1 shear and moment, 2 shear and slope, 3 shear
// and rotational stiffness, 4 deflection and moment, 5 deflection and slope).
// Writes YNode(1..N + 1), the image deflections Y0 and YM1, the tip shear and
// moment from the tip curves (from the previous deflections), DYMax with its node,
// and DeltaDYMax. `iteration` is 1 for the first solution of a case.
// Failures: runtime error 11 from the head system (YNode(1), YNode(2), Y0 and YM1
// keep their values). A case that cannot be solved (a loading type outside 1..5,
// fewer than three nodes) or whose solution is not finite leaves DYMax not a
// number, which the load-case loop reports as runtime error 28.
// Allocates nothing: the work arrays live in the model.
void Solve_Pile_FD_Equations(Model& m, int iteration);

}  // namespace tarvo
