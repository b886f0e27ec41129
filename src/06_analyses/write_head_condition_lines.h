#pragma once
// The pile-head condition block of the trial analyses' reports.
#include <string>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// One value of a pile-head condition: its label (with its "= "), the formatted
// field and the unit label (none for a slope).
struct Head_Value {
  std::string_view label;
  std::string field;
  std::string unit;
};

// The line of one value: label, field, then a blank and the unit when there is one.
std::string Head_Value_Line(const Head_Value& value);

// The condition's title, an empty line and the lines of its two values.
void Write_Head_Condition_Lines(Model& m, std::string_view title, const Head_Value& first,
                                const Head_Value& second);

}  // namespace tarvo
