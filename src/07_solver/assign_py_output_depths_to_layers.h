#pragma once
#include "12_model/model.h"

namespace tarvo {

// The layer ranges of the first num_depths entries of XVertical, which the p-y
// output has filled with its output depths: i_TopNodeInLayer and
// i_BottomNodeInLayer then hold indices into the list of output depths. Depths
// below every layer belong to the last layer reached. No node-to-layer map.
void Assign_PY_Output_Depths_To_Layers(Model& m, int num_depths);

}  // namespace tarvo
