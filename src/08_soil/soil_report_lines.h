#pragma once
// Report lines of the soil criteria: the label-value line ("= " at column 56,
// the value, one blank, the unit) and the unit conversions of printed depths
// and widths.
#include <string>
#include <string_view>

#include "11_services/fortran_fields.h"  // Format_F0
#include "11_services/report_writers.h"  // Write_Label_Text
#include "12_model/model.h"

namespace tarvo {

// label, padded to column 55, "= ", x as Fw.d (as Format_F_Or_Real_In_Width
// writes it when it does not fit), then one blank and `unit` when `unit` is not
// empty. One complete report line.
void Write_Label_Value(Model& m, std::string_view label, double x, int w, int d,
                       std::string_view unit = {});
// The same with x as ESw.d.
void Write_Label_Value_ES(Model& m, std::string_view label, double x, int w, int d,
                          std::string_view unit = {});
// label, "= ", n as Iw.
void Write_Label_Int(Model& m, std::string_view label, int n, int w);

// The start of a printed p-y curve's block: two empty lines, the title, an
// empty line and "Soil Layer Number" as I`layer_width`.
void Write_PY_Block_Start(Model& m, std::string_view title, int layer, int layer_width);
// The depth lines of a printed p-y curve's block: the top of the layer below
// the pile head, the curve below the pile head (x_v) and below the ground
// surface (x0), F12.3 in the report's depth unit.
void Write_PY_Depth_Lines(Model& m, int layer, double x_v, double x0);
// The "p-multiplier" and "y-multiplier" lines, F12.d.
void Write_PY_Multiplier_Lines(Model& m, double pm, double ym, int d);

// A depth as printed: feet in US customary runs (value / 12), meters in SI runs.
double Report_Depth(const Model& m, double x);
// A pile width as most criteria print it: inches, or millimeters in SI runs.
double Report_Width_Small(const Model& m, double b);

}  // namespace tarvo
