#pragma once
// Label-value lines of the section report blocks: the label from column 1,
// "= " at column 56, the value and, when given, one blank and the unit label
// without its trailing blanks.
#include <string>
#include <string_view>

#include "model/model.h"
#include "soil/soil_report_lines.h"  // Format_F0

namespace tarvo {

// The label padded to column 55 followed by "= ".
std::string Label_Prefix(std::string_view label);
// The value as Fw.d.
void Write_Label_F(Model& m, std::string_view label, double value, int w, int d,
                   std::string_view unit = {});
// The value by Write_Real_In_Width in width w.
void Write_Label_Real(Model& m, std::string_view label, double value, int w,
                      std::string_view unit = {});
// The text without trailing blanks.
std::string Trimmed(std::string_view text);

}  // namespace tarvo
