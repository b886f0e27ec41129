#pragma once
#include "12_model/model.h"

namespace tarvo {

// SectionUnitsCode := IUNITS when it is 1 or 2, and the section's unit labels
// (8 characters, blank padded) for it; the run's moment and EI labels become
// "in-kip" / "kN-m" and "kip-in^2" / "kN-m^2" for the rest of the run, the
// force and stress labels are written again with the values they hold.
void Set_Section_Unit_Labels(Model& m);

}  // namespace tarvo
