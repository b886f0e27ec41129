#pragma once
#include "12_model/model.h"

namespace tarvo {

// Section driver for section i_CurrentSection: maps the input type onto its
// type group and section kind, fills the working set and Bar_Arrays from the
// section's record, writes the dimensions-and-properties block, stores the
// axial capacities in the record (lbs or kN; 0 for types 11-14 and, until the
// moment-curvature run, 5-10), copies the run's thrusts to MPhiThrust and
// hands the section to the routine that builds its curves: elastic (11),
// elastic-plastic (12), input curves (13) or the moment-curvature computation.
// Records no error of its own; a failed bar placement (runtime errors 39, 40)
// ends the section at once. The caller tests i_Error_Code afterwards.
void Compute_Section_Properties_And_EI(Model& m);

}  // namespace tarvo
