#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reads the SECTIONS data from the next line of the input data file: the number
// of sections, then per section its number, its type and the lines of the type,
// into Pile_Sections; places every section on Section_Depth_Table and sums
// PileLength (section lengths in feet or meters, dimensions in inches or, read
// in millimeters, meters). Records input errors 90 (more than 20 sections),
// 92 (a type outside 0..18, a micropile, a value outside its valid range,
// checked once the section's lines are read), 99 (a section number out of
// order), those of the line-group readers and the bar placement runtime errors;
// stops at the first.
void Read_Section_Data(Model& m);

}  // namespace tarvo
