/*
 * Builds the label-value lines of the soil report and sends each one to Write_String as a complete
 * line. The label writers format one value each, and the block writers call them in a fixed order
 * for the heading, depths and multipliers of a printed curve. Depths go through Report_Depth
 * before they are formatted, so callers pass them in the model's own length unit.
 */
#include "08_soil/soil_report_lines.h"

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Changes the caller's line in place. Without a unit no blank is added, so the line ends at the
// value.
void Finish(Model& m, std::string& line, std::string_view unit) {
  if (!unit.empty()) {
    line += ' ';
    line.append(unit);
  }
  Write_String(m, line);
}

}  // namespace

void Write_Label_Value(Model& m, std::string_view label, double x, int w, int d,
                       std::string_view unit) {
  std::string line = Label_Equals(label) + Format_F_Or_Real_In_Width(x, w, d, m.Report.comma);
  Finish(m, line, unit);
}

void Write_Label_Value_ES(Model& m, std::string_view label, double x, int w, int d,
                          std::string_view unit) {
  std::string line = Label_Equals(label);
  Append_ES(line, x, w, d, m.Report.comma);
  Finish(m, line, unit);
}

// Bypasses Finish because an integer line carries no unit.
void Write_Label_Int(Model& m, std::string_view label, int n, int w) {
  std::string line = Label_Equals(label);
  Append_I(line, n, w);
  Write_String(m, line);
}

void Write_PY_Block_Start(Model& m, std::string_view title, int layer, int layer_width) {
  Write_String(m, "");
  Write_String(m, "");
  Write_String(m, title);
  Write_String(m, "");
  Write_Label_Int(m, "Soil Layer Number", layer, layer_width);
}

// Pass x_v, x0 and the layer top unconverted: a depth of 120 inches prints as 10.000, and one
// converted beforehand would be divided by 12 twice.
void Write_PY_Depth_Lines(Model& m, int layer, double x_v, double x0) {
  const std::string& depth = m.UnitLabelDepth;
  Write_Label_Value(m, "Depth of top of Layer " + Format_I0(layer) + " below pile head",
                    Report_Depth(m, m.XLayerTop[layer]), 12, 3, depth);
  Write_Label_Value(m, "Depth of p-y curve below pile head", Report_Depth(m, x_v), 12, 3, depth);
  Write_Label_Value(m, "Depth of p-y curve below ground surface", Report_Depth(m, x0), 12, 3,
                    depth);
}

// Both values are dimensionless, so the unit argument is left at its empty default.
void Write_PY_Multiplier_Lines(Model& m, double pm, double ym, int d) {
  Write_Label_Value(m, "p-multiplier", pm, 12, d);
  Write_Label_Value(m, "y-multiplier", ym, 12, d);
}

double Report_Depth(const Model& m, double x) { return m.IUNITS == i_Units_SI ? x : x / 12.0; }

// A width of 0.6 m prints as 600; US customary widths stay in inches, unlike depths.
double Report_Width_Small(const Model& m, double b) {
  return m.IUNITS == i_Units_SI ? b * 1000.0 : b;
}

}  // namespace tarvo
