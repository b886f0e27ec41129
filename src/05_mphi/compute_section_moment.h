#pragma once
// The bending moment of the current curvature point from the strip state that
// the neutral-axis search left (in-kips or kN-m), with EI = M / phi and the two
// edge strains, into MPhi_Work_Tables; with softening adjusted the stored
// moment is held at the previous point's where the section's own falls below
// it. Returns the section's own moment, never held, which the end rules read.
// Records no error.
#include "12_model/model.h"

namespace tarvo {

double Compute_Section_Moment(Model& m, int t);
// The section's moment of the strip state now in StrainState, as it is (no
// softening adjustment), about the axis ThrustAxisArm above mid-depth taken
// as carrying the current thrust (mid-depth itself for a symmetric section);
// sets the component moments, which stay about mid-depth.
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
