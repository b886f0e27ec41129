/*
 * Runs the echo steps on one model in a fixed order: the tolerance reset applies to every analysis
 * type, while an EI-only run returns before the rock and tip curve steps.
 */
#include "echo/print_input_data.h"

#include "echo/hoek_brown_rock_types.h"
#include "echo/print_input_py_output_depths.h"
#include "echo/print_input_tip_moment_curve.h"
#include "echo/print_input_tip_shear_curve.h"
#include "echo/reset_convergence_tolerance.h"

namespace tarvo {

void Print_Input_Data(Model& m) {
  Reset_Convergence_Tolerance(m);
  if (m.i_Analysis_Type == i_Analysis_EI_Only) return;

  // The massive rock criterion reads mi from the layer points.
  Assign_Hoek_Brown_mi(m);
  if (m.b_UseTipShear) Print_Input_Tip_Shear_Curve(m);
  if (m.b_UseTipMoment) Print_Input_Tip_Moment_Curve(m);
  if (m.i_PrintPYCurves == 1) Print_Input_PY_Output_Depths(m);
}

}  // namespace tarvo
