#pragma once
// The records the warning summary prints for every warning code.
#include <string_view>
#include <vector>

namespace tarvo {

// The records of a negative warning code; empty when the code has no text.
const std::vector<std::string_view>& Warning_Code_Records(int code);
// The records of the LRFD failure warning (-400), naming the capacities that
// were overloaded: moment (also when neither is marked), shear, or both.
const std::vector<std::string_view>& LRFD_Failure_Records(bool moment, bool shear);

}  // namespace tarvo
