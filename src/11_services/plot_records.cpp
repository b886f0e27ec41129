#include "11_services/plot_records.h"

#include <string>

#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {
constexpr std::size_t kLabelColumn = 120;
}  // namespace

// A record without a label is its values alone. Values that reach past column
// 119 are kept whole and the label follows them.
void Write_Plot_Record(Model& m, std::string_view values, std::string_view label) {
  std::string record(values);
  if (!label.empty()) {
    // Columns count from 1, so 119 characters must stand before the label: three I5 fields take 15
    // and get 104 blanks.
    if (record.size() < kLabelColumn - 1) record.append(kLabelColumn - 1 - record.size(), ' ');
    record.append(label);
  }
  Sink_Write_Line(m.Plot, record);
}

void Write_Plot_Record_Inline(Model& m, std::string_view values, std::string_view label) {
  std::string record(values);
  // No padding here, so a blank wanted between values and label must already be in one of them.
  record.append(label);
  Sink_Write_Line(m.Plot, record);
}

void Append_Plot_I5(std::string& values, long long n) { Append_I(values, n, 5); }

// The plot file always uses the decimal point, whatever the report's mode.
void Append_Plot_ES(std::string& values, double x) { Append_ES(values, x, 15, 7, false); }

void Write_Plot_Line1(Model& m) {
  std::string values;
  Append_Plot_I5(values, m.i_Analysis_Type);
  Append_Plot_I5(values, m.IUNITS);
  Append_Plot_I5(values, m.ib_ComputeKmatrix_1T0F);
  Write_Plot_Record(m, values, "");
}

void Write_Plot_Line2(Model& m) {
  std::string values;
  Append_Plot_I5(values, m.Num_Pile_Sections);
  Write_Plot_Record(m, values, "Line 2 : Total number of sections");
}

void Write_Plot_Empty_Line6(Model& m) {
  Write_Plot_Record(m, "    0", "Line 6 : number of output p-y curves");
}

void Write_Plot_Empty_Line11(Model& m, int load_case) {
  std::string label = m.b_UseLRFD
                          ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                          : "Line 11: Num. points on Ytop vs. Length curve for load case ";
  // The number is joined straight to the label, whose last character must therefore stay a blank.
  Append_I0(label, load_case);
  Write_Plot_Record(m, "    0", label);
}

void Write_Plot_Empty_Line16(Model& m) {
  std::string values;
  Append_Plot_I5(values, 0);
  Append_Plot_I5(values, 0);
  Append_Plot_I5(values, 0);
  Write_Plot_Record(m, values, "Line 16: Number pushover steps computed, pushover BC type");
}

void Write_Plot_Empty_Line18(Model& m) {
  // The fields take 5 + 15 + 15 = 35 columns, well short of the label.
  std::string values;
  Append_Plot_I5(values, 0);
  Append_Plot_ES(values, 0.0);
  Append_Plot_ES(values, 0.0);
  Write_Plot_Record(m, values, "Line 18: Number of buckling points computed, Vtop, Mtop");
}

}  // namespace tarvo
