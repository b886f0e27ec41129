/*
 * Writes the report blocks for soil movements, loading type and distributed loads. For the two
 * kinds of profile, index 0 holds the one shared by all load cases and index c the one of load
 * case c, so one table printer serves both uses. The loading type block also validates the number
 * of cycles, and on failure it writes an error block and sets the error code, then returns
 * normally to its caller.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "03_echo/echo_lines.h"
#include "03_echo/print_input_control_blocks.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Both limits are inclusive: 2 and 5000 cycles are accepted.
constexpr double kMinCycles = 2.0;
constexpr double kMaxCycles = 5000.0;

// Prints one profile, with depth and movement taken from the same index j. The caller writes the
// heading and the spacing, so the table can follow either kind of introduction.
void Soil_Movement_Table(Model& m, int profile) {
  const bool comma = m.Report.comma;
  std::string units = " No.";
  Pad_To_Column(units, 16);
  units += m.UnitLabelDepth;
  Pad_To_Column(units, 31);
  units += m.UnitLabelLength;
  Write_Report_Lines(m, {"Point       Depth X     Soil Movement", units,
                         "-----     ----------    -------------"});
  // The introduction shows the count as the input gave it, but the rows stop at
  // kMaxSoilMovePoints; a count of zero or less leaves only the column headings.
  const int points = std::clamp(m.Num_SoilMove_Points[profile], 0, kMaxSoilMovePoints);
  for (int j = 1; j <= points; ++j) {
    std::string row;
    Append_I(row, j, 3);
    Append_X(row, 2);
    row += Format_F_Or_Real_In_Width(m.XSoilMove[profile][j], 15, 5, comma);
    row += Format_F_Or_Real_In_Width(m.SoilMovement[profile][j], 15, 5, comma);
    Write_String(m, row);
  }
}

void Distributed_Load_Table(Model& m, int profile) {
  const bool comma = m.Report.comma;
  std::string units = " No.";
  Pad_To_Column(units, 20);
  units += Trimmed_Text(m.UnitLabelLength);
  Pad_To_Column(units, 38);
  units += Trimmed_Text(m.UnitLabelForcePerLength);
  Write_Report_Lines(m, {"Point           Depth X            Dist. Load", units,
                         "-----          ----------          ----------"});
  // A profile holds 50 points whatever count the input gave.
  const int points = std::clamp(m.NumDistPoints[profile], 0, kMaxDistLoadPoints);
  for (int k = 1; k <= points; ++k) {
    std::string row;
    Append_I(row, k, 3);
    // Both columns are 20 wide after a point number of 3, so the values end at 23 and 43
    // characters; the unit line is padded separately and has to be moved by hand if these widths
    // change.
    row += Format_F_Or_Real_In_Width(m.XDistLoad[profile][k], 20, 3, comma);
    row += Format_F_Or_Real_In_Width(m.DistLoad[profile][k], 20, 3, comma);
    Write_String(m, row);
  }
}

// One list of lines goes to both channels at once. That works because nothing in it is formatted
// with a channel's comma setting.
void Raise_Cycles_Out_Of_Range(Model& m) {
  const std::string count = "Number of cycles of loading = " + Format_I0(Truncated_Int(m.NumCycles));
  const std::string title = Input_Error_Title(28);
  Write_Records(m, kBoth,
                {"", "", title, "",
                 "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                 "are outside the valid range of 2 to 5,000.", "",
                 "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                 "or specify static loading.", count, "", ""});
  // Nothing is thrown or returned, so a caller learns of the error only from the code set here.
  Set_Error_Code(m, Message_Code(128), 128);
}

}  // namespace

void Print_Input_Soil_Movements(Model& m, bool individual) {
  if (!individual) {
    Print_Centered_Heading(m, "Lateral Soil Movements Applied to All Load Cases");
    Write_Report_Lines(m, {"Profile of soil movement with depth defined using " +
                               Format_I0(m.Num_SoilMove_Points[0]) + " points",
                           ""});
    Soil_Movement_Table(m, 0);
    Write_Empty_Lines(m, 3);
    return;
  }
  Print_Centered_Heading(m, "Lateral Soil Movements Applied to Individual Load Cases");
  // Bounds the case number because it is used as the profile index; with no load cases only the
  // heading and the closing blank line appear.
  const int cases = std::clamp(m.NumLoadCases, 0, kMaxLoadCases);
  for (int c = 1; c <= cases; ++c) {
    Write_Report_Lines(m, {"Profile of soil movement with depth for load case " + Format_I0(c) +
                               " defined using " + Format_I0(m.Num_SoilMove_Points[c]) + " points",
                           ""});
    Soil_Movement_Table(m, c);
    Write_Line_End(m);
  }
  Write_String(m, "");
}

void Print_Input_Loading_Type(Model& m) {
  // Static loading returns before the cycle test, so a leftover number of cycles in the input
  // cannot raise the error.
  if (!m.b_Cyclic) {
    Print_Centered_Heading(m, "Static Loading Type");
    Write_Report_Lines(
        m, {"Static loading criteria were used when computing p-y curves for all analyses.", "", ""});
    return;
  }
  Print_Centered_Heading(m, "Cyclic Loading Type");
  // The cycle count is printed as a whole number, but the test below uses the value as read:
  // 5000.4 appears as 5000 and is still out of range.
  Write_Report_Lines(
      m, {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
          "Number of cycles of loading = " + Format_I0(Truncated_Int(m.NumCycles)), ""});
  // A number of cycles that is not a number is out of range as well.
  if (!(m.NumCycles >= kMinCycles && m.NumCycles <= kMaxCycles)) Raise_Cycles_Out_Of_Range(m);
}

void Print_Input_Distributed_Loads(Model& m, bool individual) {
  if (!individual) {
    Print_Centered_Heading(m, "Distributed Lateral Loading Used For All Load Cases");
    Write_Report_Lines(m, {"Distributed lateral load intensity defined using " +
                               Format_I0(m.NumDistPoints[0]) + " points",
                           ""});
    Distributed_Load_Table(m, 0);
    Write_Empty_Lines(m, 3);
    return;
  }
  Print_Centered_Heading(m, "Distributed Lateral Loading for Individual Load Cases");
  const int cases = std::clamp(m.NumLoadCases, 0, kMaxLoadCases);
  for (int c = 1; c <= cases; ++c) {
    Write_Report_Lines(m, {"Distributed lateral load intensity for Load Case " + Format_I0(c) +
                               " defined using " + Format_I0(m.NumDistPoints[c]) + " points",
                           ""});
    // A profile of one or two points is covered by the line with its count alone; from three
    // points on the table follows. The common profile above has no such limit.
    if (m.NumDistPoints[c] > 2) Distributed_Load_Table(m, c);
    Write_Empty_Lines(m, 2);
  }
  Write_Empty_Lines(m, 2);
}

}  // namespace tarvo
