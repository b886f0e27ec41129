/*
 * Builds each report line as a string and hands it finished to Write_String, so columns count from
 * the start of the label. The value, count and text writers share one layout: the label, blanks up
 * to column 56, then the content.
 */
#include "echo/echo_lines.h"

#include <algorithm>

#include "engine/fortran_fields.h"
#include "engine/report_writers.h"

namespace tarvo {

std::string Trim_Label(std::string_view label) {
  const std::size_t end = label.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(label.substr(0, end + 1));
}

// Columns are 1-based, so column 56 pads to 55 characters. A longer line is not cut and pushes
// what follows to the right.
void Pad_To_Column(std::string& line, int column) {
  const auto want = static_cast<std::size_t>(std::max(column - 1, 0));
  if (line.size() < want) line.append(want - line.size(), ' ');
}

std::string Trimmed_F(double x, int w, int d, bool comma) {
  const std::string s = Format_F(x, w, d, comma);
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void Write_Report_Lines(Model& m, std::initializer_list<std::string_view> lines) {
  // Ends a line left open by an earlier write, so the block starts on its own line.
  if (m.Report.line_open) Write_Line_End(m);
  for (auto line : lines) Write_String(m, line);
}

void Write_Empty_Lines(Model& m, int n) {
  for (int k = 0; k < n; ++k) Write_String(m, "");
}

void Write_Value_Line(Model& m, std::string_view label, double value, std::string_view unit) {
  std::string line(label);
  Pad_To_Column(line, 56);
  line += "= ";
  Append_Real_In_Width(line, value, 12, m.Report.comma);
  line += unit;
  Write_String(m, line);
}

void Write_Count_Line(Model& m, std::string_view label, int n, std::string_view unit) {
  std::string line(label);
  Pad_To_Column(line, 56);
  line += "= ";
  Append_I(line, n, 12);
  line += unit;
  Write_String(m, line);
}

void Write_Text_At_56(Model& m, std::string_view label, std::string_view text) {
  std::string line(label);
  Pad_To_Column(line, 56);
  line += text;
  Write_String(m, line);
}

// A blank label still yields one blank.
std::string Unit(std::string_view label) { return " " + Trim_Label(label); }

}  // namespace tarvo

namespace tarvo {

// Clamps before the cast, because converting a double outside the int range is undefined: 3e9
// gives 2147483647 and -2.7 gives -2.
int Truncated_Int(double x) {
  // NaN is the only value unequal to itself.
  if (!(x == x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(x);
}

}  // namespace tarvo
