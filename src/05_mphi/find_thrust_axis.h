#pragma once
// The state a curve of thrust t starts from, and the axis its moments are
// taken about. ThrustUniformStrain: the first uniform strain, from no strain
// towards the thrust, that carries the thrust alone (before the drop of a
// cracking or crushing concrete where the thrust is reached just before it);
// where no uniform strain up to the strain bound carries the thrust, the
// strain of the force nearest it stands for it; 0 where the section carries
// the thrust unstrained (no thrust and no prestress). ThrustAxisArm: the height above
// mid-depth (inches or metres) of the resultant of the section's forces under
// that strain, so that the thrust bends nothing about it and a curve starts
// from a moment of 0; 0 at no thrust and for a section whose forces under
// uniform strain cancel about mid-depth to round-off (a section symmetric
// about it). Works on point 1 of thrust t and leaves the run flags, that
// point's curvature and the current point and thrust as it found them.
// Records no error.
#include "12_model/model.h"

namespace tarvo {

void Find_Thrust_Axis(Model& m, int t);

}  // namespace tarvo
