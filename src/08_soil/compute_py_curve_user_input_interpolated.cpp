/*
 * Mixes two tabulated curves, those at the top and bottom of a layer, into one p-y curve for the
 * depth of an entry. Evaluate chooses the pair of curves, their weight and the initial slope, and
 * the deflection methods then read those fields, so it has to succeed first for each entry. The
 * two free functions at the end do the reading along a single curve and know nothing of layers or
 * depths.
 */
#include "08_soil/compute_py_curve_user_input_interpolated.h"

#include <algorithm>
#include <string>

#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// An out-of-range curve number counts as a curve without points, and the stored count is clamped
// to the table size, which bounds the loops in both curve readers.
int Points_Of(const Model& m, int q) {
  if (q < 1 || q > kMaxUserPYCurves) return 0;
  return std::clamp(m.Num_UserPY_Points[q], 0, kMaxUserPYPoints);
}

struct User_PY_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = true;

  int c1 = 0;
  int c2 = 0;
  double weight = 0.0;   // share of the bottom curve at the entry's depth
  bool inside = false;   // the depth lies between the two curves' depths
  double K = 0.0;

  // Layer 3 owns curves 5 and 6. With curve depths of 10 and 20, an entry at 12.5 gets weight
  // 0.25, so K lies a quarter of the way from K1 to K2. An entry outside the two depths is no
  // error: it gets zero slope and zero resistance.
  bool Evaluate(Model& m, PY_Entry& e) {
    c1 = 2 * e.layer - 1;
    c2 = 2 * e.layer;
    const double d1 = m.UserPYDepth[c1];
    const double d2 = m.UserPYDepth[c2];
    inside = d1 <= e.x_v && e.x_v <= d2;
    // A layer of zero thickness holds one depth: its top curve.
    weight = inside && d2 > d1 ? (e.x_v - d1) / (d2 - d1) : 0.0;
    const double K1 = fn_User_PY_Curve_Initial_Slope(m, c1);
    const double K2 = fn_User_PY_Curve_Initial_Slope(m, c2);
    K = inside ? K1 + (K2 - K1) * weight : 0.0;
    if (!PY_Width(m, e)) return false;
    return PY_Multipliers(m, e);
  }

  double P(const Model& m, const PY_Entry&, double u) const {
    if (!inside) return 0.0;
    const double p1 = fn_User_PY_Curve_p(m, c1, u);
    const double p2 = fn_User_PY_Curve_p(m, c2, u);
    return p1 + (p2 - p1) * weight;
  }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (e.y_r >= 1e-14) return false;
    es = K;
    return true;
  }

  void Fill_Grid(const Model&, const PY_Entry& e, PY_Grid& y) const {
    y[1] = 0.0;
    y[2] = 0.0002 * e.b;
    // The steps run from 0.00125 b at i = 3 to 0.015 b at i = 14, so the grid ascends and scales
    // with the width.
    for (int i = 3; i <= 14; ++i) y[i] = 0.00125 * (i - 2) * e.b;
    y[15] = 0.04 * e.b;
    y[16] = 0.075 * e.b;
    y[17] = 0.1 * e.b;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    Write_PY_Block_Start(m, "p-y Curve Computed by Interpolation Between User-input Curves",
                         e.layer, 12);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 3);
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "User-input p-y curve depth (m), no. p-y points on curve no. "
               : "User-input p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for user-input p-y curve"
                                  : "): y(in), p(lb/in), for user-input p-y curve";
  }
};

}  // namespace

double fn_User_PY_Curve_p(const Model& m, int q, double u) {
  const int n = Points_Of(m, q);
  if (n == 0) return 0.0;
  const auto& Y = m.UserPY_y[q];
  const auto& P = m.UserPY_p[q];
  if (u == Y[1]) return P[1];
  if (u > Y[n]) return P[n];
  // Below the first point: the straight line from the origin to it.
  if (u < Y[1]) return Y[1] > 0.0 ? P[1] * u / Y[1] : P[1];
  // The loop stops at n - 1, so a deflection in the last segment keeps j = n. For points (0, 0),
  // (1, 10), (3, 14) and u = 2, j stays 3 and the result is 10 + 1 * 4 / 2 = 12.
  int j = n;
  for (int k = 2; k <= n - 1; ++k) {
    if (Y[k - 1] < u && u <= Y[k]) {
      j = k;
      break;
    }
  }
  // With a single point j is 1, and the segment formula below would read index 0.
  if (j < 2) return P[1];
  const double span = Y[j] - Y[j - 1];
  if (!(span > 0.0)) return P[j];  // repeated deflections: no slope to follow
  return P[j - 1] + (u - Y[j - 1]) * (P[j] - P[j - 1]) / span;
}

double fn_User_PY_Curve_Initial_Slope(const Model& m, int q) {
  const int n = Points_Of(m, q);
  const auto& Y = m.UserPY_y[q];
  const auto& P = m.UserPY_p[q];
  if (n >= 2 && Y[2] > 0.0) return P[2] / Y[2];
  for (int j = 1; j <= n; ++j) {
    if (Y[j] > 0.0) return P[j] / Y[j];
  }
  return 0.0;
}

void Compute_PY_Curve_User_Input_Interpolated(Model& m, int layer) {
  User_PY_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
