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

// A pile-head condition of loading type 1 to 5: its title and its two values.
struct Head_Condition {
  std::string_view title;
  Head_Value first, second;
};

// The condition of loading type `type` with head values `value1` and `value2`
// (shear or deflection; moment, slope or rotational restraint); false for
// another type.
bool Head_Condition_Of_Type(const Model& m, int type, double value1, double value2, Head_Condition& condition);

// The line of one value: label, field, then a blank and the unit when there is one.
std::string Head_Value_Line(const Head_Value& value);

// The condition's title, an empty line and the lines of its two values.
void Write_Head_Condition_Lines(Model& m, std::string_view title, const Head_Value& first,
                                const Head_Value& second);

}  // namespace tarvo
