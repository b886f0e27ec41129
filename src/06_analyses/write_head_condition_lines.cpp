#include "06_analyses/write_head_condition_lines.h"

#include "11_services/report_writers.h"

namespace tarvo {

std::string Head_Value_Line(const Head_Value& value) {
  std::string line(value.label);
  line += value.field;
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
