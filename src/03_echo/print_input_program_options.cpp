/*
 * Turns the option flags of the model into sentences in the report. The analysis type is reduced
 * to one lateral flag, which decides whether the analysis control part is written and how much of
 * the output part appears. The printing helpers only read the model. The convergence tolerance is
 * handed to Reset_Convergence_Tolerance after the printing, so the echo shows the value as it was
 * entered.
 */
#include "03_echo/print_input_program_options.h"

#include <string>

#include "03_echo/echo_lines.h"
#include "03_echo/reset_convergence_tolerance.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Writes exactly one line either way, so an option that is off is still stated in the report.
void Write_Choice(Model& m, bool on, std::string_view if_on, std::string_view if_off) {
  Write_String(m, on ? if_on : if_off);
}

void Print_Analysis_Control(Model& m) {
  const std::string length = Unit(m.UnitLabelLength);
  Write_String(m, "Analysis Control Options:");
  Write_Count_Line(m, " - Maximum number of iterations allowed", m.Max_Iterations);
  // This is the tolerance before the reset at the end of the echo, so an entry of 0 is shown here
  // as 0. Exponent form keeps small tolerances readable where a fixed four decimals could round
  // them to zero.
  Write_String(m, Label_Equals(" - Deflection tolerance for convergence") +
                      Format_ES(m.Convergence_Tolerance, 12, 4, m.Report.comma) + length);
  Write_String(m, Label_Equals(" - Maximum allowable deflection") +
                      Format_F_Or_Real_In_Width(m.Max_Deflection_Limit, 12, 4, m.Report.comma) + length);
  Write_Count_Line(m, " - Number of pile increments", m.Num_Pile_Increments);
  Write_String(m, "");

  Write_String(m, "Loading Type and Number of Cycles of Loading:");
  if (m.b_Cyclic) {
    Write_String(m, " - Cyclic loading specified");
    // The range of the cycles is checked later in the echo: the count may be any real here.
    Write_Count_Line(m, " - Number of cycles of loading", Truncated_Int(m.NumCycles), " cycles ");
  } else {
    // The empty second line takes the place of the cycle count in the cyclic branch.
    Write_Report_Lines(m, {" - Static loading specified", ""});
  }

  Write_Choice(m, m.b_UsePYModifiers, " - Analysis uses p-y modification factors for p-y curves",
               " - Use of p-y modification factors for p-y curves not selected");
  if (m.b_UseLayeringCorrection) {
    Write_String(m, " - Analysis uses layering correction (Method of Georgiadis)");
    // The note on soils of the same type belongs to the correction, so it is written only when the
    // correction is on and its use in such soils is off.
    if (!m.b_UseInSoilsOfSameType)
      Write_String(m, " - Layering correction is not computed if soil above is of same type");
  } else {
    Write_String(m, " - Use of layering correction not selected");
  }
  // The two load flags are tested independently: with both set, both sentences appear, and the
  // sentence for no loads needs both to be off. The soil movement flags below follow the same
  // pattern.
  if (m.b_DistLoadOne)
    Write_String(m, " - Analysis includes loading by one distributed lateral load acting on pile");
  if (m.b_DistLoadAll)
    Write_String(m,
                 " - Analysis includes loading by multiple distributed lateral loads acting on pile");
  if (!m.b_DistLoadOne && !m.b_DistLoadAll)
    Write_String(m, " - No distributed lateral loads are entered");
  if (m.b_SoilMoveOne)
    Write_String(m,
                 " - Analysis includes loading by one lateral soil movement profile acting on pile");
  if (m.b_SoilMoveAll)
    Write_String(
        m, " - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
  if (!m.b_SoilMoveOne && !m.b_SoilMoveAll)
    Write_String(m, " - Loading by lateral soil movements acting on pile not selected");
  Write_Choice(m, m.b_UseTipShear, " - Analysis includes tip shear resistance for short pile or shaft",
               " - Input of shear resistance at the pile tip not selected");
  Write_Choice(m, m.b_UseTipMoment,
               " - Analysis includes tip moment resistance for short pile or shaft",
               " - Input of moment resistance at the pile tip not selected");
  // An integer flag: a value other than 0, including a negative one, selects the stiffness matrix
  // sentence.
  Write_Choice(m, m.ib_ComputeKmatrix_1T0F != 0,
               " - Compute pile-head foundation stiffness matrix  ",
               " - Computation of pile-head foundation stiffness matrix not selected");
  Write_Choice(m, m.b_ComputePushover,
               " - Compute push-over analysis of pile for specified deflections",
               " - Push-over analysis of pile not selected");
  Write_Choice(m, m.b_ComputePileBuckling,
               " - Compute buckling analysis of pile for specified loading",
               " - Buckling analysis of pile not selected");
  Write_String(m, "");
}

void Print_Output_Options(Model& m, bool lateral) {
  Write_String(m, "Output Options:");
  // The sentence follows the mode text, and a value other than COMMA gives the decimal point
  // wording. The numbers in this echo are formatted from m.Report.comma instead, so the two
  // settings have to agree for the sentence to match the report.
  Write_Choice(m, m.Decimal_Separator_Mode == "COMMA",
               " - Output files use decimal commas to denote decimal symbols.",
               " - Output files use decimal points to denote decimal symbols.");
  if (lateral) {
    // The printing increment concerns the full-length tables, so it is left out when only summary
    // tables are wanted.
    if (m.b_PrintSummaryOnly) {
      Write_Report_Lines(
          m, {" - Report only summary tables of pile-head deflection, maximum bending moment,",
              "   and maximum shear force in output report file."});
    } else {
      Write_Report_Lines(m, {" - Values of pile-head deflection, bending moment, shear force, and ",
                             "   soil reaction are printed for full length of pile."});
      Write_Label_Text(m, " - Printing Increment (nodal spacing of output points)",
                       "= " + Format_I0(m.i_Print_Increment));
    }
    // Shows the flag as it stands at this moment. Print_Input_PY_Output_Depths sets it again from
    // the depths it accepts, so the order of the two calls can change this sentence.
    Write_Choice(m, m.i_PrintPYCurves != 0,
                 " - p-y curves computed and reported at user-specified depths",
                 " - No p-y curves to be computed and reported for user-specified depths");
  }
  if (m.b_PrintNarrowReport) {
    Write_Report_Lines(m, {" - Print using narrow report formats",
                           "   (Note: Some output information is omitted from the narrow report "
                           "formats)"});
  } else {
    Write_String(m, " - Print using wide report formats");
  }
}

}  // namespace

void Print_Input_Program_Options(Model& m) {
  // Anything but a run for bending properties alone counts as lateral.
  const bool lateral = m.i_Analysis_Type != i_Analysis_EI_Only;
  Print_Centered_Heading(m, "Program Options and Settings");
  Write_String(m, "Computational Options:");
  // The three tests are not exclusive. A bending-properties run with LRFD set writes both the LRFD
  // line and the bending line; without LRFD it writes the bending line alone, since the
  // conventional line also needs a lateral run.
  if (!m.b_UseLRFD && lateral) Write_String(m, " - Conventional Analysis");
  if (m.b_UseLRFD) Write_String(m, " - Use Load and Resistance Factors (LRFD) in computations");
  if (!lateral) Write_String(m, " - Compute nonlinear bending properties of pile only");

  Write_String(m, "Engineering Units Used for Data Input and Computations:");
  if (m.IUNITS == i_Units_USCS) {
    Write_Report_Lines(m, {" - US Customary System Units (pounds, feet, inches)", ""});
  } else if (m.IUNITS == i_Units_SI) {
    // A unit value that is neither of the two leaves the units heading without a line under it.
    Write_Report_Lines(
        m, {" - International System Units (kilonewtons, meters, millimeters)", ""});
  }

  if (lateral) Print_Analysis_Control(m);
  Print_Output_Options(m, lateral);
  // Must stay after Print_Analysis_Control: called earlier, it would make the tolerance line show
  // the default instead of the input.
  Reset_Convergence_Tolerance(m);
  Write_Empty_Lines(m, 3);
}

}  // namespace tarvo
