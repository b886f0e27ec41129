#pragma once
// Report lines of the soil criteria: the label-value line ("= " at column 56,
// the value, one blank, the unit) and the unit conversions of printed depths
// and widths.
#include <string>
#include <string_view>

#include "engine/fortran_fields.h"  // Format_F0
#include "engine/report_writers.h"  // Write_Label_Text
#include "model/model.h"

namespace tarvo {

// label, padded to column 55, "= ", x as Fw.d, then one blank and `unit` when
// `unit` is not empty. One complete report line.
void Write_Label_Value(Model& m, std::string_view label, double x, int w, int d,
                       std::string_view unit = {});
// The same with x as ESw.d.
void Write_Label_Value_ES(Model& m, std::string_view label, double x, int w, int d,
                          std::string_view unit = {});
// label, "= ", n as Iw.
void Write_Label_Int(Model& m, std::string_view label, int n, int w);

// A depth as printed: feet in US customary runs (value / 12), meters in SI runs.
double Report_Depth(const Model& m, double x);
// A pile width as most criteria print it: inches, or millimeters in SI runs.
double Report_Width_Small(const Model& m, double b);

}  // namespace tarvo
