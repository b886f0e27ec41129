/*
 * Builds a report line in pieces on the report sink and ends it only after the unit; the labelled
 * form just prepares its label and delegates, so both share one layout.
 */
#include "06_analyses/write_real_unit_line.h"

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

void Write_Real_Unit_Line(Model& m, std::string_view text, double value, std::string_view unit) {
  Sink_Put(m.Report, text);
  Write_Real_In_Width(m, value, 12);
  Sink_Put(m.Report, " " + Trimmed_Text(unit));
  Write_Line_End(m);
}

void Write_Label_Real_Unit_Line(Model& m, std::string_view label, double value, std::string_view unit) {
  Write_Real_Unit_Line(m, Label_Equals(label), value, unit);
}

}  // namespace tarvo
