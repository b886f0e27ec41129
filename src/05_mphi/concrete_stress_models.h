#pragma once
// Concrete stress-strain models of the strain state: the constants of the
// section's concrete, the unconfined curve (also the cover of confined
// sections), the confined core curve and the concrete inside a steel core.
// Stresses in ksi (US customary) or kPa (SI), positive in compression. Each
// stress routine rewrites its whole stress array from StrainState.Strain and
// works out b_Cracked for the evaluation; none records an error.
#include "12_model/model.h"

namespace tarvo {

// Ec, ft, e0 and the cracking strain of the section's concrete (code 1: no
// concrete, Ec = 0; code 2: concrete).
void Compute_Concrete_Constants(Model& m, int code);
// ConcreteStress by ConcreteModel (2: the unconfined curve; else zeros).
void Compute_Concrete_Slice_Stresses(Model& m);
// CoverStress: the unconfined curve for the cover of kinds 12 and 13.
void Compute_Concrete_Stress_Parabolic(Model& m);
// ConfinedStress: the confined curve of kinds 12 and 13.
void Compute_Concrete_Stress_Model_2(Model& m);
// CoreConcreteStress: concrete inside a steel core (CoreConcreteModel 2).
void Compute_Core_Concrete_Slice_Stresses(Model& m);

// Stress of the unconfined curve in compression (strain > 0) for f'c and e0.
double fn_Unconfined_Compression_Stress(double strain, double fc, double e0);

}  // namespace tarvo
