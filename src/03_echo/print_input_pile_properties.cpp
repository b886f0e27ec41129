/*
 * Echoes the pile geometry, then the p-y diameter table, then one block per pile section, and
 * checks the diameters last. Print_Head writes what concerns the whole pile, and
 * Print_Input_Section_Lines writes each section with unit texts prepared once for the loop.
 * Because the check follows the printing, a report that ends in the diameter error still shows the
 * values that caused it.
 */
#include "03_echo/print_input_pile_properties.h"

#include <algorithm>
#include <string>

#include "03_echo/echo_lines.h"
#include "03_echo/print_input_section_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

void Print_Head(Model& m) {
  const bool comma = m.Report.comma;
  Print_Centered_Heading(m, "Pile Structural Properties and Geometry");
  Write_Count_Line(m, "Number of pile sections defined ", m.Num_Pile_Sections);
  Write_Label_Text(m, "Total length of pile ",
                   "= " + Format_F_Or_Real_In_Width(m.PileLength, 12, 3, comma) + " " + m.UnitLabelDepth);
  Write_Label_Text(m, "Depth of ground surface below top of pile",
                   "= " + Format_F_Or_Real_In_Width(m.HeadAboveGround, 12, 4, comma) + Unit(m.UnitLabelDepth));
  Write_Report_Lines(
      m, {"", "Pile diameters used for p-y curve computations are defined using " +
                  Format_I0(m.Num_Section_Points) + " points.",
          "", "p-y curves are computed using pile diameter values interpolated with depth over ",
          "the length of the pile. A summary of values of pile diameter vs. depth follows.", "",
          "            Depth Below           Pile    ", "Point        Pile Head          Diameter  "});
  if (m.IUNITS == i_Units_USCS) Write_String(m, " No.            feet             inches   ");
  if (m.IUNITS == i_Units_SI) Write_String(m, "               meters         millimeters ");
  Write_String(m, "-----      -------------     -------------");
  // The sentence above quotes the point count as entered; the clamp keeps k within the point
  // arrays, which are used from index 1.
  const int points = std::clamp(m.Num_Section_Points, 0, kMaxSectionPoints);
  for (int k = 1; k <= points; ++k) {
    std::string row;
    Append_I(row, k, 3);
    Append_X(row, 8);
    row += Format_F_Or_Real_In_Width(m.XSectionPoint[k], 10, 3, comma);
    Append_X(row, 5);
    if (m.IUNITS == i_Units_USCS) {
      row += Format_F_Or_Real_In_Width(m.WidthPoint[k], 13, 4, comma);
    } else {
      // Outside US units the stored width is scaled by 1000 to match the millimeter heading, with
      // two decimals instead of four: 0.6 prints as 600.00. The stored value stays as it is.
      row += Format_F_Or_Real_In_Width(m.WidthPoint[k] * 1000.0, 13, 2, comma);
    }
    Write_String(m, row);
  }
  Write_Report_Lines(m, {"", "", "Input Structural Properties for Pile Sections:",
                         "----------------------------------------------"});
}

void Raise_Zero_Diameter(Model& m) {
  // Kept in a named string because the block below holds views, which need the text to live until
  // both writes are done.
  const std::string title = Input_Error_Title(27);
  const std::initializer_list<std::string_view> block = {
      "",
      title,
      "",
      "Problem:  Zero values for one of the following values were entered for ",
      "          one or more values of pile diameter.",
      "",
      "Solution: NONE of these values may be zero. Correct the pile property ",
      "          data in your input data.",
      ""};
  // Unlike the other checks of the echo, this block goes to the report first.
  Write_Records(m, kReport, block);
  Write_Records(m, kMessages, block);
  // The title shows error 27 while the recorded code uses 127, the same offset of 100 as in the
  // depth checks of the p-y output.
  Set_Error_Code(m, Message_Code(127), 127);
}

}  // namespace

void Print_Input_Pile_Properties(Model& m) {
  Print_Head(m);
  const Section_Units units = Make_Section_Units(m);
  const int sections = std::clamp(m.Num_Pile_Sections, 0, kMaxPileSections);
  for (int s = 1; s <= sections; ++s) {
    Write_Report_Lines(m, {"", "Pile Section No. " + Format_I0(s) + ":", ""});
    Print_Input_Section_Lines(m, s, units);
  }
  const int points = std::clamp(m.Num_Section_Points, 0, kMaxSectionPoints);
  for (int k = 1; k <= points; ++k) {
    // The first width at or below zero ends the check, so the error block appears once however
    // many points are bad. The return also leaves out the closing blank lines.
    if (m.WidthPoint[k] <= 0.0) {
      Raise_Zero_Diameter(m);
      return;
    }
  }
  Write_Empty_Lines(m, 3);
}

}  // namespace tarvo
