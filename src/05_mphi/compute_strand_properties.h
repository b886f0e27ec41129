#pragma once
#include "12_model/model.h"

namespace tarvo {

// Strand modulus, strength, cover and prestress of the current prestressed section, with their report lines.
void Compute_Strand_Properties(Model& m);

// The strands of section record r (at most kMaxBars) become the section's bars:
// a prestressed section's strips and strand models read them as bars.
void Take_Strands_As_Bars(Model& m, const Section_Record& r);

}  // namespace tarvo
