#pragma once
#include "12_model/model.h"

namespace tarvo {

// "Pile Structural Properties and Geometry": section count, pile length, depth
// of the ground surface, the table of p-y diameters against depth, and per
// pile section its type with its input dimensions and capacities (input units;
// SI diameters in millimetres). A pile diameter of 0 or below records input
// error 27 (block to the report, then the message file) after every section.
void Print_Input_Pile_Properties(Model& m);

}  // namespace tarvo
