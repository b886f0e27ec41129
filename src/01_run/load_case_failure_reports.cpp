/*
 * Writes the text blocks for a load case that is skipped or ends without a solution. The two
 * runtime error reports print the case heading, then their own block, and leave 200 plus the error
 * number in i_Error_Code. Report_Case_Error_End must run after them and before the load case loop
 * resets that code to 0, because it takes the number in its closing line from it.
 */
#include "01_run/load_case_failure_reports.h"

#include <cmath>
#include <string>
#include <string_view>

#include "07_solver/deflection_against_limit.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// A literal, not a std::string: nothing is allocated as the library is loaded,
// where a failure could not be reported.
constexpr std::string_view kHyphens80 = "--------------------------------------------------------------------------------";

// The comma flag must be that of the file the line goes to, since the report and the message file
// each carry their own.
std::string Value_Line(std::string_view label, double x, bool comma, const std::string& unit) {
  std::string line(label);
  Append_ES(line, x, 12, 4, comma);
  line += ' ';
  line += unit;
  return line;
}

// Infinity counts as well as NaN, matching the isfinite test in the loop that leads to error 28.
bool Not_Finite(double x) { return !std::isfinite(x); }

}  // namespace

void Print_Load_Case_Heading(Model& m, int c) {
  Write_Records(m, kReport,
                {"", "", kHyphens80,
                 std::string(19, ' ') + "Lateral Loading Analysis for Load Case Number " + Format_I0(c),
                 kHyphens80, ""});
}

void Report_Runtime_Error_28(Model& m, int c, int k) {
  Print_Load_Case_Heading(m, c);
  const std::string after = Format_I0(k);
  if (m.i_Type_BC < 1 || m.i_Type_BC > 5) {
    // The solver has no head condition for this type, so nothing was solved:
    // name the cause rather than a value that was never computed.
    const std::string t = Format_I0(m.i_Type_BC);
    const std::string case_c = Format_I0(c);
    Write_Records(m, kBoth,
                  {"**** Runtime Error No. 28 ****", "",
                   "Problem:  Load case " + case_c + " has pile-head loading type " + t +
                       ", which is not one of the loading types 1 to 5.",
                   "          No solution was computed for load case " + case_c + ".",
                   "Solution: Please enter a pile-head loading type from 1 to 5 for load case " +
                       case_c + ".",
                   ""});
    // 200 + 28: the loop and Report_Case_Error_End both subtract 200 to get the error number back.
    m.i_Error_Code = 228;
    // The node values hold no solution of this case, so the scan of the nodes below is skipped.
    return;
  }
  // The loop comes here when the head deflection or DYMax is not finite, so a finite head
  // deflection leaves DYMax as the cause.
  if (Not_Finite(m.YNode[1])) {
    Write_Records(m, kReport,
                  {"**** Runtime Error No. 28 ****", "",
                   "An error has occured when computing pile-top deflection.",
                   "Top deflection is Not-A-Number after iteration " + after});
  } else {
    Write_Records(m, kReport,
                  {"**** Runtime Error No. 28 ****", "",
                   "An error has occured when computing maximum change in deflections.",
                   "Maximum change in deflection is Not-A-Number after iteration " + after});
  }
  const std::string head = "Iteration " + after;
  // Nodes count from 1. One node can give up to three lines, and these go to the messages only,
  // not to the report.
  for (int n = 1; n <= m.NumNodes; ++n) {
    const std::string at = Format_I0(n);
    if (Not_Finite(m.YNode[n]))
      Write_Message(m, head + ", computed deflection Y is not-a-number at node " + at);
    if (Not_Finite(m.EsNode[n]))
      Write_Message(m, head + ", computed soil modulus Es is not-a-number at node " + at);
    if (Not_Finite(m.EINode[n]))
      Write_Message(m, head + ", computed EI is not-a-number at node " + at);
  }
  m.i_Error_Code = 228;
}

// Reached from the iterations either once the changes are within tolerance after iteration 5, or
// while they are still above it after iteration 10.
void Report_Runtime_Error_9(Model& m, int c) {
  Print_Load_Case_Heading(m, c);
  // One pass per file, because the numbers follow each file's own comma flag and the empty lines
  // differ.
  for (unsigned channel : {kReport, kMessages}) {
    const bool report = channel == kReport;
    const bool comma = report ? m.Report.comma : m.Messages.comma;
    if (report) Write_Records(m, kReport, {"", ""});
    // The deflection is printed as returned, sign included, while the loop compares its absolute
    // value with the limit.
    Write_Records(
        m, channel,
        {"**** Runtime Error No. 9 ****", "",
         "An error in the analysis was detected by the program. ", "",
         "Problem:  The computed deflection is larger than the specified deflection iteration limit.",
         "",
         // Where the head deflection is given, the limit was passed below the head.
         Value_Line(Head_Deflection_Given(m) ? "          The largest deflection along the pile is    "
                                             : "          The computed deflection of the pile head is ",
                    Deflection_Against_Limit(m), comma, m.UnitLabelLength),
         Value_Line("          The specified deflection iteration limit is    ",
                    m.Max_Deflection_Limit, comma, m.UnitLabelLength),
         "          This error may be due to overloading the pile or bad input data.", "",
         "Solution: Please check input values for pile loading and soil properties for accuracy "});
    // The message file has an empty record after the first solution line as well.
    if (!report) Write_Message(m, "");
    // Written apart from the block above so that the message file can take its extra empty record
    // in between.
    Write_Records(m, channel,
                  {"          and/or increase the diameter and/or length of the pile if necessary.", ""});
  }
  Set_Error_Code(m, "RUN00009", 209);
}

void Report_Case_Error_End(Model& m) {
  const int e = m.i_Error_Code;
  // The hundreds give the kind of error and the rest its number: 209 is reported as runtime error
  // No. 9. Code 0, as for a case that was not run, writes nothing.
  if (e >= 100 && e <= 199) {
    Write_Records(m, kBoth,
                  {"", "The analysis ended due to input error No. " + Format_I0(e - 100) + ".", ""});
  } else if (e >= 200 && e <= 299) {
    Write_Records(m, kBoth,
                  {"", "The analysis ended due to runtime error No. " + Format_I0(e - 200) + ".", ""});
  }
}

}  // namespace tarvo
