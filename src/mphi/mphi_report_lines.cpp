/*
 * Builds label-value lines in pieces: label and value go to the report with the line still open,
 * then End_With_Unit closes it. Each partial write must therefore be followed by that call.
 */
#include "mphi/mphi_report_lines.h"

#include "engine/fortran_fields.h"
#include "engine/report_writers.h"

namespace tarvo {

std::string Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// A 9-character label gets 46 blanks, while one over 55 characters is kept whole and moves the
// sign right.
std::string Label_Prefix(std::string_view label) {
  std::string line(label);
  if (line.size() < 55) line.resize(55, ' ');
  line += "= ";
  return line;
}

namespace {
// An empty or all-blank unit ends the line right after the value.
void End_With_Unit(Model& m, std::string_view unit) {
  const std::string u = Trimmed(unit);
  if (u.empty())
    Write_Line_End(m);
  else
    Write_Trimmed_String(m, u);
}
}  // namespace

void Write_Label_F(Model& m, std::string_view label, double value, int w, int d,
                   std::string_view unit) {
  Sink_Put(m.Report, Label_Prefix(label) + Format_F(value, w, d, m.Report.comma));
  End_With_Unit(m, unit);
}

void Write_Label_Real(Model& m, std::string_view label, double value, int w,
                      std::string_view unit) {
  Sink_Put(m.Report, Label_Prefix(label));
  Write_Real_In_Width(m, value, w);
  End_With_Unit(m, unit);
}

}  // namespace tarvo
