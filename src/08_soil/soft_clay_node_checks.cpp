/*
 * Checks a node's strength and settles its e50 before a curve is built, turning a strength that
 * gives no default into a recorded runtime error.
 */
#include "08_soil/soft_clay_node_checks.h"

#include <cmath>
#include <string>

#include "08_soil/soft_clay_curve.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

void Warn_High_Soft_Clay_Cohesion(Model& m, double c, bool at_interface) {
  if (at_interface) return;
  // The limit is in psi: 8.6806 * 144 = 1250 psf. A c that is not a number passes both tests
  // without a warning.
  if (m.IUNITS == i_Units_USCS && c > 8.680555555555555) Add_Warning(m, -3041);
  if (m.IUNITS == i_Units_SI && c > 59.850323725416665) Add_Warning(m, -3042);
}

bool Soft_Clay_E50_At_Depth(Model& m, double c, int layer, double x_v, int error_number,
                            std::string_view soil_name, double& e50) {
  e50 = fn_E50_at_Depth_X(m, x_v);
  if (!(e50 <= 0.0)) return true;  // an input value that is not a number is kept
  // The default overwrites e50 before it is tested, so on a false return e50 holds a value that is
  // not a number and the caller must not build a curve from it.
  e50 = Soft_Clay_Default_E50(m.IUNITS, c);
  if (!std::isnan(e50)) return true;
  Raise_Runtime_Error(
      m, error_number,
      {"Problem:  The undrained shear strength of " + std::string(soil_name) + " layer " +
           Format_I0(layer) + " at a depth of " +
           Format_F0(Report_Depth(m, x_v), 3, m.Report.comma) + " " + m.UnitLabelDepth,
       "          below the pile head is not a number, so no default value of Epsilon_50",
       "          can be chosen for it.", "",
       "Solution: Check the shear strength values of the soil layers and revise the input data.",
       ""});
  return false;
}

}  // namespace tarvo
