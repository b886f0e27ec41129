#pragma once
// The bending moment of the current curvature point from the strip state that
// the neutral-axis search left, about the section's mid-depth (in-kips or
// kN-m), with EI = M / phi and the two edge strains, into MPhi_Work_Tables.
// Records no error.
#include "12_model/model.h"

namespace tarvo {

void Compute_Section_Moment(Model& m, int t);
// The section's moment of the strip state now in StrainState, as it is (no
// softening adjustment); sets the component moments.
double fn_Section_Moment(Model& m);

// Component moments, each one total of StrainState.
void Compute_Concrete_Moment(Model& m);
void Compute_Confined_Concrete_Moment(Model& m);
void Compute_Concrete_Core_Moment(Model& m);
void Compute_Rebar_Moment(Model& m);
void Compute_Core_Moment(Model& m);
void Compute_Casing_Moment(Model& m);
void Compute_Steel_Pipe_Moment(Model& m);
void Compute_HPile_Moment(Model& m);

}  // namespace tarvo
