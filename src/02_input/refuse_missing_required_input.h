#pragma once
// Input that leaves out what the analysis cannot do without: refused once the
// whole input is read, naming the missing line or section, before the zeros it
// leaves behind end the run with an error that points elsewhere.
#include "12_model/model.h"

namespace tarvo {

// After the line END, in this order: the line Units (every run); then, for a
// lateral analysis (not bending properties only), the lines NumberPileIncrements,
// IterationsLimit and MaxDeflectionLimit of the section OPTIONS, a soil layer
// under a pile of one section or more, the line ComputeEIOnly NO where a section
// has no bending stiffness but the computed one (concrete, cased, prestressed and
// input-curve sections) or, in an LRFD run, where a section other than an
// elastic one needs its computed moment capacity, and the data that an option
// asks for:
// the pushover points (ComputePushover YES), the buckling loads
// (ComputePileBuckling YES), a point of the tip shear or tip moment curve
// (UseTipShear YES, UseTipMoment YES) and the soil movement profiles
// (UseSoilMovement ONE or ALL). Lines and sections with a meaning when absent
// (the other options; ConvergenceTolerance, whose zero the input echo resets;
// the printing increment; the p-y modification factors and the output depths)
// are not required. The first failure writes its block and records input error
// 92; nothing is changed otherwise.
void Refuse_Missing_Required_Input(Model& m);

}  // namespace tarvo
