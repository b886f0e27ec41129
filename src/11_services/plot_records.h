#pragma once
// Plot output file records: values from column 1 (integers I5, reals ES15.7,
// always with a decimal point) and the record's label from column 120.
#include <string>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// Writes one record: `values` padded with blanks to column 119, then `label`.
void Write_Plot_Record(Model& m, std::string_view values, std::string_view label);
// Writes one record whose label follows the values directly ("Line 15").
void Write_Plot_Record_Inline(Model& m, std::string_view values, std::string_view label);
// Appends one value field of a record.
void Append_Plot_I5(std::string& values, long long n);
void Append_Plot_ES(std::string& values, double x);

// The driver's own records.
void Write_Plot_Line1(Model& m);
void Write_Plot_Line2(Model& m);
void Write_Plot_Empty_Line6(Model& m);
void Write_Plot_Empty_Line11(Model& m, int load_case);
void Write_Plot_Empty_Line16(Model& m);
void Write_Plot_Empty_Line18(Model& m);

}  // namespace tarvo
