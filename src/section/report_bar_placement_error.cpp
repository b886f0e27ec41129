/*
 * Writes a failed check's block and records the error as 200 plus its number, so error 44 gives
 * 244. It returns normally, which leaves stopping to the caller.
 */
#include "section/report_bar_placement_error.h"

#include <string>

#include "engine/errors.h"

namespace tarvo {

void Report_Bar_Placement_Error(Model& m, int n, std::string_view problem,
                                std::string_view solution) {
  // Error 44 has always carried an upper-case title.
  const std::string title = n == 44 ? std::string("**** RUNTIME ERROR NO. 44 ****")
                                    : Runtime_Error_Title(n);
  Write_Records(m, kReport, {title, "", problem, solution, ""});
  m.i_Error_Code = 200 + n;
}

}  // namespace tarvo
