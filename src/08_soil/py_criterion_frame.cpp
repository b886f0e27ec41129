/*
 * Supplies the parts of the p-y entry loop that do not depend on the criterion. For an analysis
 * node the path runs from the multipliers and the values kept for the node to its curve, and then
 * to the secant modulus and the soil movement load. For an output depth the node memos are
 * bypassed, and the grid is stretched and written as report and plot lines. Errors travel through
 * m.i_Error_Code, so a step that returns false must end the call.
 */
#include "08_soil/py_criterion_frame.h"

#include <cmath>
#include <string>

#include "08_soil/py_multipliers.h"
#include "08_soil/soil_report_lines.h"
#include "09_pile/compute_pile_properties_at_depth_x.h"
#include "09_pile/fn_distributed_load_at_node.h"
#include "09_pile/pile_properties_at_node.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"

namespace tarvo {

namespace {
constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;
}  // namespace

void Search_PY_Width(Model& m, const PY_Entry& e) { Compute_Pile_Properties_at_Depth_X(m, e.x_p); }

bool PY_Multipliers(Model& m, PY_Entry& e) {
  e.pm = fn_pMult_at_Depth_X(m, e.x_v);
  e.ym = fn_yMult_at_Depth_X(m, e.x_v);
  return m.i_Error_Code == 0;
}

// A memo counts only if the stamp, layer, rock-layer count and both depths match exactly, because
// the kept equivalent depth depends on them. Stamp 0 turns the memos off. The pointer leads into
// the model, so a later Keep_PY_Node_Values for the same node changes what it shows.
const PY_Node_Values* Recall_PY_Node_Values(const Model& m, const PY_Entry& e) {
  if (e.print || e.n < 1 || e.n > kMaxNodeArray || m.Node_Props_Stamp == 0) return nullptr;
  const auto& memo = m.PY_Node_Memos[e.n];
  if (memo.stamp != m.Node_Props_Stamp || memo.layer != e.layer ||
      memo.rock_layers_above != m.Num_Rock_Layers_Above || memo.x_p != e.x_p || memo.x_v != e.x_v)
    return nullptr;
  return &memo.values;
}

// Uses the same gate as Recall_PY_Node_Values, so print mode, where n is an output-depth index,
// cannot overwrite a node's memo.
void Keep_PY_Node_Values(Model& m, const PY_Entry& e, const PY_Node_Values& values) {
  if (e.print || e.n < 1 || e.n > kMaxNodeArray || m.Node_Props_Stamp == 0) return;
  auto& memo = m.PY_Node_Memos[e.n];
  memo.stamp = m.Node_Props_Stamp;
  memo.layer = e.layer;
  memo.rock_layers_above = m.Num_Rock_Layers_Above;
  memo.x_p = e.x_p;
  memo.x_v = e.x_v;
  memo.values = values;
}

double PY_Equivalent_Depth(const Model& m, int layer, double x_v, double tolerance) {
  double x = x_v - m.HeadAboveGround;
  if (layer <= 1 || layer > kMaxSoilLayers) return x;
  // Shifts the depth by the difference between the layer's equivalent and actual top: x_v = 12, an
  // equivalent top of 7 and an actual top of 10 give 9.
  if (m.Num_Rock_Layers_Above == 0) x = x_v + m.XEqTopBelowGround[layer] - m.XLayerTop[layer];
  // Comes last because it overrides the equivalent depth as well as the plain one.
  if (m.XLayerBottom[1] < -tolerance || m.XLayerBottom[2] < -tolerance) x = x_v - m.XLayerTop[1];
  return x;
}

Clay_Slope_Factors Clay_Sloping_Ground_Factors(double theta, double Ys, Clay_Slope_Rule rule,
                                               double root_half) {
  // A run has one slope angle, and the factors are asked for at every node of
  // every pass: the tangent and cosines of the last angle are kept.
  struct Last_Angle {
    double theta = 0.0, root_half = 0.0, A = 0.0, B = 0.0;
    bool set = false;
  };
  thread_local Last_Angle last;
  if (!last.set || last.theta != theta || last.root_half != root_half ||
      std::isnan(theta) || std::isnan(root_half)) {
    // The factors use the size of the angle; its sign only decides which direction gets which. For
    // tan(t) = 0.25, A is 0.8 and B about 1.333, so an upward theta gives P = 0.8 and N = 1.333,
    // and a negative one swaps them. At zero both are 1, within the rounding of root_half.
    const double t = std::fabs(theta);
    last.A = 1.0 / (1.0 + std::tan(t));
    last.B = std::cos(t) * root_half / std::cos(t + 0.7853981633974483);
    last.theta = theta;
    last.root_half = root_half;
    last.set = true;
  }
  const double A = last.A;
  const double B = last.B;
  Clay_Slope_Factors f;
  f.P = theta > 1e-20 ? A : B;
  f.N = theta > 1e-20 ? B : A;
  // A deflection within 1e-20 of zero has no direction: the soft clay rule leaves it unfactored,
  // the stiff clay rule takes N.
  if (Ys > 1e-20) {
    f.F = f.P;
  } else if (rule == Clay_Slope_Rule::kStiffClay || Ys < -1e-20) {
    f.F = f.N;
  } else {
    f.F = 1.0;
  }
  return f;
}

void Write_PY_Slope_Angle_Lines(Model& m) {
  Write_Label_Value(m, "Ground slope angle", m.GroundSlopeAngle * kDegreesPerRadian, 12, 3,
                    "degrees");
  Write_Label_Value(m, "Pile batter angle", m.BatterAngle * kDegreesPerRadian, 12, 3, "degrees");
  Write_Label_Value(m, "Effective slope angle", m.EffectiveSlopeAngle * kDegreesPerRadian, 12, 3,
                    "degrees");
}

void Write_PY_Direction_Line(Model& m, const PY_Entry& e) {
  if (!e.two_curves) return;
  Write_Label_Text(m, "Direction of movement", e.d == 1 ? "=     Positive" : "=     Negative");
}

void Write_PY_Sloping_Block_Head(Model& m, const PY_Entry& e, std::string_view title) {
  Write_PY_Block_Start(m, title, e.layer, 12);
  Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
  Write_Label_Value(m, "Equiv. depth of p-y curve below ground surface", Report_Depth(m, e.x), 12,
                    3, m.UnitLabelDepth);
  Write_PY_Slope_Angle_Lines(m);
  Write_PY_Direction_Line(m, e);
}

void Raise_PY_Modulus_Not_A_Number(Model& m, std::string_view title, std::string_view text,
                                   int node, int n) {
  Write_Records(m, kReport,
                {title, "", std::string(text) + Format_I0(node), "",
                 "This problem is usually due to a required soil property or a y-multiplier equal "
                 "to zero."});
  // Stored directly, so n = 5 gives 205; the nonzero code is what callers test to stop.
  m.i_Error_Code = 200 + n;
}

void Write_PY_Line7(Model& m, const PY_Entry& e, std::string_view text) {
  std::string values;
  Append_Plot_ES(values, m.XOutputDepth[e.n]);
  Append_Plot_I5(values, 17);
  std::string label = "Line 7:  ";
  int curve = e.n;
  if (e.two_curves) {
    Append_Plot_I5(values, e.d);
    label += e.d == 1 ? "(+) " : "(-) ";
    // Numbers the curves in pairs, (+) before (-): entry 3 gives curves 5 and 6.
    curve = 2 * (e.n - 1) + e.d;
  }
  label.append(text);
  label += Format_I0(curve);
  Write_Plot_Record(m, values, label);
}

void Write_PY_Line8(Model& m, int i, double y, double p, std::string_view tail) {
  std::string values;
  Append_Plot_ES(values, y);
  Append_Plot_ES(values, p);
  Write_Plot_Record(m, values, "Line 8(" + Format_I0(i) + std::string(tail));
}

void Stretch_PY_Grid(const Model& m, int n, double reference, PY_Grid& y) {
  // Written as a negated comparison so that a not-a-number reference also leaves the grid alone,
  // as zero and negative ones do.
  if (m.i_ExtendPYCurves == 0 || !(reference > 0.0)) return;
  const double largest = m.YPYOutDepth[n];
  if (!(largest > reference)) return;
  // One factor for all points keeps their relative spacing, and a point at zero stays there: a
  // reference of 0.5 and a largest deflection of 2 multiply each y by 4.
  const double factor = largest / reference;
  for (int i = 1; i <= 17; ++i) y[i] *= factor;
}

int Last_PY_Entry(const Model& m, bool print) {
  const int capacity = print ? kMaxPYOutputDepths : kMaxNodeArray;
  return m.CurLastNode < capacity ? m.CurLastNode : capacity;
}

void Store_PY_Soil_Movement_Load(Model& m, int n, double x_p, double es) {
  // With a reaction es * (s - y), the part es * s does not depend on the pile deflection, so it
  // joins the distributed load while es stays as the node's stiffness.
  m.PLoadNode[n] = m.SoilMoveNode[n] * es + fn_Distributed_Load_at_Node(m, x_p, m.i_DistLoadProfile);
}

}  // namespace tarvo
