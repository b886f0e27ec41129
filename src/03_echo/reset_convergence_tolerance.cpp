#include "03_echo/reset_convergence_tolerance.h"

#include <cmath>

#include "11_services/errors.h"

namespace tarvo {

void Reset_Convergence_Tolerance(Model& m) {
  // A tolerance of 0 could only be met by two bitwise-equal solutions, so it is
  // reset as well as a negative one (the note itself speaks of "0").
  if (std::isnan(m.Convergence_Tolerance) || m.Convergence_Tolerance > 0.0) return;
  if (m.IUNITS == i_Units_USCS) {
    m.Convergence_Tolerance = 1.0e-6;
    Write_Records(m, kReport,
                  {"(Specified convergence tolerance of 0 reset by program to 0.000001 inches)", ""});
  } else {
    // 2.54E-08 meters is the 0.000001 inches of the US customary reset; the
    // note names the value that was set.
    m.Convergence_Tolerance = 2.54e-8;
    Write_Records(m, kReport,
                  {"(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)", ""});
  }
}

}  // namespace tarvo
