#pragma once
#include "12_model/model.h"

namespace tarvo {

// Elastic section lines of section i_CurrentSection (type 11): the shape code
// (1..9), the elastic modulus and the shape's widths, depths, thicknesses,
// areas and moments of inertia at top and bottom (H and AISC shapes give one
// value for both). Writes the inertia, modulus, area, width and pole diameter
// of the section's two depth points and sets b_Tapered. Dimensions read in
// inches, or millimetres turned into meters (areas and inertias likewise).
// A shape code outside 1..9 is input error 92.
void Read_Elastic_Section_Data(Model& m);

// The same lines for type 12 with the plastic moment capacity after the
// modulus: top and bottom for shapes 1, 2, 3, 6 and 9, one value for both
// otherwise; sets b_PlasticMomentGiven.
void Read_Elastic_Plastic_Section_Data(Model& m);

}  // namespace tarvo
