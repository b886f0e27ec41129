#pragma once
#include "12_model/model.h"

namespace tarvo {

// SoilMoveNode(1..num_nodes) from soil-movement profile p by linear interpolation in
// depth (XNode); 0 above the first and below the last point; a node at a depth given
// twice gets the mean of the two movements. Records no error.
void Compute_Soil_Movement_At_Nodes(Model& m, int num_nodes, int p);

}  // namespace tarvo
