#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reinforcing bar lines of section i_CurrentSection: the continuation line
// ("No rebar" ends the group), then a circular, rectangular or manual layout
// with the bar yield stress, modulus, counts, diameter, area, cover and cage
// offset; fills NumBars and the bar arrays, placing layouts with the bar
// placement services and shifting every bar by a non-zero cage offset.
// Errors: input 95 (unrecognised continuation line), 92 (bars per bundle below
// 1; a rectangular layout whose bundle count differs from its perimeter count),
// 90 (more than 300 bars, refused before storing), and the placement services'
// runtime errors 39 to 44.
void Read_Rebar_Data(Model& m);

}  // namespace tarvo
