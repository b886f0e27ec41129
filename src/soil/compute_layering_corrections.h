#pragma once
#include "model/model.h"

namespace tarvo {

// Equivalent top depths of the soil layers (layering correction), once per run
// after the nodes are built. Fills Layering_Correction_Results: every layer
// below the first keeps its physical depth below the ground surface
// (XLayerTop(i) - HeadAboveGround) and layer 1 has 0; the rock flags mark the
// first rock-like layer and every layer below it. Writes its progress line to
// the runtime message file.
void Compute_Layering_Corrections(Model& m);

}  // namespace tarvo
