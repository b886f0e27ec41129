/*
 * Writes section report lines in two ways. Numbers with a chosen width go out in pieces, prefix
 * first, and the closing unit write ends the line; fixed-format numbers are joined into one string
 * and written at once. Both start from Section_Label_Prefix, which keeps the equals signs aligned.
 */
#include "section/section_report_lines.h"

#include "engine/fortran_fields.h"
#include "engine/report_writers.h"

namespace tarvo {

// "Length of Section" has 17 characters and gets 38 blanks; a label over 55 is not cut.
std::string Section_Label_Prefix(std::string_view label) {
  std::string line(label);
  if (line.size() < 55) line.resize(55, ' ');
  line += "= ";
  return line;
}

std::string Section_Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// An empty heading leaves just the dashes between the two line ends. The dash count must not be
// negative, since the cast would make it a huge length.
void Write_Section_Heading(Model& m, std::string_view heading, int dashes) {
  Write_Line_End(m);
  if (!heading.empty()) Write_String(m, heading);
  Write_String(m, std::string(static_cast<std::size_t>(dashes), '-'));
  Write_Line_End(m);
}

void Write_Section_Value_Line(Model& m, std::string_view label, double value, std::string_view unit,
                              int width) {
  Sink_Put(m.Report, Section_Label_Prefix(label));
  Write_Real_In_Width(m, value, width);
  Write_Trimmed_String(m, unit);
}

// The unit follows the number directly, so a separating blank has to be part of the unit text.
void Write_Section_Value_Unit_Attached(Model& m, std::string_view label, double value,
                                       std::string_view unit) {
  Sink_Put(m.Report, Section_Label_Prefix(label));
  Write_Real_In_Width(m, value, 12);
  Write_String(m, Section_Trimmed(unit));
}

// US lengths are held in inches and shown in feet, so 480 prints as 40 ft; SI lengths are shown as
// held.
void Write_Section_Length_Line(Model& m, double length, int width) {
  const bool us = m.SectionUnitsCode == i_Units_USCS;
  Sink_Put(m.Report, Section_Label_Prefix("Length of Section"));
  Write_Real_In_Width(m, us ? length / 12.0 : length, width);
  Write_String(m, us ? " ft" : " m");
}

void Write_Section_Count_Line(Model& m, std::string_view label, int count) {
  Sink_Put(m.Report, Section_Label_Prefix(label));
  int width = 12;
  Write_Integer_In_Width(m, count, width);
  // Both endings are eight characters long, so singular and plural lines keep the same length.
  Write_String(m, count == 1 ? " bar    " : " bars   ");
}

void Write_Section_Fixed_Line(Model& m, std::string_view label, double value, std::string_view unit) {
  Write_String(m, Section_Label_Prefix(label) + Format_F(value, 10, 3, m.Report.comma) + " " +
                      Section_Trimmed(unit));
}

void Write_Section_Percent_Line(Model& m, std::string_view label, double value) {
  Write_String(m, Section_Label_Prefix(label) + Format_F(value, 12, 2, m.Report.comma) + " percent");
}

void Write_Section_Ratio_Line(Model& m, std::string_view label, double value) {
  Write_String(m, Section_Label_Prefix(label) + Format_F(value, 12, 2, m.Report.comma));
}

void Write_Section_Integer_Line(Model& m, std::string_view label, int value) {
  Write_String(m, Section_Label_Prefix(label) + Format_I(value, 12));
}

}  // namespace tarvo
