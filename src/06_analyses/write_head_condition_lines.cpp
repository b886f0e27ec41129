/*
 * Prepares the pile-head condition as text and writes it to the report. Head_Condition_Of_Type
 * picks the labels, number formats and units for a loading type, and Write_Head_Condition_Lines
 * prints the two resulting values under a title given by the caller.
 */
#include "06_analyses/write_head_condition_lines.h"

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

// Returns false for a type outside 1 to 5 and leaves `condition` as it was, so the result must be
// checked before it is used.
bool Head_Condition_Of_Type(const Model& m, int type, double value1, double value2, Head_Condition& condition) {
  const bool comma = m.Report.comma;
  const std::string force = Trimmed_Text(m.UnitLabelForce);
  const std::string length = Trimmed_Text(m.UnitLabelLength);
  const std::string moment = length + "-" + force;
  // Both readings of each value are formatted before the type is known to need them; type 4, for
  // instance, takes value1 as a deflection and value2 as a moment.
  const Head_Value shear = {"Shear      = ", Format_F_Or_Real_In_Width(value1, 15, 0, comma), force};
  const Head_Value deflection = {"Deflection = ", Format_F_Or_Real_In_Width(value1, 15, 5, comma), length};
  const Head_Value moment_value = {"Moment     = ", Format_F_Or_Real_In_Width(value2, 15, 0, comma), moment};
  const Head_Value slope = {"Slope      = ", Format_F_Or_Real_In_Width(value2, 15, 5, comma), ""};
  switch (type) {
    case 1: condition = {"Boundary Condition Type 1, Shear and Moment", shear, moment_value}; return true;
    case 2: condition = {"Boundary Condition Type 2, Shear and Slope", shear, slope}; return true;
    case 3:
      condition = {"Boundary Condition Type 3, Shear and Rotational Restraint", shear,
                   {"Rot. Rest. = ", Format_ES(value2, 15, 7, comma), moment + "/Radian"}};
      return true;
    case 4: condition = {"Boundary Condition Type 4, Deflection and Moment", deflection, moment_value}; return true;
    case 5: condition = {"Boundary Condition Type 5, Deflection and Slope", deflection, slope}; return true;
    default: return false;
  }
}

std::string Head_Value_Line(const Head_Value& value) {
  std::string line(value.label);
  line += value.field;
  // A slope has no unit, and its line then ends without a trailing blank.
  if (!value.unit.empty()) {
    line += ' ';
    line += value.unit;
  }
  return line;
}

void Write_Head_Condition_Lines(Model& m, std::string_view title, const Head_Value& first,
                                const Head_Value& second) {
  Write_String(m, title);
  Write_String(m, "");
  Write_String(m, Head_Value_Line(first));
  Write_String(m, Head_Value_Line(second));
}

}  // namespace tarvo
