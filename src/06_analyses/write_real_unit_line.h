#pragma once
// Report lines of the special analyses that end in one real and its unit.
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// `text`, the value in a field of 12, one blank and the unit label without its
// trailing blanks.
void Write_Real_Unit_Line(Model& m, std::string_view text, double value, std::string_view unit);
// The same line after the label padded to column 55 and "= " (the value starts
// at column 58).
void Write_Label_Real_Unit_Line(Model& m, std::string_view label, double value, std::string_view unit);

}  // namespace tarvo
