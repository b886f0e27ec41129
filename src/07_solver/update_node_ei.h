#pragma once
#include "12_model/model.h"

namespace tarvo {

// Gives every node outside elastic (type 11) sections the EI of its current
// moment: the secant stiffness of its section's moment-curvature curve at thrust
// level t, interpolated linearly in thrust towards level t + 1 for P between the
// two (P in the units of EI_Thrust_List: kips in US customary runs, kN in SI);
// elastic sections with a moment capacity (type 12) get Mcap / curvature once the
// moment reaches the capacity. Computes every node's response on the way
// (MNodeForEI, kip-in in US customary runs) and refreshes Plastic_Hinge_State.
// A t outside the thrust list (an empty list) leaves every EI as it is.
// Sets no error.
void Update_Node_EI(Model& m, int t, double P);

}  // namespace tarvo
