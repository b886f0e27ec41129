#pragma once
// Set-up of the current section for its moment-curvature run in the loading
// frame of angle theta (radians): working depth rd_Depth and width rd_Width,
// the concrete and H outlines turned into the frame, turned bars and core
// centres, the strip boundaries SliceY(0..N), the strip areas and centroids,
// the concrete constants and, for prestressed sections, the prestressing
// strains. Errors of the prestress step (runtime errors 14, 15) are recorded
// there; the caller stops on the error number.
#include "12_model/model.h"

namespace tarvo {

void Initialize_EI_Vars(Model& m, double theta, int concrete_model, int core_concrete_model);

}  // namespace tarvo
