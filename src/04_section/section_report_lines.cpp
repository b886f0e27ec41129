/*
 * Writes the single lines of the section property blocks, so that labels, values and units line up
 * across section types. Some writers put the label in the report first and let later calls add the
 * value and finish the line; others build the whole line as one string. Numbers are printed as
 * passed, except the section length, which is converted to feet in US customary units.
 */
#include "04_section/section_report_lines.h"

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

void Write_Section_Heading(Model& m, std::string_view heading, int dashes) {
  Write_Line_End(m);
  if (!heading.empty()) Write_String(m, heading);
  // The count must not be negative: the cast would turn it into a huge length and the string
  // constructor would throw.
  Write_String(m, std::string(static_cast<std::size_t>(dashes), '-'));
  Write_Line_End(m);
}

void Write_Section_Value_Line(Model& m, std::string_view label, double value, std::string_view unit,
                              int width) {
  Sink_Put(m.Report, Label_Equals(label));
  Write_Real_In_Width(m, value, width);
  Write_Trimmed_String(m, unit);
}

void Write_Section_Value_Unit_Attached(Model& m, std::string_view label, double value,
                                       std::string_view unit) {
  Sink_Put(m.Report, Label_Equals(label));
  Write_Real_In_Width(m, value, 12);
  Write_String(m, Trimmed_Text(unit));
}

void Write_Section_Length_Line(Model& m, double length, int width) {
  const bool us = m.SectionUnitsCode == i_Units_USCS;
  Sink_Put(m.Report, Label_Equals("Length of Section"));
  // Inches become feet here, so 600 prints as 50 ft. The unit is spelled out because the section's
  // length label says inches.
  Write_Real_In_Width(m, us ? length / 12.0 : length, width);
  Write_String(m, us ? " ft" : " m");
}

void Write_Section_Count_Line(Model& m, std::string_view label, int count) {
  Sink_Put(m.Report, Label_Equals(label));
  int width = 12;
  Write_Integer_In_Width(m, count, width);
  // Both endings are padded to eight characters, so the line length does not depend on the count.
  // Zero takes the plural.
  Write_String(m, count == 1 ? " bar    " : " bars   ");
}

void Write_Section_Fixed_Line(Model& m, std::string_view label, double value, std::string_view unit) {
  Write_String(m, Label_Equals(label) + Format_F_Or_Real_In_Width(value, 10, 3, m.Report.comma) + " " +
                      Trimmed_Text(unit));
}

void Write_Section_Percent_Line(Model& m, std::string_view label, double value) {
  // The value must already be a percentage: 1.25 prints as 1.25 percent, with no factor of 100
  // applied.
  Write_String(m, Label_Equals(label) + Format_F_Or_Real_In_Width(value, 12, 2, m.Report.comma) + " percent");
}

void Write_Section_Ratio_Line(Model& m, std::string_view label, double value) {
  Write_String(m, Label_Equals(label) + Format_F_Or_Real_In_Width(value, 12, 2, m.Report.comma));
}

void Write_Section_Integer_Line(Model& m, std::string_view label, int value) {
  Write_String(m, Label_Equals(label) + Format_I(value, 12));
}

}  // namespace tarvo
