/*
 * Writes the report block of a failed bar layout check and runs the checks on cover, bundle count
 * and bars per bundle.
 */
#include "10_geometry/report_bar_placement_error.h"

#include <cmath>
#include <string>

#include "11_services/errors.h"

namespace tarvo {

void Report_Bar_Placement_Error(Model& m, int n, std::string_view problem,
                                std::string_view solution) {
  // Error 44 has always carried an upper-case title.
  const std::string title = n == 44 ? std::string("**** RUNTIME ERROR NO. 44 ****")
                                    : Runtime_Error_Title(n);
  Write_Records(m, kReport, {title, "", problem, solution, ""});
  // The code is set here and not through Set_Error_Code, so no "ended prematurely" lines follow
  // the block.
  m.i_Error_Code = 200 + n;
}

// A later failure overwrites the code of an earlier one: a bad cover together with u = 4 writes
// two blocks and leaves 243.
void Check_Bar_Cover_And_Counts(Model& m, double c, int n, int u, double& d) {
  if (c <= 0.0) {
    Report_Bar_Placement_Error(m, 41, "Problem:  Clear cover over rebar is less than zero.",
                               kCorrectGeometryShort);
  }
  if (n < 1 || n > kMaxBars) {
    Report_Bar_Placement_Error(
        m, 42, "Problem:  Number of bar bundles is less than zero or greater than 300.",
        kCorrectGeometryShort);
  }
  if (u < 1 || u > 3) {
    Report_Bar_Placement_Error(
        m, 43, "Problem:  Number of bars per bundle is less than zero or greater than 3.",
        kCorrectGeometryShort);
  }
  // This changes the caller's variable. The sign is ignored, so -150 becomes 0 while 100 stays.
  if (std::fabs(d) > 100.0) d = 0.0;
}

}  // namespace tarvo
