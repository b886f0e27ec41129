/*
 * Writes the report's pile-head loading table straight from the model and changes no load data.
 * Headings go out first in a narrow or wide layout. Each row is then built left to right from
 * short pieces sent to the same report sink, so the pieces must keep their order and widths to
 * stay under the headings. The loading type alone decides which symbol and unit go with each of
 * the two stored load values. A fixed legend closes the table.
 */
#include "03_echo/print_input_pile_head_loads.h"

#include <algorithm>
#include <string>

#include "03_echo/echo_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Text already at or past the width comes back whole, so a long unit pushes the rest of the row to
// the right instead of being cut.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// The row with the force unit is written only for the two known unit systems; with another value
// of IUNITS the table has two heading rows instead of three.
void Print_Headers(Model& m) {
  const bool us = m.IUNITS == i_Units_USCS, si = m.IUNITS == i_Units_SI;
  if (m.b_PrintNarrowReport) {
    Write_String(m, "Load    Load         Condition               Condition            Axial Thrust  ");
    if (us) Write_String(m, " No.    Type             1                       2                 Force, lbs   ");
    if (si) Write_String(m, " No.    Type             1                       2                 Force, kN    ");
    Write_String(m, "-----   ----   --------------------   -----------------------   ----------------");
  } else {
    Write_String(m, "Load    Load         Condition               Condition            Axial Thrust      "
                    "Compute Top y     Run Analysis ");
    if (us)
      Write_String(m, " No.    Type             1                       2                 Force, lbs      "
                      "vs. Pile Length");
    if (si)
      Write_String(m, " No.    Type             1                       2                 Force, kN       "
                      "vs. Pile Length");
    Write_String(m, "-----   ----   --------------------   -----------------------   ----------------   "
                    "---------------    ------------ ");
  }
}

}  // namespace

void Print_Input_Pile_Head_Loads(Model& m) {
  Print_Centered_Heading(m, "Pile-head Loading and Pile-head Fixity Conditions");
  Write_Report_Lines(m, {"Number of loads specified = " + Format_I0(m.NumLoadCases), ""});
  Print_Headers(m);

  const std::string length = Trimmed_Text(m.UnitLabelLength);
  const std::string force = Trimmed_Text(m.UnitLabelForce);
  const std::string moment = length + Trimmed_Text(m.UnitLabelDash) + force;
  const std::string slope = length + Trimmed_Text(m.UnitLabelSlash) + length;
  // A rotational stiffness is a moment per radian, written as the stiffness
  // tables write it: in-lbs/rad, kN-m/rad.
  const std::string per_radian =
      (m.IUNITS == i_Units_SI ? force + Trimmed_Text(m.UnitLabelDash) + length : moment) + "/rad";
  // The line above the table shows the count as entered, while the loop is held to the places the
  // load arrays have.
  const int cases = std::clamp(m.NumLoadCases, 0, kMaxLoadCases);
  for (int k = 1; k <= cases; ++k) {
    const int type = m.i_LoadType[k];
    // The row number is k itself, so a skipped case leaves a gap: with a type of 0 in case 2 the
    // rows read 1, 3, and so on.
    if (type < 1 || type > 5) continue;
    const bool shear_given = type <= 3;
    std::string line;
    Append_I(line, k, 4);
    Append_X(line, 5);
    Append_I(line, type, 1);
    Append_X(line, 5);
    line += shear_given ? "V = " : "y = ";
    Sink_Put(m.Report, line);
    Write_Real_In_Width(m, m.Load1[k], 12);
    // Types 1, 2 and 3 pair V with M, S and R; types 4 and 5 pair y with M and S. The unit chosen
    // below must follow the same split.
    const char* symbol2 = (type == 2 || type == 5) ? "S = " : type == 3 ? "R = " : "M = ";
    Sink_Put(m.Report, Padded(" " + (shear_given ? force : length), 7) + symbol2);
    Write_Real_In_Width(m, m.Load2[k], 12);
    const std::string unit2 = " " + ((type == 2 || type == 5) ? slope : type == 3 ? per_radian : moment);
    Sink_Put(m.Report, Padded(unit2, 9) + " ");
    // A unit longer than its column takes the thrust's leading blanks, so the
    // columns after it stay in place.
    std::string thrust;
    Append_Real_In_Width(thrust, m.AxialThrust[k], 15, m.Report.comma);
    const std::size_t overflow = unit2.size() > 9 ? unit2.size() - 9 : 0;
    // In US units " in-lbs/rad" has 11 characters against a column of 9, so 2 blanks go from the
    // front of the thrust. Taking the smaller of the overflow and the number of leading blanks
    // keeps digits and sign from being erased.
    thrust.erase(0, std::min(overflow, thrust.find_first_not_of(' ')));
    Sink_Put(m.Report, thrust);
    if (!m.b_PrintNarrowReport) {
      Write_Blanks(m, 9);
      // Types 4 and 5 prescribe a deflection at the head, so the flag for top y against length is
      // not consulted and N.A. is shown.
      Sink_Put(m.Report, !shear_given ? " N.A." : m.b_ComputeTopYvsLength[k] ? " Yes" : " No");
      Write_Blanks(m, 14);
      Sink_Put(m.Report, m.b_RunAnalysis[k] ? " Yes" : " No");
    }
    Write_Line_End(m);
  }

  Write_Report_Lines(m, {"", "V = shear force applied normal to pile axis",
                         "M = bending moment applied to pile head",
                         "y = lateral deflection normal to pile axis",
                         "S = pile slope relative to original pile batter angle",
                         "R = rotational stiffness applied to pile head",
                         "Values of top y vs. pile lengths can be computed only for load types with",
                         "specified shear loading (Load Types 1, 2, and 3).",
                         "Thrust force is assumed to be acting axially for all pile batter angles.",
                         "", ""});
}

}  // namespace tarvo
