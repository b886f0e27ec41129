#pragma once
// Lines of the section dimensions-and-properties blocks: the label from column
// 1, "= " from column 56, then the value in the block's form.
#include <string>
#include <string_view>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "12_model/model.h"

namespace tarvo {

// An empty line, the heading (none when empty), `dashes` hyphens, an empty line.
void Write_Section_Heading(Model& m, std::string_view heading, int dashes);
// The value by Write_Real_In_Width in `width`, then one blank and the unit
// without trailing blanks.
void Write_Section_Value_Line(Model& m, std::string_view label, double value, std::string_view unit,
                              int width = 12);
// The same value with the unit written right after it, without a blank.
void Write_Section_Value_Unit_Attached(Model& m, std::string_view label, double value,
                                       std::string_view unit);
// The section length in feet (US customary, inches / 12) or meters.
void Write_Section_Length_Line(Model& m, double length, int width);
// The count as I12, then " bar" for exactly one and " bars" otherwise.
void Write_Section_Count_Line(Model& m, std::string_view label, int count);
// The value as F10.3 (Format_F_Or_Real_In_Width), one blank and the unit without
// trailing blanks.
void Write_Section_Fixed_Line(Model& m, std::string_view label, double value, std::string_view unit);
// The value as F12.2 (Format_F_Or_Real_In_Width) and " percent".
void Write_Section_Percent_Line(Model& m, std::string_view label, double value);
// The value as F12.2 (Format_F_Or_Real_In_Width) alone.
void Write_Section_Ratio_Line(Model& m, std::string_view label, double value);
// The integer as I12 alone.
void Write_Section_Integer_Line(Model& m, std::string_view label, int value);

}  // namespace tarvo
