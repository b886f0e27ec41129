#pragma once
// The records the warning summary prints for every warning code.
#include <string_view>
#include <vector>

namespace tarvo {

// The records of a negative warning code; empty when the code has no text.
const std::vector<std::string_view>& Warning_Code_Records(int code);

}  // namespace tarvo
