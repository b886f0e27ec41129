/*
 * Writes four independent report blocks: stiffness control, pushover control, slope and batter
 * angles, and p-y modifiers. Each starts with a centered heading, picks its lines from codes in
 * the model and ends with blank lines that separate it from the next block. The model's input
 * values are only read. Tables loop from 1, as their arrays are used from index 1, and limit the
 * row count to the array capacity.
 */
#include "03_echo/print_input_control_blocks.h"

#include <algorithm>
#include <string>

#include "03_echo/echo_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;

// The angle is held in radians and converted only for display: 0.1 prints as 5.730 degrees and
// then 0.100 radians. The empty label on the second line leaves the name standing once for both
// values.
void Print_Angle(Model& m, std::string_view label, double radians) {
  const bool comma = m.Report.comma;
  Write_Label_Text(m, label, "= " + Format_F(180.0 * radians / kPi, 12, 3, comma) + " degrees");
  Write_Label_Text(m, "", "= " + Format_F(radians, 12, 3, comma) + " radians");
}

}  // namespace

void Print_Input_Kmatrix_Control(Model& m) {
  Print_Centered_Heading(m, "Control Data for Pile-head Stiffness Computations");
  // Only method 2 takes displacement limits from the user, so only its branch prints them. A
  // method code outside 0 to 2 prints no method line, but the point count still follows.
  switch (m.i_Kmatrix_Method) {
    case 0: Write_Report_Lines(m, {"  Computation Method 0 - Use loads from Load Case 1", ""}); break;
    case 1:
      Write_Report_Lines(
          m, {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", ""});
      break;
    case 2:
      Write_Report_Lines(
          m, {"  Computation Method 2 - Use user-specified maximum pile-head displacements", ""});
      Write_Value_Line(m, "  - Maximum pile-head displacement", m.Kmatrix_YMax,
                       Unit(m.UnitLabelLength));
      Write_Value_Line(m, "  - Maximum pile-head rotation    ", m.Kmatrix_RotationMax, " radians");
      break;
    default: break;
  }
  Write_Count_Line(m, "  Number of K-matrix points to generate", m.Num_Kmatrix_Points);
  // The two tests are separate rather than an if and else, so a spacing code that is neither value
  // prints no distribution line.
  if (m.i_Kmatrix_Spacing == i_Spacing_Logarithmic)
    Write_Label_Text(m, "  Point distribution method", "= logarithmic distribution");
  if (m.i_Kmatrix_Spacing == i_Spacing_Arithmetic)
    Write_Label_Text(m, "  Point distribution method", "= arithmetic distribution");
  Write_Empty_Lines(m, 3);
}

void Print_Input_Pushover_Control(Model& m) {
  Print_Centered_Heading(m, "Control Data for Pushover Analysis");
  // A fixity code that matches none of the cases leaves the line out and the block goes on.
  switch (m.i_Pushover_Fixity) {
    case i_Pushover_Free_Head: Write_Label_Text(m, "Pile-head fixity condition", "= free head"); break;
    case i_Pushover_Fixed_Head: Write_Label_Text(m, "Pile-head fixity condition", "= fixed head"); break;
    case i_Pushover_Free_And_Fixed:
      Write_Label_Text(m, "Pile-head fixity condition", "= free and fixed head");
      break;
    default: break;
  }
  // Codes below the user-list code mean generated points, described by a count and a deflection
  // range; that code and those above it select the table. A new generated spacing would need a
  // code below i_Spacing_User_List to reach this branch.
  if (m.i_Pushover_Spacing < i_Spacing_User_List) {
    Write_Count_Line(m, "Number of pushover points to generate", m.Num_Pushover_Points);
    if (m.i_Pushover_Spacing == i_Spacing_Logarithmic) {
      Write_Label_Text(m, "Pushover point distribution method", "=  logarithmic");
      Write_String(m, "");
    } else if (m.i_Pushover_Spacing == i_Spacing_Arithmetic) {
      Write_Label_Text(m, "Pushover point distribution method", "=   arithmetic");
      Write_String(m, "");
    }
    Write_Value_Line(m, "Minimum pushover pile-head deflection", m.Pushover_YMin,
                     " " + m.UnitLabelLength);
    Write_Value_Line(m, "Maximum pushover pile-head deflection", m.Pushover_YMax,
                     " " + m.UnitLabelLength);
  } else {
    std::string units = "      No.";
    Pad_To_Column(units, 26);
    units += Trimmed_Text(m.UnitLabelLength);
    Write_Report_Lines(m, {"",
                           "  Number of user-defined pushover displacement values = " +
                               Format_I0(m.Num_Pushover_Points),
                           "", "     Point          Displacement", units,
                           "  ------------      ------------"});
    // The line above reports the count as given in the input, while the rows stop at
    // kMaxAnalysisPoints so that the list is not read past its limit; a negative count gives no
    // rows.
    const int points = std::clamp(m.Num_Pushover_Points, 0, kMaxAnalysisPoints);
    for (int k = 1; k <= points; ++k) {
      // Each row is assembled in pieces of 9, 11 and 12 characters, 32 in all, which puts the
      // right edge of the displacement under the end of its dashes. The row stays open until
      // Write_Line_End.
      Sink_Put(m.Report, Format_I(k, 9));
      Write_Blanks(m, 11);
      Write_Real_In_Width(m, m.Pushover_YList[k], 12);
      Write_Line_End(m);
    }
  }
  Write_Empty_Lines(m, 3);
}

void Print_Input_Slope_And_Batter(Model& m) {
  Print_Centered_Heading(m, "Ground Slope and Pile Batter Angles");
  Print_Angle(m, "Ground Slope Angle", m.GroundSlopeAngle);
  Write_String(m, "");
  Print_Angle(m, "Pile Batter Angle", m.BatterAngle);
  Write_Empty_Lines(m, 2);
}

void Print_Input_PY_Modifiers(Model& m) {
  const bool comma = m.Report.comma;
  Print_Centered_Heading(m, "p-y Modification Factors for Group Action");
  Write_Report_Lines(m, {"Distribution of p-y modifiers with depth defined using " +
                             Format_I0(m.Num_PY_Modifiers) + " points",
                         "", "Point      Depth X         p-mult         y-mult",
                         " No.          " + Trimmed_Text(m.UnitLabelDepth),
                         "-----     ----------     ----------     ----------"});
  // Limits the rows to the capacity of the three modifier arrays, which share the index r.
  const int rows = std::clamp(m.Num_PY_Modifiers, 0, kMaxPYModifiers);
  for (int r = 1; r <= rows; ++r) {
    std::string row;
    // Widths 3, 17, 15 and 15 end the columns at 20, 35, 50 after the point number, matching the
    // dashed rule; change the widths and the headings together.
    Append_I(row, r, 3);
    row += Format_F_Or_Real_In_Width(m.XPYModifier[r], 17, 3, comma);
    row += Format_F_Or_Real_In_Width(m.PMultiplier[r], 15, 4, comma);
    row += Format_F_Or_Real_In_Width(m.YMultiplier[r], 15, 4, comma);
    Write_String(m, row);
  }
  Write_Empty_Lines(m, 3);
}

}  // namespace tarvo
