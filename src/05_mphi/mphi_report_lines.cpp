/*
 * Writes a label and its value on an open line of the report, then lets End_With_Unit finish it.
 */
#include "05_mphi/mphi_report_lines.h"

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
// The unit is trimmed before the test, so one made of blanks alone counts as none and only ends
// the line.
void End_With_Unit(Model& m, std::string_view unit) {
  const std::string u = Trimmed_Text(unit);
  if (u.empty())
    Write_Line_End(m);
  else
    Write_Trimmed_String(m, u);
}
}  // namespace

void Write_Label_F(Model& m, std::string_view label, double value, int w, int d,
                   std::string_view unit) {
  Sink_Put(m.Report, Label_Equals(label) + Format_F_Or_Real_In_Width(value, w, d, m.Report.comma));
  End_With_Unit(m, unit);
}

void Write_Label_Real(Model& m, std::string_view label, double value, int w,
                      std::string_view unit) {
  Sink_Put(m.Report, Label_Equals(label));
  Write_Real_In_Width(m, value, w);
  End_With_Unit(m, unit);
}

}  // namespace tarvo
