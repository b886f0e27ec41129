/*
 * Formats pushover results as plot records, building each one in a string field by field and
 * passing it with a descriptive label to Write_Plot_Record. The step counts come straight from the
 * model, whereas the nodal values are recomputed from the current solution just before they are
 * written.
 */
#include "06_analyses/write_pushover_plot_lines.h"

#include <cmath>
#include <string>

#include "07_solver/compute_node_response.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"

namespace tarvo {

namespace {

constexpr double kPlotZero = 1.0e-20;

// The comparison is strict, so 1e-20 itself is kept, while -3e-25 becomes 0.0.
double Shown(double x) { return std::fabs(x) < kPlotZero ? 0.0 : x; }

}  // namespace

void Write_Pushover_Step_Counts_Plot_Line(Model& m, std::string_view line) {
  std::string values;
  Append_Plot_I5(values, m.Num_Pinned_Steps);
  Append_Plot_I5(values, m.Num_Fixed_Steps);
  Append_Plot_I5(values, m.i_Pushover_Fixity);
  Write_Plot_Record(m, values,
                    "Line " + std::string(line) +
                        ": # pinned-head pushover steps computed, # fixed-head pushover steps computed, "
                        "pushover BC type");
}

void Write_Pushover_Nodal_Plot_Lines(Model& m, int i) {
  std::string values;
  Append_Plot_I5(values, i);
  Append_Plot_I5(values, 1);
  Write_Plot_Record(m, values, "Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed");
  const std::string_view tail =
      m.IUNITS == i_Units_USCS
          ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
          : ") : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
  for (int n = 1; n <= m.NumNodes; ++n) {
    // Ascending order from node 1 is required, because the shear at a node uses the moment stored
    // for the node before. The slope, moment and shear fields hold one node at a time, so this
    // call must precede the appends.
    Compute_Node_Response(m, n);
    // The reaction opposes the pile's deflection relative to the moving soil: modulus 100,
    // deflection 0.5 and soil movement 0.2 give p = -30.
    const double p = -m.EsNode[n] * (m.YNode[n] - m.SoilMoveNode[n]);
    values.clear();
    Append_Plot_ES(values, m.XNode[n]);
    Append_Plot_ES(values, Shown(m.YNode[n]));
    Append_Plot_ES(values, Shown(m.SlopeAtNode));
    Append_Plot_ES(values, Shown(m.MomentAtNode));
    Append_Plot_ES(values, Shown(m.ShearAtNode));
    Append_Plot_ES(values, Shown(p));
    Append_Plot_ES(values, m.EINode[n]);
    Append_I(values, m.b_PlasticHingeAtNode[n] ? 1 : 0, 3);
    std::string label = "Line 10po(";
    Append_I(label, n, 3);
    label += tail;
    Write_Plot_Record(m, values, label);
  }
}

}  // namespace tarvo
