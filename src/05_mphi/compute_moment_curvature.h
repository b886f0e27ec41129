#pragma once
#include "12_model/model.h"

namespace tarvo {

// Moment-curvature curves of the current section at every thrust of MPhiThrust, stored for the EI update; mode 1 from the section driver.
void Compute_Moment_Curvature(Model& m, int mode);

}  // namespace tarvo
