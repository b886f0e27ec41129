/*
 * Draws p-y curves at chosen depths by lending the pile's node table to them: output depth k takes
 * the place of node k, so the layer criteria, which work on nodes, run unchanged on depths. The
 * depths are checked and stored first, then mapped to layers, then each layer's criterion draws
 * the curves of the depths it holds. XNode, XVertical and the layer maps are shared with the pile
 * solution, which is why Restore_Node_Table puts the pile's own values back at the end.
 */
#include "06_analyses/compute_py_curves_at_output_depths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "07_solver/assign_nodes_to_layers.h"
#include "07_solver/assign_nodes_to_sections.h"
#include "07_solver/assign_py_output_depths_to_layers.h"
#include "07_solver/compute_py_curves_at_nodes.h"
#include "08_soil/soil_type_code.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kLevelGround = 1.0e-14;
// Bounds the rebuilt table: at this limit NumNodes is kMaxNodeArray - 4, still inside the node
// arrays.
constexpr int kMaxIncrements = kMaxNodeArray - 5;

// Codes that count two curves per depth on sloping ground. A code in neither this list nor the
// next adds nothing to the count.
bool Two_Curve_Code(std::string_view code) {
  return code == "SoftClay" || code == "SoftClyJ" || code == "StfClyBW" || code == "StfClyAW" ||
         code == "StfClyAK" || code == "Sand" || code == "API Sand" || code == "Cem Silt";
}

bool One_Curve_Code(std::string_view code) {
  return code == "Liq Sand" || code == "HyLiqSnd" || code == "WeakRock" || code == "Vuggy LS" ||
         code == "User p-y" || code == "KS Loess" || code == "Piedmont" || code == "Elast SG" ||
         code == "MassRock";
}

// Recomputes equally spaced nodes from the pile length and increment count. With a count out of
// range it changes nothing, which also keeps the division from meeting zero.
void Restore_Node_Table(Model& m) {
  const int n = m.Num_Pile_Increments;
  if (n < 1 || n > kMaxIncrements) return;
  m.NumNodes = n + 1;
  m.HInc = m.PileLength / n;
  const double c = std::cos(m.BatterAngle);
  for (int i = 1; i <= m.NumNodes; ++i) {
    m.XNode[i] = (i - 1) * m.HInc;
    m.XVertical[i] = m.XNode[i] * c;
  }
  // The last node is set to the exact length, since n * HInc can miss it by rounding.
  m.XNode[m.NumNodes] = m.PileLength;
  m.XVertical[m.NumNodes] = m.PileLength * c;
  Assign_Nodes_To_Layers(m, m.NumNodes);
  Assign_Nodes_To_Sections(m, m.NumNodes);
}

// Sets no error code, so the caller has to end the pass itself.
void Report_Depth_Above_Ground(Model& m, int k, double d) {
  const std::string length = Trimmed_Text(m.UnitLabelLength);
  const bool comma = m.Report.comma;
  Write_Records(m, kBoth,
                {"**** Input Data Error No. 23 (This error is non-fatal) ****", "",
                 "p-y curves cannot be generated at depth number " + Format_I0(k),
                 "The specified depth for the generated p-y curve is " + Format_F0(d, 3, comma) + " " +
                     length,
                 "This depth is above the ground surface for this soil profile.", "",
                 "The elevation of the ground surface is " + Format_F0(m.HeadAboveGround, 3, comma) +
                     " " + length + " below the top of the pile.",
                 ""});
  std::string values;
  Append_Plot_ES(values, d);
  Append_Plot_I5(values, 0);
  Write_Plot_Record(m, values, "Line 7:  p-y curve depth, no. p-y points");
}

// Mode 2: the largest deflection of the analysed cases at depth d, between the
// nodes of the interval that holds it (the upper one when d is a node's depth).
double Largest_Deflection_At(const Model& m, double d, double h) {
  // Interval j runs from j * h to (j + 1) * h and lies between nodes j + 1 and j + 2, as nodes
  // count from 1. With h = 2 and d = 5, j is 2 and the result is midway between nodes 3 and 4. A
  // depth outside all intervals gives 0.
  for (int j = 0; j <= m.NumNodes - 2; ++j) {
    if (j * h <= d && d <= (j + 1) * h) {
      const double y1 = m.MaxAbsYAtNode[j + 1], y2 = m.MaxAbsYAtNode[j + 2];
      return y1 + (y2 - y1) / h * (d - j * h);
    }
  }
  return 0.0;
}

// Level ground has one curve per depth whatever the soil. On a slope, sand holding three depths
// and weak rock holding two give 2 * 3 + 1 * 2 = 8. The layer maps must already refer to output
// depths.
int Curve_Count(const Model& m, int depths) {
  if (m.i_PYCurveDirections != 2) return depths;
  int count = 0;
  const int layers = std::min(m.i_Number_of_Layers, kMaxSoilLayers);
  for (int i = 1; i <= layers; ++i) {
    const int first = m.i_TopNodeInLayer[i], last = m.i_BottomNodeInLayer[i];
    if (first == 0 || last < first) continue;
    const std::string_view code = Layer_Code8(m, i);
    const int per_depth = Two_Curve_Code(code) ? 2 : One_Curve_Code(code) ? 1 : 0;
    count += per_depth * (last - first + 1);
  }
  return count;
}

}  // namespace

void Compute_PY_Curves_At_Output_Depths(Model& m, int mode) {
  if (m.i_Error_Code > 0) return;
  m.i_PYDirection = 0;
  m.i_PYCurveDirections = std::fabs(m.EffectiveSlopeAngle) > kLevelGround ? 2 : 1;
  if (mode == 0 || mode == 2) {
    Write_Records(m, kMessages, {"", "Computing p-y curves for output at user-specified depths."});
    Print_Centered_Heading(m, "p-y Curves Reported for Specified Depths");
  }
  const int n = std::clamp(m.Num_PY_Output_Depths, 0, kMaxPYOutputDepths);
  const double c = std::cos(m.BatterAngle);
  for (int k = 1; k <= n; ++k) {
    const double d = m.XOutputDepth[k];
    // A depth exactly at the ground surface is accepted. The first one above it ends the pass, and
    // the table is restored because earlier depths have already overwritten the first nodes.
    if (m.HeadAboveGround > d) {
      Report_Depth_Above_Ground(m, k, d);
      Restore_Node_Table(m);
      return;
    }
    m.XVertical[k] = d;
    // Output depths are vertical, while XNode runs along the battered pile: with a cosine of 0.8,
    // a depth of 4 lies 5 along the pile.
    m.XNode[k] = d / c;
    m.XPYOutDepth[k] = d;
  }
  if (mode == 1) return;
  if (mode == 2) {
    const double h = m.Num_Pile_Increments > 0 ? m.PileLength / m.Num_Pile_Increments : 0.0;
    for (int k = 1; k <= n; ++k) m.YPYOutDepth[k] = h > 0.0 ? Largest_Deflection_At(m, m.XPYOutDepth[k], h) : 0.0;
    m.HInc = h;
  }
  // From here until the restore, the top and bottom nodes of a layer are output depth numbers.
  Assign_PY_Output_Depths_To_Layers(m, n);

  std::string values;
  Append_Plot_I5(values, Curve_Count(m, n));
  Write_Plot_Record(m, values, "Line 6 : number of output p-y curves");

  const int layers = std::min(m.i_Number_of_Layers, kMaxSoilLayers);
  for (int i = 1; i <= layers; ++i) {
    m.Num_Rock_Layers_Above = m.b_SkipLayeringCorrection[i] ? 1 : 0;
    const int first = m.i_TopNodeInLayer[i], last = m.i_BottomNodeInLayer[i];
    if (first == 0 || last < first) continue;
    m.CurFirstNode = first;
    m.CurLastNode = last;
    // Reset for each layer, so that no criterion starts from the direction the previous one ended
    // with.
    m.i_PYDirection = 0;
    Call_PY_Criterion(m, i, PY_Criterion_Table());
    if (m.i_Error_Code > 0) return;
    Write_Records(m, kReport, {"", "", ""});
  }
  Restore_Node_Table(m);
}

}  // namespace tarvo
