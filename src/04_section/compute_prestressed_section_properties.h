#pragma once
#include "12_model/model.h"

namespace tarvo {

// Section types 5-10 (circular, square and octagonal prestressed piles, solid
// or hollow): fills the working set (a void as core 1; the octagon of chamfered
// square and octagonal piles as the concrete outline), writes the dimensions
// block and then the strand properties.
void Compute_Prestressed_Section_Properties(Model& m, const Section_Record& r);

// The octagon of a pile of width W whose corners are cut at a from the centre
// lines, counter-clockwise from the bottom right, into ConcreteOutlineSource.
void Build_Octagon_Outline(Model& m, double W, double a);

}  // namespace tarvo
