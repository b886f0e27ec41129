#pragma once
// The section's strain state at the current curvature point and a trial
// neutral-axis depth: strip strains, the stresses of the section kind's
// materials, strip forces and the total AxialForce (kips or kN, compression
// positive) in StrainState. Allocates nothing; records no error.
#include "12_model/model.h"

namespace tarvo {

// Strain(i) = phi x (c - SliceCentroid(i)) for every strip.
void Compute_Slice_Strains(Model& m, double phi, double c);
// The whole evaluation at trial depth c (measured down from the compression
// edge), the concrete's cracking test made at c or at `crack_depth`.
void Compute_Axial_Thrust_Force(Model& m, double c);
void Compute_Axial_Thrust_Force(Model& m, double c, double crack_depth);

// Component forces: strip forces and their totals.
void Compute_Rebar_Force(Model& m);
void Compute_Casing_Force(Model& m);
void Compute_Concrete_Force(Model& m);
void Compute_Core_Force(Model& m);
void Compute_Concrete_Force_Inside_Core(Model& m);
void Compute_HPile_Force(Model& m);

}  // namespace tarvo
