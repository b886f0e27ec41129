/*
 * Builds each report line as one string, with the padded label first, then the number in a
 * Fortran-style field and any unit, and hands it to Write_String in a single call. The real-number
 * fields follow the decimal sign chosen for the report.
 */
#include "soil/soil_report_lines.h"

#include "engine/fortran_fields.h"
#include "engine/report_writers.h"

namespace tarvo {

namespace {

constexpr std::size_t kEqualsColumn = 56;

// Pads to 55 characters, which puts the next one in column 56. A longer label is not cut; it
// pushes the rest of the line to the right.
std::string Label_Start(std::string_view label) {
  std::string line(label);
  if (line.size() < kEqualsColumn - 1) line.append(kEqualsColumn - 1 - line.size(), ' ');
  return line;
}

void Finish(Model& m, std::string& line, std::string_view unit) {
  if (!unit.empty()) {
    line += ' ';
    line.append(unit);
  }
  Write_String(m, line);
}

}  // namespace

// Formats into a field of 40 and strips the leading blanks, giving the shortest text; an all-blank
// result is returned as it is.
std::string Format_F0(double x, int d, bool comma) {
  std::string s = Format_F(x, 40, d, comma);
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? s : s.substr(first);
}

void Write_Label_Value(Model& m, std::string_view label, double x, int w, int d,
                       std::string_view unit) {
  std::string line = Label_Start(label) + "= ";
  Append_F(line, x, w, d, m.Report.comma);
  Finish(m, line, unit);
}

void Write_Label_Value_ES(Model& m, std::string_view label, double x, int w, int d,
                          std::string_view unit) {
  std::string line = Label_Start(label) + "= ";
  Append_ES(line, x, w, d, m.Report.comma);
  Finish(m, line, unit);
}

void Write_Label_Int(Model& m, std::string_view label, int n, int w) {
  std::string line = Label_Start(label) + "= ";
  Append_I(line, n, w);
  Write_String(m, line);
}

// No equals sign is added, so the text itself starts in column 56.
void Write_Label_Text(Model& m, std::string_view label, std::string_view text) {
  Write_String(m, Label_Start(label) + std::string(text));
}

double Report_Depth(const Model& m, double x) { return m.IUNITS == i_Units_SI ? x : x / 12.0; }

double Report_Width_Small(const Model& m, double b) {
  return m.IUNITS == i_Units_SI ? b * 1000.0 : b;
}

}  // namespace tarvo
