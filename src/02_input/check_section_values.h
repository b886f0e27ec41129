#pragma once
#include "12_model/model.h"

namespace tarvo {

// Checks the values of pile section `s` against the table of valid ranges once
// all its lines are read, so that the errors the bar and strand placement gives
// while reading come first (the widths, depths and diameters those are built on
// were refused as read, Read_Section_Size): the outline (walls, voids, chamfers,
// flanges), the steel and concrete, the bars, the confinement, the strands, the
// elastic shape or the input curves the section's type reads, and the position
// of every bar and strand, which must lie wholly inside the concrete (inside a
// casing, outside a void). Returns false after recording input error 92 for the
// first value out of range.
bool Check_Section_Values(Model& m, int s);

}  // namespace tarvo
