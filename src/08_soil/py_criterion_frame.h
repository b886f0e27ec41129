#pragma once
// The frame shared by every p-y criterion.
//
// How a criterion is called (the dispatch over the layers and the p-y output):
//   m.CurFirstNode, m.CurLastNode  the layer's first and last node (analysis), or
//                                  its first and last output-depth index (print);
//                                  an empty range (last < first) does nothing;
//   m.i_PrintPYCurves              0 analysis mode, nonzero print mode;
//   m.i_PYCurveDirections          1 in analysis mode; in print mode 2 on sloping
//                                  ground, else 1;
//   m.i_PYDirection                0 before the call (the two-direction criteria set it);
//   m.Num_Rock_Layers_Above        0 lets the criterion use the equivalent depth;
// then Compute_PY_Curve_<Name>(m, layer) from src/08_soil/compute_py_curve_<name>.h,
// and return at once when m.i_Error_Code != 0 afterwards.
//
// Analysis mode stores EsNode(n) (and, for the criteria that carry it and when
// soil movement is used, PLoadNode(n)) of every node of the range. Print mode
// writes, per entry and direction, the criterion's report block, one "Line 7"
// plot record, the table heading and 17 rows with their "Line 8" records. A
// probe pass (analysis mode with m.b_ProbePYResistance) stores nothing: it sets
// m.b_PYResistanceFound when the curve of some entry resists at some deflection.
//
// A criterion is a struct holding its per-call state and the work values of the
// entry being handled. Run_PY_Criterion runs the entry loop and calls it for
// what differs from one criterion to another:
//
//   static constexpr int  kDirections;         1, or 2 for (+) and (-) curves on sloping ground
//   static constexpr bool kSoilMovementLoad;   writes PLoadNode with soil movement
//   bool Evaluate(Model&, PY_Entry&);          properties, depth, curve constants of the
//                                              entry; false when an error was recorded
//   double P(const Model&, const PY_Entry&, double u);  the curve at a scaled deflection u >= 0
//   bool Small_Deflection_Modulus(const PY_Entry&, double& es);
//                                              true (with es) where the secant is not used
//   void Fill_Grid(const Model&, const PY_Entry&, PY_Grid&);   the 17 unscaled y values
//   void Write_Report_Block(Model&, const PY_Entry&);          the lines above the table
//   std::string_view Line7_Text(const Model&, bool two_curves);  after "Line 7:  " (and "(+) ")
//   std::string_view Line8_Tail(const Model&);                   after "Line 8(" and the point
//
// and, where it needs them (each has a default):
//
//   static constexpr bool kDeflectionOnly;     the curve sees |y| instead of |y - s|
//   bool Begin_Call(Model&);                   once per call, before the range is looked at
//   bool Check_Modulus(Model&, const PY_Entry&, double es, bool small);
//                                              its not-a-number check; false ends the call
//   double Stretch_Reference(const PY_Entry&, const PY_Grid&);  default y17; <= 0 never stretches
//   void Print_Point(const Model&, const PY_Entry&, int i, double& y, double& p);  default p := P(y)
//   void Write_Row(Model&, double y, double p);                 default Write_PY_Table_Row
//   void Write_After_Table(Model&, const PY_Entry&);
//   void End_Call(Model&);                     after the last entry of a call
#include <array>
#include <cmath>
#include <concepts>
#include <string_view>

#include "09_pile/pile_properties_at_node.h"
#include "11_services/report_writers.h"
#include "12_model/model.h"

namespace tarvo {

// The 17 points of a printed curve, 1-based.
using PY_Grid = std::array<double, 18>;

// One entry (node or output depth) and direction being handled.
struct PY_Entry {
  int layer = 0;
  int n = 0;                // node number, or output-depth index in print mode
  int d = 1;                // direction: 1 positive, 2 negative
  bool print = false;       // print mode
  bool two_curves = false;  // (+) and (-) curves are printed for this entry
  double x_p = 0.0;         // depth along the pile below the pile head
  double x_v = 0.0;         // vertical depth below the pile head
  double x0 = 0.0;          // physical depth below the ground surface
  double x = 0.0;           // depth used by the formulas (equivalent depth where it applies)
  double b = 0.0;           // pile width
  double pm = 1.0;          // p-multiplier
  double ym = 1.0;          // y-multiplier
  double s = 0.0;           // soil movement at the node (0 without soil movement)
  double Ys = 0.0;          // direction sign of the deflection
  double y_rel = 0.0;       // |y - s| (|y| for the deflection-only criteria), analysis mode
  double y_r = 0.0;         // y_rel / ym, the deflection the curve is evaluated at
};

template <class C>
concept PY_Criterion = requires(C c, Model& m, const Model& cm, PY_Entry& e, const PY_Entry& ce,
                                PY_Grid& g, double u, double& es) {
  { C::kDirections } -> std::convertible_to<int>;
  { C::kSoilMovementLoad } -> std::convertible_to<bool>;
  { c.Evaluate(m, e) } -> std::same_as<bool>;
  { c.P(cm, ce, u) } -> std::convertible_to<double>;
  { c.Small_Deflection_Modulus(ce, es) } -> std::same_as<bool>;
  c.Fill_Grid(cm, ce, g);
  c.Write_Report_Block(m, ce);
  { c.Line7_Text(cm, true) } -> std::convertible_to<std::string_view>;
  { c.Line8_Tail(cm) } -> std::convertible_to<std::string_view>;
};

// ---- Services of the frame, for the criteria -------------------------------

// True when soil movement is used ("UseSoilMovement ONE" or "ALL").
inline bool Soil_Movement_In_Use(const Model& m) { return m.b_SoilMoveOne || m.b_SoilMoveAll; }

// Fills the depths, soil movement, direction sign and relative deflection of an
// entry. Runs for every node of every pass: kept inline.
inline PY_Entry Begin_PY_Entry(const Model& m, int layer, int n, int d, bool two_curves,
                               bool deflection_only) {
  PY_Entry e;
  e.layer = layer;
  e.n = n;
  e.d = d;
  e.print = m.i_PrintPYCurves != 0;
  e.two_curves = two_curves;
  e.x_p = m.XNode[n];
  e.x_v = e.print ? m.XPYOutDepth[n] : m.XVertical[n];
  e.x0 = e.x_v - m.HeadAboveGround;
  e.x = e.x0;
  if (e.print) {
    e.Ys = two_curves ? (d == 1 ? 1.0 : -1.0) : 0.0;
    return e;
  }
  e.s = Soil_Movement_In_Use(m) ? m.SoilMoveNode[n] : 0.0;
  const double y = m.YNode[n];
  e.Ys = m.b_UseOppositeDirection ? y - e.s : y;
  e.y_rel = deflection_only ? std::fabs(y) : std::fabs(y - e.s);
  return e;
}

// e.b from Compute_Pile_Properties_at_Depth_X at the depth along the pile: a
// node's as the node build kept it, an output depth's by the search.
void Search_PY_Width(Model& m, const PY_Entry& e);
inline bool PY_Width(Model& m, PY_Entry& e) {
  if (e.print) {
    Search_PY_Width(m, e);
  } else {
    Pile_Properties_At_Node(m, e.n);
  }
  e.b = m.PileWidthAtX;
  return m.i_Error_Code == 0;
}
// e.pm and e.ym at the vertical depth.
bool PY_Multipliers(Model& m, PY_Entry& e);

// Work values of the entry's node that stay fixed while the node keeps its depths
// (Model::PY_Node_Memo): the values kept at an earlier pass of the same node
// build, or nullptr (always in print mode). A criterion keeps them only after
// they were all obtained without an error, and repeats its checks and warnings
// on recalled values as on computed ones.
using PY_Node_Values = decltype(SoilStateData::PY_Node_Memo::values);
const PY_Node_Values* Recall_PY_Node_Values(const Model& m, const PY_Entry& e);
void Keep_PY_Node_Values(Model& m, const PY_Entry& e, const PY_Node_Values& values);

// The depth below the ground surface the formulas use: the equivalent depth of
// the layering correction below the first layer while no rock-like layer lies
// above, and x_v - XLayerTop(1) when one of the two upper layers ends above the
// pile head by more than `tolerance`.
double PY_Equivalent_Depth(const Model& m, int layer, double x_v, double tolerance);

// The clay sloping-ground factors: P for the positive and N for the negative
// direction, and the factor F applied to a deflection of sign Ys.
struct Clay_Slope_Factors {
  double P = 1.0;
  double N = 1.0;
  double F = 1.0;
};
enum class Clay_Slope_Rule {
  kSoftClay,   // F = 1 for a deflection within 1e-20 of zero
  kStiffClay,  // F = N for every deflection below 1e-20
};
// `root_half` is the first constant of B (0.70710678119, or 0.7071067811865476
// for stiff clay with free water).
Clay_Slope_Factors Clay_Sloping_Ground_Factors(double theta, double Ys, Clay_Slope_Rule rule,
                                               double root_half = 0.70710678119);

// The three slope-angle lines in degrees, and (with two curves) the direction line.
void Write_PY_Slope_Angle_Lines(Model& m);
void Write_PY_Direction_Line(Model& m, const PY_Entry& e);
// The head of a curve's block for the criteria that allow sloping ground: the
// title and layer number, the depth lines, the equivalent depth, the slope-angle
// lines and the direction line.
void Write_PY_Sloping_Block_Head(Model& m, const PY_Entry& e, std::string_view title);

// A not-a-number modulus: the runtime error block of a criterion in the report
// ("**** Runtime Error No. n ****", the text followed by the node number, the
// closing line) and error number 200 + n stored without a message code.
void Raise_PY_Modulus_Not_A_Number(Model& m, std::string_view title, std::string_view text,
                                   int node, int n);

// ---- The frame ---------------------------------------------------------------

// The "Line 7" record of an entry and the "Line 8" record of point i.
void Write_PY_Line7(Model& m, const PY_Entry& e, std::string_view text);
void Write_PY_Line8(Model& m, int i, double y, double p, std::string_view tail);
// Stretches the grid to the largest deflection at output depth n when asked for.
void Stretch_PY_Grid(const Model& m, int n, double reference, PY_Grid& y);
// The last entry of the range that lies inside the node arrays (analysis) or the
// list of output depths (print).
int Last_PY_Entry(const Model& m, bool print);
// PLoadNode(n) := s(n) * es + the distributed load on the node at depth x_p.
void Store_PY_Soil_Movement_Load(Model& m, int n, double x_p, double es);

template <PY_Criterion C>
void Print_PY_Curve(Model& m, C& crit, const PY_Entry& e) {
  crit.Write_Report_Block(m, e);
  Write_PY_Line7(m, e, crit.Line7_Text(m, e.two_curves));
  Write_PY_Table_Header(m, m.IUNITS);
  PY_Grid y{};
  crit.Fill_Grid(m, e, y);
  double reference = y[17];
  if constexpr (requires { crit.Stretch_Reference(e, y); }) reference = crit.Stretch_Reference(e, y);
  Stretch_PY_Grid(m, e.n, reference, y);
  for (int i = 1; i <= 17; ++i) {
    double yi = y[i];
    double p = 0.0;
    if constexpr (requires { crit.Print_Point(m, e, i, yi, p); }) {
      crit.Print_Point(m, e, i, yi, p);
    } else {
      p = crit.P(m, e, yi);
    }
    const double yp = e.ym * yi;
    const double pp = e.pm * p;
    if constexpr (requires { crit.Write_Row(m, yp, pp); }) {
      crit.Write_Row(m, yp, pp);
    } else {
      Write_PY_Table_Row(m, yp, pp);
    }
    Write_PY_Line8(m, i, yp, pp, crit.Line8_Tail(m));
  }
  if constexpr (requires { crit.Write_After_Table(m, e); }) crit.Write_After_Table(m, e);
}

// Stores the node's secant modulus and, with soil movement, its load term.
// False when the criterion's not-a-number check ended the call.
template <PY_Criterion C>
bool Store_PY_Modulus(Model& m, C& crit, const PY_Entry& e) {
  double es = 0.0;
  const bool small = crit.Small_Deflection_Modulus(e, es);
  if (!small) es = e.pm * crit.P(m, e, e.y_r) / (e.ym * e.y_r);
  m.EsNode[e.n] = es;
  if constexpr (requires { crit.Check_Modulus(m, e, es, small); }) {
    if (!crit.Check_Modulus(m, e, es, small)) return false;
  }
  if constexpr (C::kSoilMovementLoad) {
    if (Soil_Movement_In_Use(m)) Store_PY_Soil_Movement_Load(m, e.n, e.x_p, es);
  }
  return true;
}

// Whether the entry's curve gives a resistance at some deflection. The deflections
// run from 1e-8 to 1e4 length units, four to a decade: past the deflection at which
// every curve reaches its ultimate resistance, and below the one at which a curve
// without initial stiffness first resists.
template <PY_Criterion C>
bool PY_Curve_Resists(const Model& m, C& crit, const PY_Entry& e) {
  if (e.pm == 0.0) return false;
  for (int j = -32; j <= 16; ++j) {
    const double p = crit.P(m, e, std::pow(10.0, 0.25 * j));
    if (std::isfinite(p) && p != 0.0) return true;
  }
  return false;
}

// The entry loop: every entry of m.CurFirstNode..m.CurLastNode and, in a
// two-direction criterion, every direction up to m.i_PYCurveDirections.
template <PY_Criterion C>
void Run_PY_Criterion(Model& m, int layer, C& crit) {
  if (layer < 1 || layer > kMaxSoilLayers) return;
  if constexpr (requires { crit.Begin_Call(m); }) {
    if (!crit.Begin_Call(m)) return;
  }
  constexpr bool kDeflectionOnly = [] {
    if constexpr (requires { C::kDeflectionOnly; }) return static_cast<bool>(C::kDeflectionOnly);
    return false;
  }();
  const bool print = m.i_PrintPYCurves != 0;
  int directions = 1;
  if constexpr (C::kDirections == 2) directions = m.i_PYCurveDirections == 2 ? 2 : 1;
  const int last = Last_PY_Entry(m, print);
  for (int n = m.CurFirstNode < 1 ? 1 : m.CurFirstNode; n <= last; ++n) {
    for (int d = 1; d <= directions; ++d) {
      if constexpr (C::kDirections == 2) m.i_PYDirection = d;
      PY_Entry e = Begin_PY_Entry(m, layer, n, d, directions == 2, kDeflectionOnly);
      if (!crit.Evaluate(m, e) || m.i_Error_Code != 0) return;
      e.y_r = e.y_rel / e.ym;
      if (print) {
        Print_PY_Curve(m, crit, e);
      } else if (m.b_ProbePYResistance) {
        if (!m.b_PYResistanceFound && PY_Curve_Resists(m, crit, e)) m.b_PYResistanceFound = true;
      } else if (!Store_PY_Modulus(m, crit, e)) {
        return;
      }
    }
  }
  if constexpr (requires { crit.End_Call(m); }) crit.End_Call(m);
}

}  // namespace tarvo
