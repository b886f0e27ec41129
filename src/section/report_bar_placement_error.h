#pragma once
#include <string_view>

#include "model/model.h"

namespace tarvo {

// The block of a failed bar placement check: the title of runtime error n and
// an empty line, the "Problem:" line, the "Solution:" line and an empty line, to
// the report only; i_Error_Code := 200 + n with no message code.
void Report_Bar_Placement_Error(Model& m, int n, std::string_view problem,
                                std::string_view solution);

}  // namespace tarvo
