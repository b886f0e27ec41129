#pragma once
#include "12_model/model.h"

namespace tarvo {

// Section_Type_Group and Section_Kind of an input section type (0..18): the
// prestress routines read the group, the strips, forces and the
// moment-curvature driver the kind. Types 11-14 get a group and keep the kind
// they had; a type outside 0..18 changes neither.
void Map_Section_Type_To_Kind(Model& m, const Section_Record& r);

// Name of a Section_Kind (1..17), empty for any other code.
const char* Section_Kind_Name(int kind);

}  // namespace tarvo
