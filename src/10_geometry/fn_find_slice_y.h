#pragma once
#include "12_model/model.h"

namespace tarvo {

// The strip i with SliceY(i-1) >= y > SliceY(i), searched from the top; a level
// no strip 1..N-1 holds (above the frame, in strip N or below it) gives N.
int fn_FindSliceY(const Model& m, double y);

// Spreads over the strips a circle of diameter d whose top lies at `top`: the
// strips from the one holding the top to the one holding top - span (span = d
// unless given) receive their parts of `area` (the circle's area unless given),
// strip i in SliceWork(i); entries outside that range are left as they are.
// Segments are cut from a circle of diameter d; the lowest strip takes what the
// strips above leave of `area`, so the strips always receive all of it.
// Returns the first and last strip.
void Spread_Circle_Over_Slices(Model& m, double d, double top, int& first, int& last,
                               double span = -1.0, double area = -1.0);

}  // namespace tarvo
