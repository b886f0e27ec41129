/*
 * Evaluates a stiff clay node into a curve and saves the result so that later passes can skip most
 * of the work. Evaluate_Stiff_Clay_No_Free_Water either recalls the node's saved values or
 * computes them, repeats the strength checks in both cases, and then restores or builds the curve.
 * Keep_Stiff_Clay_No_Free_Water stores what a successful evaluation found, under the indices of
 * Kept. The builder leaves the initial straight line switched off, so P follows the plain
 * fourth-root curve until a caller sets E0 and initial_line.
 */
#include "08_soil/stiff_clay_no_free_water_curve.h"

#include <algorithm>
#include <cmath>

#include "08_soil/averages_above_depth.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/strength_at_depth.h"
#include "11_services/errors.h"

namespace tarvo {

double Stiff_Clay_No_Free_Water_Curve::P(double u) const {
  // Without a strain at half strength the curve has no scale: no resistance.
  if (!(y50 > 0.0)) return 0.0;
  if (!cyclic) {
    // Beyond 16 y50 the initial line no longer cuts the static curve.
    if (u > 16.0 * y50) return pu;
    // At 16 y50 the root is 2, so p equals pu and meets the plateau.
    const double p = 0.5 * pu * std::pow(u / y50, 0.25);
    return initial_line ? std::min(p, E0 * u) : p;
  }
  // Stretching the deflection delays the plateau: N = 10 gives a stretch of 1.6, so pu is reached
  // at 25.6 y50 instead of 16 y50.
  const double p = 0.5 * pu * std::pow(u / (stretch * y50), 0.25);
  return std::min(pu, initial_line ? std::min(p, E0 * u) : p);
}

Stiff_Clay_No_Free_Water_Curve Build_Stiff_Clay_No_Free_Water_Curve(double b, double c,
                                                                    double gamma, double e50,
                                                                    double x, double theta,
                                                                    double F, bool cyclic,
                                                                    double N) {
  Stiff_Clay_No_Free_Water_Curve k;
  k.cyclic = cyclic;
  // N must be positive for the logarithm; N = 1 leaves the stretch at 1. Static curves store the
  // value too, but P does not read it for them.
  k.stretch = 1.0 + 0.6 * std::log10(N);
  k.p_ct = (0.5 * x + 3.0 * b) * c + gamma * x * b;
  // The slope factor acts on the wedge resistance alone, so it must be applied before the smaller
  // of the two resistances is chosen.
  if (std::fabs(theta) > 1e-20) k.p_ct *= F;
  k.p_cd = 9.0 * c * b;
  k.pu = k.p_ct < k.p_cd ? k.p_ct : k.p_cd;  // a not-a-number p_ct takes p_cd
  k.y50 = 2.5 * e50 * b;
  return k;
}

double Stiff_Clay_No_Free_Water_Default_E50(int units, double c, double e50) {
  const bool si = units == i_Units_SI;
  const double b1 = si ? 47.88025694 : 6.944444444444445;
  const double b2 = si ? 95.76051388 : 13.88888888888889;
  const double b3 = si ? 191.5210278 : 27.77777777777778;
  if (c < b1) return 0.011;
  if (c < b2) return 0.007;
  if (c < b3) return 0.005;
  // A c that is not a number fails this test as well and falls through to the caller's e50.
  if (c >= b3) return 0.004;
  return e50;
}

void Fill_Stiff_Clay_No_Free_Water_Grid(double y50, double N, PY_Grid& y) {
  // M is 16 times the cyclic stretch, so point 16 lies where the cyclic curve reaches pu and point
  // 17 lies on the plateau. The fourth power of t cancels the fourth root, which spaces the cyclic
  // curve's resistances evenly, pu / 15 apart, when no initial line cuts in.
  const double M = 16.0 + 9.6 * std::log10(N);
  y[1] = 0.0;
  for (int i = 2; i <= 16; ++i) {
    const double t = (i - 1) / 15.0;
    y[i] = y50 * t * t * t * t * M;
  }
  y[17] = 1.25 * M * y50;
}

namespace {

// The shared values kept of a node.
enum Kept : int { kC, kAtInterface, kGamma, kE50, kPm, kYm, kX, kHasCurve, kPct, kPcd, kPu, kY50,
                  kStretch };
static_assert(kStretch < kStiff_Clay_No_Free_Water_Own_Value);

// Uses the same threshold as the builder's test on theta, so a curve is reused exactly when the
// slope factor was not applied to it.
bool Level_Ground(const Model& m) { return !(std::fabs(m.EffectiveSlopeAngle) > 1e-20); }

}  // namespace

bool Evaluate_Stiff_Clay_No_Free_Water(Model& m, PY_Entry& e, int warning_base,
                                       void (*raise_zero_cohesion)(Model&),
                                       Stiff_Clay_No_Free_Water_Entry& v) {
  v.kept = Recall_PY_Node_Values(m, e);
  v.curve_kept = false;
  if (v.kept) {
    const PY_Node_Values& kv = *v.kept;
    e.pm = kv[kPm];
    e.ym = kv[kYm];
    if (!PY_Width(m, e)) return false;
    v.c = kv[kC];
    v.at_interface = kv[kAtInterface] != 0.0;
    // fn_c is not called on this path, so the interface flag it leaves in the model is restored
    // from the node's values.
    m.b_AtInterface = v.at_interface;
    v.gamma = kv[kGamma];
    v.e50 = kv[kE50];
  } else {
    if (!PY_Multipliers(m, e)) return false;
    if (!PY_Width(m, e)) return false;
    v.c = fn_c(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    v.at_interface = m.b_AtInterface;
    v.gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    v.e50 = fn_E50_at_Depth_X(m, e.x_v);
  }
  const bool at_interface = v.at_interface;
  const double c = v.c;
  // The call's first node may have zero cohesion; at later nodes it stops the evaluation.
  if (e.n > m.CurFirstNode && c < 1e-10) {
    raise_zero_cohesion(m);
    return false;
  }
  if (!at_interface) {
    if (m.IUNITS == i_Units_SI) {
      if (c < 23.94) Add_Warning(m, warning_base - 3);
      if (c > 383.04) Add_Warning(m, warning_base - 4);
    } else {
      if (c < 3.4722222222222223) Add_Warning(m, warning_base - 1);
      if (c > 55.55555555555556) Add_Warning(m, warning_base - 2);
    }
  }
  if (v.kept) {
    const PY_Node_Values& kv = *v.kept;
    e.x = kv[kX];
    if (Level_Ground(m) && kv[kHasCurve] != 0.0) {
      // Only the saved fields are restored: E0 and initial_line return to their defaults and v.f
      // is not touched, so a criterion that needs them must set them again.
      v.k = Stiff_Clay_No_Free_Water_Curve{};
      v.k.cyclic = m.b_Cyclic;
      v.k.stretch = kv[kStretch];
      v.k.p_ct = kv[kPct];
      v.k.p_cd = kv[kPcd];
      v.k.pu = kv[kPu];
      v.k.y50 = kv[kY50];
      v.curve_kept = true;
      return true;
    }
  } else {
    // The default is filled in before the values are saved, so a recalled e50 needs no second
    // lookup.
    if (v.e50 <= 0.0) v.e50 = Stiff_Clay_No_Free_Water_Default_E50(m.IUNITS, c, v.e50);
    e.x = PY_Equivalent_Depth(m, e.layer, e.x_v, 1e-8);
  }
  // The factor depends on e.Ys, which can change between passes, so on sloping ground the curve is
  // rebuilt even when the soil properties are recalled.
  v.f = Clay_Sloping_Ground_Factors(m.EffectiveSlopeAngle, e.Ys, Clay_Slope_Rule::kStiffClay);
  v.k = Build_Stiff_Clay_No_Free_Water_Curve(e.b, c, v.gamma, v.e50, e.x, m.EffectiveSlopeAngle,
                                             v.f.F, m.b_Cyclic, m.NumCycles);
  return true;
}

void Keep_Stiff_Clay_No_Free_Water(Model& m, const PY_Entry& e,
                                   const Stiff_Clay_No_Free_Water_Entry& v, PY_Node_Values own) {
  // own is a copy, so filling the shared positions leaves the caller's array unchanged and keeps
  // the criterion's values from position 16 on.
  PY_Node_Values& kv = own;
  kv[kC] = v.c;
  kv[kAtInterface] = v.at_interface ? 1.0 : 0.0;
  kv[kGamma] = v.gamma;
  kv[kE50] = v.e50;
  kv[kPm] = e.pm;
  kv[kYm] = e.ym;
  kv[kX] = e.x;
  // On sloping ground the curve values are still stored, but this zero stops a later pass from
  // using them.
  kv[kHasCurve] = Level_Ground(m) ? 1.0 : 0.0;
  kv[kPct] = v.k.p_ct;
  kv[kPcd] = v.k.p_cd;
  kv[kPu] = v.k.pu;
  kv[kY50] = v.k.y50;
  kv[kStretch] = v.k.stretch;
  Keep_PY_Node_Values(m, e, kv);
}

}  // namespace tarvo
