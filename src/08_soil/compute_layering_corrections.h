#pragma once
#include "12_model/model.h"

namespace tarvo {

// Equivalent top depths of the soil layers (layering correction), once per run
// after the nodes are built. Fills Layering_Correction_Results: layer 1 has 0;
// the rock flags mark the first rock-like layer and every layer below it; F1(1)
// and F0(2) are always computed. Without the correction every layer below the
// first keeps its physical depth below the ground surface
// (XLayerTop(i) - HeadAboveGround). With it, each layer of a clay, sand or
// cemented silt code above the pile tip and above any rock-like layer gets the
// depth at which its own soil, from the ground surface, gathers the integral F0
// of the layers above (a layer of the same type as the one above continues that
// layer's depth unless UseinSoilsofSameType), and the report gets the table of
// the results. Writes its progress line to the runtime message file. Errors
// (input errors 1, 8 and 10 of the sand-like solvers, and those of the property
// functions) are recorded in i_Error_Code; the loop and its table are still
// completed, and the caller ends the run.
void Compute_Layering_Corrections(Model& m);

}  // namespace tarvo
