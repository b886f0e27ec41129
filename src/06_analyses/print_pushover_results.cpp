/*
 * Prints the push-over block of the report and, in step with it, the plot records of the same
 * steps. One column layout is chosen from the report width and the elastoplastic option and then
 * shared by the heading lines, the dashes and the step rows, so that they show the same columns.
 * Part walks a range of steps: Step_Row writes the report row and its plot record together, while
 * Part notes the first hinge points and the steps past buckling and writes them after the rows.
 * Nothing is solved here, so the step results must already be in the model.
 */
#include "06_analyses/print_pushover_results.h"

#include <algorithm>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "06_analyses/unsolved_trial_warning.h"
#include "06_analyses/write_pushover_plot_lines.h"
#include "06_analyses/write_column_line.h"
#include "06_analyses/write_real_unit_line.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// The texts are views of string literals, so the table owns no memory. The dashes are counted
// apart from the texts because the left columns are narrower than their ten-character headings.
struct Pushover_Column {
  bool left;  // the first 8 characters as they stand; else centred in 10
  std::string_view line1, line2, line3_us, line3_si;
  int dashes;
};

// Indexed directly by column id 1..10, with an empty entry 0 as filler. The order must match the
// cases of Step_Row, or values land under the wrong heading.
const Pushover_Column kColumns[11] = {
    {false, "", "", "", "", 0},
    {true, "Pushover  ", "  Point   ", " Number   ", " Number   ", 8},
    {false, " Pile-head", "  Fixity  ", " Condition", " Condition", 10},
    {false, " Pile-head", "Deflection", "  inches  ", "  meters  ", 10},
    {false, " Pile-head", "   Shear  ", "    lbs   ", "    kN    ", 10},
    {false, "Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)", 10},
    {false, " Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) ", 10},
    {false, " Depth to ", "Max Moment", "   feet   ", "  meters  ", 10},
    {false, " Depth to ", " Max Shear", "   feet   ", "  meters  ", 10},
    {true, "  Run     ", "  Msg     ", "          ", "          ", 7},
    {false, " Depth to ", " P. Hinge ", "   feet   ", "  meters  ", 10},
};

struct Pushover_Layout {
  int count = 0;
  int ids[10] = {};
  int gap = 1;
};

// The ids run from 1 without gaps, so a shorter table drops columns from the right: the narrow one
// ends with the maximum shear, and the two hinge columns need the wide report with elastoplastic
// curves. The count must not exceed the 10 entries of ids.
Pushover_Layout Layout(const Model& m) {
  Pushover_Layout layout;
  if (m.b_PrintNarrowReport) {
    layout.count = 6;
    layout.gap = 4;
  } else {
    layout.count = m.b_Elastoplastic_Curves ? 10 : 8;
  }
  for (int k = 0; k < layout.count; ++k) layout.ids[k] = k + 1;
  return layout;
}

template <class Cell>
void Layout_Line(Model& m, const Pushover_Layout& layout, Cell&& cell) {
  // The filter accepts each id because the span already ends at count, which keeps the unused zero
  // ids out.
  Write_Column_Line(m, std::span<const int>(layout.ids, static_cast<std::size_t>(layout.count)), layout.gap,
                    [](int) { return true; }, cell);
}

void Heading_Cell(Model& m, int id, std::string_view text) {
  if (kColumns[id].left) Sink_Put(m.Report, text.substr(0, 8));
  else Write_Centered_Cell10(m, text, 10);
}

// USCS lengths are held in inches, so a depth of 120 is shown as 10 feet; SI depths pass
// unchanged. The plot records bypass this and keep the stored value.
double Depth_Shown(const Model& m, double x) { return m.IUNITS == i_Units_USCS ? x / 12.0 : x; }

// The plot record has the same eight values in each layout, so the columns a narrow report leaves
// out are still in the plot file.
void Step_Row(Model& m, const Pushover_Layout& layout, int i) {
  Layout_Line(m, layout, [&](int id) {
    switch (id) {
      case 1: Sink_Put(m.Report, Format_I(i, 5) + "   "); break;
      case 2: Sink_Put(m.Report, m.PO_LoadType[i] == 5 ? "Fixed-head" : " Pin-head "); break;
      case 3: Write_Real_In_Width(m, m.PO_HeadDefl[i], 10); break;
      case 4: Write_Real_In_Width(m, m.PO_HeadShear[i], 10); break;
      case 5: Write_Real_In_Width(m, m.PO_MaxMoment[i], 10); break;
      case 6: Write_Real_In_Width(m, m.PO_MaxShear[i], 10); break;
      case 7: Write_Real_In_Width(m, Depth_Shown(m, m.PO_DepthMaxMoment[i]), 10); break;
      case 8: Write_Real_In_Width(m, Depth_Shown(m, m.PO_DepthMaxShear[i]), 10); break;
      case 9: {
        // Works on a copy, padded or cut to 7 characters to match the column's dashes; the stored
        // label stays whole.
        std::string label = m.PO_HingeLabel[i];
        label.resize(7, ' ');
        Sink_Put(m.Report, label);
        break;
      }
      case 10:
        // Without a hinge the cell is blank, since a printed 0 would read as a hinge at the pile
        // head.
        if (m.PO_HingeCode[i] > 0) Write_Real_In_Width(m, Depth_Shown(m, m.PO_HingeDepth[i]), 10);
        else Write_Blanks(m, 10);
        break;
      default: break;
    }
  });
  std::string values;
  Append_Plot_I5(values, i);
  Append_Plot_I5(values, m.PO_LoadType[i]);
  Append_Plot_ES(values, m.PO_HeadDefl[i]);
  Append_Plot_ES(values, m.PO_HeadShear[i]);
  Append_Plot_ES(values, m.PO_MaxMoment[i]);
  Append_Plot_ES(values, m.PO_MaxShear[i]);
  Append_Plot_ES(values, m.PO_DepthMaxMoment[i]);
  Append_Plot_ES(values, m.PO_DepthMaxShear[i]);
  Write_Plot_Record(m, values,
                    m.IUNITS == i_Units_USCS
                        ? "Line 17: point#, BC#, Top Y(in), Top V(lbs), Max Moment(in-lbs), Max Shear(lbs), "
                          "X Mmax(in), X Vmax(in)"
                        : "Line 17: point#, BC#, Top Y(m), Top V(kN), Max Moment(kN-m), Max Shear(kN), "
                          "X Mmax(m), X Vmax(m)");
}

// Steps keep their index in the arrays as point number, so a second part does not restart at 1. An
// empty range (last below first) writes nothing.
void Part(Model& m, const Pushover_Layout& layout, int first, int last) {
  int yield = 0, second = 0;
  std::vector<int> past_buckling;
  for (int i = first; i <= last && i <= kMaxTrialRows; ++i) {
    Step_Row(m, layout, i);
    // 0 means not found yet, which works because steps count from 1. With hinge codes 0, 1, 1, 2
    // for steps 1 to 4, yield ends as 2 and second as 4.
    if (yield == 0 && m.PO_HingeCode[i] == 1) yield = i;
    if (second == 0 && m.PO_HingeCode[i] == 2) second = i;
    if (m.b_PO_PastBuckling[i]) past_buckling.push_back(i);
  }
  if (!past_buckling.empty()) {
    // Both channels can name the same numbers because the report rows show the step index itself.
    // The warning is counted once per part, not once per channel or step.
    for (const Channel channel : {kReport, kMessages})
      Write_Past_Buckling_Rows_Warning(m, channel, "Pushover point", "", past_buckling, m.Pushover_AxialThrust, "");
    Add_Warning(m, -417);
  }
  if (yield > 0) {
    std::string values;
    Append_Plot_I5(values, yield);
    Write_Plot_Record(m, values, "Line 17a: yieldpoint#");
  }
  if (second > 0) {
    std::string values;
    Append_Plot_I5(values, second);
    Write_Plot_Record(m, values, "Line 17a: yieldsecondpoint#");
  }
}

// The smallest and largest deflection the steps impose: the generated range, or
// the extremes of the user's list, which leaves the range fields unset.
std::pair<double, double> Step_Deflection_Range(const Model& m) {
  if (m.i_Pushover_Spacing == i_Spacing_Arithmetic || m.i_Pushover_Spacing == i_Spacing_Logarithmic)
    return {m.Pushover_YMin, m.Pushover_YMax};
  // The list is used from index 1, hence the begin() + 1 below. Clamping the count keeps the
  // search within the analysis point limit.
  const int N = std::clamp(m.Num_Pushover_Points, 0, kMaxAnalysisPoints);
  // An empty list has no extremes to dereference, so the range fields are returned instead.
  if (N == 0) return {m.Pushover_YMin, m.Pushover_YMax};
  const auto first = m.Pushover_YList.begin() + 1;
  const auto [low, high] = std::minmax_element(first, first + N);
  return {*low, *high};
}

}  // namespace

void Print_Pushover_Results(Model& m) {
  if (!m.b_ComputePushover) return;
  const bool us = m.IUNITS == i_Units_USCS;
  Print_Centered_Heading(m, "Results of Push-over Analysis");
  Write_String(m, "Computation Methods Used for Push-over Analyses:");
  switch (m.i_Pushover_Fixity) {
    case 0: Write_String(m, " - Computations use pinned-head conditions"); break;
    case 1: Write_String(m, " - Computations use fixed-head conditions"); break;
    case 2: Write_String(m, " - Computations use both pinned-head and fixed-head conditions"); break;
    default: break;
  }
  switch (m.i_Pushover_Spacing) {
    case 0: Write_String(m, " - Computations use a logarithmic distribution of pile-head deflections"); break;
    case 1: Write_String(m, " - Computations use an arithmetic distribution of pile-head deflections"); break;
    case 2: Write_String(m, " - Computations use user-defined pile-head deflections"); break;
    default: break;
  }
  if (m.i_Pushover_Spacing >= 0 && m.i_Pushover_Spacing <= 2) Write_String(m, "");
  Write_String(m, Label_Equals("Number of push-over steps") + Format_I(m.Num_Pushover_Points, 12));
  const auto [smallest, largest] = Step_Deflection_Range(m);
  Write_Label_Real_Unit_Line(m, "Minimum pushover deflection", smallest, m.UnitLabelLength);
  Write_Label_Real_Unit_Line(m, "Maximum pushover deflection", largest, m.UnitLabelLength);
  Write_Label_Real_Unit_Line(m, "Axial thrust force for pushover analysis", m.Pushover_AxialThrust, m.UnitLabelForce);
  Write_String(m, "");
  Write_String(m, "");

  const Pushover_Layout layout = Layout(m);
  Layout_Line(m, layout, [&](int id) { Heading_Cell(m, id, kColumns[id].line1); });
  Layout_Line(m, layout, [&](int id) { Heading_Cell(m, id, kColumns[id].line2); });
  Layout_Line(m, layout, [&](int id) { Heading_Cell(m, id, us ? kColumns[id].line3_us : kColumns[id].line3_si); });
  Layout_Line(m, layout, [&](int id) { Sink_Put(m.Report, std::string(static_cast<std::size_t>(kColumns[id].dashes), '-')); });

  Write_Pushover_Step_Counts_Plot_Line(m, "16");
  // Pinned and fixed steps together make one table, so the analysis is counted once, and not at
  // all without a row.
  if (m.Num_Pinned_Steps + m.Num_Fixed_Steps > 0) ++m.Num_Special_Analyses_Reported;

  switch (m.i_Pushover_Fixity) {
    case 0: Part(m, layout, 1, m.Num_Pinned_Steps); break;
    case 1: Part(m, layout, 1, m.Num_Fixed_Steps); break;
    case 2:
      Part(m, layout, 1, m.Num_Pinned_Steps);
      // The fixed-head steps are stored straight after the pinned ones: with 10 pinned and 8 fixed
      // steps this part covers 11 to 18.
      Part(m, layout, m.Num_Pinned_Steps + 1, m.Num_Pinned_Steps + m.Num_Fixed_Steps);
      break;
    default: break;
  }
}

}  // namespace tarvo
