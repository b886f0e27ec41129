/*
 * Looks up soil values at a depth in the layer-point table, where two points at the same depth
 * mark a layer boundary. The friction angle, J and e50 functions first find the point at or below
 * the depth, then let Value_Near_Point interpolate or apply the boundary rule. They differ in what
 * they do below the table: only the friction angle records an error. The functions that take a
 * layer number skip the search and use that layer's own two points.
 */
#include "08_soil/soil_properties_at_depth.h"

#include <string>

#include "08_soil/layer_point_count.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/errors.h"

namespace tarvo {

namespace {

using PointColumn = Arr1<double, kMaxLayerPoints>;

// The rules part when the upper value is positive and the lower one is zero: with 0.01 above and 0
// below, kE50 averages to 0.005 while kPhiOrJ keeps 0.01. With 0 above and 0.01 below, both give
// 0.01.
enum class Boundary_Rule { kPhiOrJ, kE50 };

// The smallest point k (2..NP) with X <= XLayerPoint(k), compared exactly; 0 when none.
int First_Point_Below(const Model& m, double X) {
  // Starting at 2 keeps point k - 1 valid for the interpolation. At a boundary the first of the
  // two equal depths is found, which is the bottom of the upper layer. A depth above point 1 also
  // gives 2, so the first span's line is extended upward.
  for (int k = 2; k <= Layer_Point_Count(m); ++k) {
    if (X <= m.XLayerPoint[k]) return k;
  }
  return 0;
}

// The value at point J or between J - 1 and J (X at or above point J).
double Value_Near_Point(const Model& m, const PointColumn& v, int J, double X, Boundary_Rule rule) {
  const auto& P = m.XLayerPoint;
  if (X != P[J]) {
    const double t = P[J] - P[J - 1];
    // The search stops at the first matching point, so this happens only when points 1 and 2
    // coincide and X lies above them.
    if (t == 0.0) return v[J];  // a zero-thickness span has no slope: its lower value
    // For example, values 30 at depth 0 and 36 at depth 120 give 30 + 6 / 120 * 60 = 33 at depth
    // 60.
    return v[J - 1] + (v[J] - v[J - 1]) / t * (X - P[J - 1]);
  }
  const bool interface = J + 1 <= Layer_Point_Count(m) && P[J + 1] == P[J];
  if (!interface) return v[J];
  const double g = v[J];
  const double h = v[J + 1];
  // A pile that ends exactly on the boundary has no length in the lower layer, so the upper value
  // is used without averaging.
  if (X == m.PileLength) return g;
  if (rule == Boundary_Rule::kE50) {
    if (g >= 1e-20) return (g + h) * 0.5;
    return h < 1e-20 ? g : h;
  }
  if (h < 1e-20) return g;
  if (g < 1e-20) return h;
  return (g + h) * 0.5;
}

// Writes the error to the report and to the messages, whose texts differ slightly in padding and
// punctuation, then sets the error code that callers can test. X is in inches in US customary runs
// and is printed in feet.
void Raise_Phi_Below_Soil_Data(Model& m, double X) {
  const bool si = m.IUNITS == i_Units_SI;
  const std::string depth = Format_F0(si ? X : X / 12.0, 3, m.Report.comma);
  const std::string title = Input_Error_Title(4);
  const std::string tail = "pile to correct this problem.";
  Write_Records(m, kReport,
                {"", title, "",
                 "An error was detected that is related to an incompatibility                 ",
                 "between the input data defining the embedment of the pile and",
                 "the maximum depth of the soil shear strength data.", "",
                 "Problem:  The value for a pile station depth is " + depth +
                     (si ? " meters." : " feet."),
                 "This depth is below the deepest extent of the input data for",
                 "soil friction angle versus depth.", "",
                 "Solution:  Please revise the input data by either extending ",
                 "the maximum depth for soil friction angle or shorten the ", tail, ""});
  Write_Records(m, kMessages,
                {"", title, "", "An error was detected that is related to an incompatibility",
                 "between the input data defining the embedment of the pile and",
                 "the maximum depth of the soil shear strength data.", "",
                 "Problem:  The value for a pile station depth is " + depth +
                     (si ? " meters" : " feet"),
                 "This depth is below the deepest extent of the input data for",
                 "soil friction angle versus depth.", "",
                 "Solution:  Please revise the input data by either extending ",
                 "the maximum depth for soil friction angle or shorten the ", tail, ""});
  Set_Error_Code(m, "INP00004", 104);
}

}  // namespace

double fn_Phi_at_Depth_X(Model& m, double X) {
  const int J = First_Point_Below(m, X);
  if (J == 0) {
    Raise_Phi_Below_Soil_Data(m, X);
    return 0.0;
  }
  // The last depth needs no boundary rule. If several points share it, J is the first of them,
  // whereas fn_E50_at_Depth_X takes the last.
  if (X == m.XLayerPoint[Layer_Point_Count(m)]) return m.FrictionAngle[J];
  return Value_Near_Point(m, m.FrictionAngle, J, X, Boundary_Rule::kPhiOrJ);
}

double fn_J_at_Depth_X(const Model& m, double X) {
  const int J = First_Point_Below(m, X);
  if (J == 0) return 0.0;
  if (X == m.XLayerPoint[Layer_Point_Count(m)]) return m.JFactor[J];
  return Value_Near_Point(m, m.JFactor, J, X, Boundary_Rule::kPhiOrJ);
}

double fn_E50_at_Depth_X(const Model& m, double X) {
  const int np = Layer_Point_Count(m);
  // A table of fewer than two points has no span to search, so its single value, or 0 when it is
  // empty, is returned directly.
  if (np < 2) return np == 1 ? m.Epsilon50[1] : 0.0;
  if (X == m.XLayerPoint[np]) return m.Epsilon50[np];
  const int J = First_Point_Below(m, X);
  if (J == 0) return m.Epsilon50[np];  // below the table: its callers stop there first
  return Value_Near_Point(m, m.Epsilon50, J, X, Boundary_Rule::kE50);
}

double fn_Layer_Value_at_Depth_X(const Model& m, const Arr1<double, kMaxLayerPoints>& v, int i,
                                 double X) {
  if (i < 1 || i > kMaxSoilLayers) return 0.0;
  // Layer i owns points 2i - 1 and 2i, so layer 2 uses points 3 and 4. At a boundary the caller's
  // layer number decides which side is read, and nothing is averaged.
  const int top = 2 * i - 1;
  const int bottom = 2 * i;
  const double t = m.XLayerPoint[bottom] - m.XLayerPoint[top];
  if (t == 0.0) return v[top];
  return v[top] + (X - m.XLayerPoint[top]) / t * (v[bottom] - v[top]);
}

double fn_qc_at_Depth_X(const Model& m, int i, int units, double X) {
  (void)units;
  return fn_Layer_Value_at_Depth_X(m, m.ConeTipResistance, i, X);
}

}  // namespace tarvo
