#pragma once
// Small text helpers of the special analyses' reports.
#include <string>
#include <string_view>

namespace tarvo {

// The text without its trailing blanks (a unit label after a value).
std::string Without_Trailing_Blanks(std::string_view text);
// A formatted field without its leading and trailing blanks (a number written
// into its field, then left-adjusted and trimmed).
std::string Field_Unpadded(std::string_view field);

}  // namespace tarvo
