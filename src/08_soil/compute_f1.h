#pragma once
#include "12_model/model.h"

namespace tarvo {

// F1(i): the integral of the ultimate lateral resistance of soil layer i (force
// per length of pile, by the expressions of the layer's own criterion) from its
// top down to its bottom or the pile tip, whichever is higher, by Simpson's rule
// over 100 panels; force (lbs or kN). The shallow terms are taken at the
// layer's equivalent depth XEqTopBelowGround(i) (0 for layer 1), the deep sand
// terms and every soil property at the physical depth. Codes without an
// expression give 0, and so does a layer with no thickness above the tip.
// Writes its notes to the runtime message file and records no error itself;
// errors of the property functions are theirs. A "HyLiqSnd" layer leaves F1(i)
// as it was when an error is recorded by the time its residual strength is known.
void Compute_F1(Model& m, int& i);

}  // namespace tarvo
