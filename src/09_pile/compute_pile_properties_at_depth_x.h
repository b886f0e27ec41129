#pragma once
#include "12_model/model.h"

namespace tarvo {

// Fills Pile_Props_At_Depth (PileWidthAtX, PileInertiaAtX, PileAreaAtX, PileEIAtX,
// PoleDiameterAtX) for depth X along the pile, from Section_Depth_Table: the point
// at or below X (a section boundary takes the upper section's bottom values),
// linear interpolation between the two points around X (EI as the interpolation of
// the products E*I), and the taper rules of elastic sections by shape. A depth
// below the last point takes the last point's values. Records no error.
void Compute_Pile_Properties_at_Depth_X(Model& m, double X);

}  // namespace tarvo
