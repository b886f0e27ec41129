#pragma once
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// The block of a failed bar placement check: the title of runtime error n and
// an empty line, the "Problem:" line, the "Solution:" line and an empty line, to
// the report only; i_Error_Code := 200 + n with no message code.
void Report_Bar_Placement_Error(Model& m, int n, std::string_view problem,
                                std::string_view solution);

// The solution lines of the bar placement errors.
inline constexpr std::string_view kCorrectGeometry = "Solution: Correct the pile geometry data.";
inline constexpr std::string_view kCorrectGeometryShort = "Solution: Correct pile geometry data.";

// The checks every bar layout makes once its outer dimensions passed: clear
// cover (41), bundle count (42) and bars per bundle (43), each reported without
// stopping the layout; then a bar diameter beyond 100 is taken as zero.
void Check_Bar_Cover_And_Counts(Model& m, double c, int n, int u, double& d);

}  // namespace tarvo
