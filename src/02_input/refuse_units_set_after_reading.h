#pragma once
#include "12_model/model.h"

namespace tarvo {

// After END: some values are converted as their section is read, under the
// units in force at that moment (the dimensions of SECTIONS and its strand
// tables, the depths of the distributed loads of LOADING, the movements of SOIL
// MOVEMENTS). When a Units line read later makes the input's units other than
// the ones such a section was taken in, its values stand in the wrong units:
// input error 92 names the section and the Units line, and asks for OPTIONS
// first. Nothing is tested while the input has no Units line of its own.
void Refuse_Units_Set_After_Reading(Model& m);

}  // namespace tarvo
