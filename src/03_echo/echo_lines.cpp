/*
 * Builds the labelled lines of the input echo and sends them to the report, formatting real values
 * in its decimal mode.
 */
#include "03_echo/echo_lines.h"

#include <algorithm>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

void Write_Report_Lines(Model& m, std::initializer_list<std::string_view> lines) {
  // A line still open is ended first, or the first text would be joined to it.
  if (m.Report.line_open) Write_Line_End(m);
  for (auto line : lines) Write_String(m, line);
}

void Write_Empty_Lines(Model& m, int n) {
  for (int k = 0; k < n; ++k) Write_String(m, "");
}

void Write_Value_Line(Model& m, std::string_view label, double value, std::string_view unit) {
  std::string line = Label_Equals(label);
  Append_Real_In_Width(line, value, 12, m.Report.comma);
  line += unit;
  Write_String(m, line);
}

void Write_Count_Line(Model& m, std::string_view label, int n, std::string_view unit) {
  std::string line = Label_Equals(label);
  Append_I(line, n, 12);
  line += unit;
  Write_String(m, line);
}

std::string Unit(std::string_view label) { return " " + Trimmed_Text(label); }

}  // namespace tarvo

namespace tarvo {

int Truncated_Int(double x) {
  // Not-a-number and values beyond int are handled before the cast, whose result would otherwise
  // be undefined; 2.9 gives 2 and -2.9 gives -2.
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}

}  // namespace tarvo
