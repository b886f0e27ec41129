/*
 * Drives the input echo by calling the block printers in report order, then runs the consistency
 * checks. General blocks are printed for every analysis type, and the lateral blocks are skipped
 * for an EI-only run. Flags in the model choose the optional blocks. Some of the called steps also
 * change the model, so the order of calls matters for more than the layout.
 */
#include "03_echo/print_input_data.h"

#include <string>

#include "03_echo/check_input_consistency.h"
#include "03_echo/echo_lines.h"
#include "03_echo/print_input_buckling_control.h"
#include "03_echo/print_input_control_blocks.h"
#include "03_echo/print_input_date_and_time.h"
#include "03_echo/print_input_pile_head_loads.h"
#include "03_echo/print_input_pile_properties.h"
#include "03_echo/print_input_program_options.h"
#include "03_echo/print_input_py_output_depths.h"
#include "03_echo/print_input_soil_layers.h"
#include "03_echo/print_input_tip_moment_curve.h"
#include "03_echo/print_input_tip_shear_curve.h"
#include "03_echo/print_report_banner.h"
#include "06_analyses/compute_lrfd_factored_loads.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

void Print_Problem_Title(Model& m) {
  Print_Centered_Heading(m, "Problem Title");
  // The title has five lines, at indexes 1 to 5, and all of them are written even when blank, so
  // the block keeps a fixed height.
  for (int k = 1; k <= 5; ++k) {
    Write_String(m, Name_Field_256(m.Problem_Title[k]));
  }
  Write_Empty_Lines(m, 2);
}

// An LRFD run analyses its load combinations only. Load cases that the input
// also gives (a file turned to LRFD keeps its LOADING section) are read and then
// set aside: the note says so rather than refusing a file whose LRFD analysis
// is whole.
void Print_Ignored_Load_Cases_Note(Model& m) {
  Write_Report_Lines(
      m, {"", "Note that an LRFD analysis analyzes only the factored load combinations above.",
          "The pile-head load cases of the section LOADING are not analyzed."});
  Write_Label_Text(m, "Number of pile-head load cases not analyzed",
                   "= " + Format_I0(m.NumLoadCases));
}

// The control, soil and loading blocks of a lateral analysis.
void Print_Lateral_Blocks(Model& m) {
  // This flag is an integer and any nonzero value turns the block on, unlike the p-y curve test at
  // the end, which accepts only 1.
  if (m.ib_ComputeKmatrix_1T0F != 0) Print_Input_Kmatrix_Control(m);
  if (m.b_ComputePushover) Print_Input_Pushover_Control(m);
  if (m.b_ComputePileBuckling) Print_Input_Buckling_Control(m);
  Print_Input_Slope_And_Batter(m);
  Print_Input_Soil_Layers(m);
  if (m.b_UsePYModifiers) Print_Input_PY_Modifiers(m);
  // The two soil movement flags are tested separately, so the common profile and the individual
  // ones are both printed if both are set; the distributed loads below work the same way.
  if (m.b_SoilMoveOne) Print_Input_Soil_Movements(m, false);
  if (m.b_SoilMoveAll) Print_Input_Soil_Movements(m, true);
  Print_Input_Loading_Type(m);
  if (m.b_DistLoadOne) Print_Input_Distributed_Loads(m, false);
  if (m.b_DistLoadAll) Print_Input_Distributed_Loads(m, true);
  if (m.b_UseLRFD) {
    // The factored loads are computed during the echo, in place of the pile-head load block. The
    // note must come after this call because its text speaks of the combinations "above".
    Compute_LRFD_Factored_Loads(m);
    if (m.NumLoadCases >= 1) Print_Ignored_Load_Cases_Note(m);
  } else {
    Print_Input_Pile_Head_Loads(m);
  }
  if (m.b_UseTipShear) Print_Input_Tip_Shear_Curve(m);
  if (m.b_UseTipMoment) Print_Input_Tip_Moment_Curve(m);
  if (m.i_PrintPYCurves == 1) Print_Input_PY_Output_Depths(m);
}

}  // namespace

void Print_Input_Data(Model& m) {
  m.PI = 3.141592653589793;
  Write_Message(m, "Output of input data begun");
  Write_Message(m, "");
  Print_Report_Banner(m);
  Print_Input_Date_And_Time(m);
  Print_Problem_Title(m);
  Print_Input_Program_Options(m);
  Print_Input_Pile_Properties(m);
  const bool lateral = m.i_Analysis_Type != i_Analysis_EI_Only;
  if (lateral) Print_Lateral_Blocks(m);

  // The checks run last, so the echoed data is already in the report when one fails. Returning
  // here leaves out the "completed" message, and a failed property check also skips the lateral
  // check.
  if (!Check_Pile_Property_Points(m)) return;
  if (lateral && !Check_Lateral_Input_Consistency(m)) return;
  Write_Message(m, "Output of input data completed");
  Write_Message(m, "");
}

}  // namespace tarvo
