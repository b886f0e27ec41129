#pragma once
// The criterion frame shared by the soft clay criteria (with the default J and
// with an input J): node values, what is kept of a node, the curve, the modulus
// near zero and the static grid. Each criterion supplies a Variant with what
// differs:
//   static constexpr bool kInputJ;  J of the node's depth, kept with the node;
//                                   else the run's default J, and a kept curve
//                                   built with another J is built again
//   static constexpr int kE50Error;  static constexpr const char* kE50Label;
//   static void Raise_Zero_Cohesion(Model&);
//   static double J_At(Model&, double x_v);            called at a node's first pass
//   static void Raise_Modulus_Not_A_Number(Model&, int node, bool small);
//   static void Fill_Cyclic_Grid(double y50, PY_Grid&);
//   static void Write_Report_Block(Model&, const PY_Entry&, const Soft_Clay_Criterion<V>&);
//   static std::string_view Line7_Text(const Model&, bool two_curves);
//   static std::string_view Line8_Tail(const Model&);
// With an input J the checks on the strength come before e50, and a kept curve
// is taken before the slope factors; with the default J after both.
#include <cmath>
#include <string_view>

#include "08_soil/averages_above_depth.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soft_clay_curve.h"
#include "08_soil/soft_clay_node_checks.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/strength_at_depth.h"
#include "12_model/model.h"

namespace tarvo {

template <class Variant>
struct Soft_Clay_Criterion {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  double J = 0.0;
  double c = 0.0;
  double gamma = 0.0;
  double e50 = 0.0;
  double Np_flat = 0.0;
  Clay_Slope_Factors f;
  Soft_Clay_Curve k;

  // What is kept of a node for the passes after the first: the properties at its
  // depths and the equivalent depth, and on level ground (where the deflection's
  // sign does not enter it) its curve with the J it was built with.
  enum Kept : int { kC, kAtInterface, kGamma, kJ, kPm, kYm, kE50, kX, kHasCurve, kPu, kPcyc,
                    kPres, kY50, kKlim, kXr, kNpFlat };

  // Warning on a high strength, error on a zero one below the call's first entry.
  bool Check_Strength(Model& m, const PY_Entry& e, bool at_interface) const {
    Warn_High_Soft_Clay_Cohesion(m, c, at_interface);
    if (e.n > m.CurFirstNode && c < 1e-10) {
      Variant::Raise_Zero_Cohesion(m);
      return false;
    }
    return true;
  }

  // The properties at the node's depths, the equivalent depth and the checks on
  // them; false when an error was recorded.
  bool Node_Values(Model& m, PY_Entry& e, const PY_Node_Values* kept, bool& at_interface) {
    if (kept) {
      const PY_Node_Values& v = *kept;
      c = v[kC];
      at_interface = v[kAtInterface] != 0.0;
      m.b_AtInterface = at_interface;
      gamma = v[kGamma];
      if constexpr (Variant::kInputJ) J = v[kJ];
      e.pm = v[kPm];
      e.ym = v[kYm];
    } else {
      c = fn_c(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      at_interface = m.b_AtInterface;
      gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      if constexpr (Variant::kInputJ) J = Variant::J_At(m, e.x_v);
      if (!PY_Multipliers(m, e)) return false;
    }
    if (Variant::kInputJ && !Check_Strength(m, e, at_interface)) return false;
    if (kept) {
      e50 = (*kept)[kE50];
      e.x = (*kept)[kX];
    } else {
      if (!Soft_Clay_E50_At_Depth(m, c, e.layer, e.x_v, Variant::kE50Error, Variant::kE50Label,
                                  e50)) {
        return false;
      }
      const double tolerance = m.IUNITS == i_Units_SI ? 2.54e-10 : 1e-8;
      e.x = PY_Equivalent_Depth(m, e.layer, e.x_v, tolerance);
    }
    return Variant::kInputJ || Check_Strength(m, e, at_interface);
  }

  void Keep(Model& m, const PY_Entry& e, bool at_interface, bool level) const {
    PY_Node_Values v{};
    v[kC] = c;
    v[kAtInterface] = at_interface ? 1.0 : 0.0;
    v[kGamma] = gamma;
    v[kJ] = J;
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kE50] = e50;
    v[kX] = e.x;
    v[kHasCurve] = level ? 1.0 : 0.0;
    v[kPu] = k.pu;
    v[kPcyc] = k.p_cyc;
    v[kPres] = k.p_res;
    v[kY50] = k.y50;
    v[kKlim] = k.K_lim;
    v[kXr] = k.xr;
    v[kNpFlat] = Np_flat;
    Keep_PY_Node_Values(m, e, v);
  }

  void Recall_Curve(const Model& m, const PY_Entry& e, const PY_Node_Values& v) {
    k.pu = v[kPu];
    k.p_cyc = v[kPcyc];
    k.p_res = v[kPres];
    k.y50 = v[kY50];
    k.K_lim = v[kKlim];
    k.x = e.x;
    k.xr = v[kXr];
    k.cyclic = m.b_Cyclic;
    Np_flat = v[kNpFlat];
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    if (!PY_Width(m, e)) return false;
    const PY_Node_Values* kept = Recall_PY_Node_Values(m, e);
    bool at_interface = false;
    if (!Node_Values(m, e, kept, at_interface)) return false;
    const bool level = !(std::fabs(m.EffectiveSlopeAngle) > 1e-20);
    const bool reuse = kept && level && (*kept)[kHasCurve] != 0.0 &&
                       (Variant::kInputJ || (*kept)[kJ] == J);
    if (reuse && Variant::kInputJ) {
      Recall_Curve(m, e, *kept);
      return true;
    }
    // On level ground the factors only go to the report: the curve does not use them.
    if (e.print || !level)
      f = Clay_Sloping_Ground_Factors(m.EffectiveSlopeAngle, e.Ys, Clay_Slope_Rule::kSoftClay);
    if (reuse) {
      Recall_Curve(m, e, *kept);
      return true;
    }
    k = Build_Soft_Clay_Curve(e.b, c, gamma, J, e50, e.x, m.EffectiveSlopeAngle, f.F, m.b_Cyclic,
                              Np_flat);
    if (!kept) Keep(m, e, at_interface, level);
    return true;
  }

  double P(const Model&, const PY_Entry&, double u) const { return k.P(u); }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    return k.Small_Deflection_Modulus(e.y_r, e.ym, es);
  }

  bool Check_Modulus(Model& m, const PY_Entry& e, double es, bool small) const {
    if (!std::isnan(es)) return true;
    Variant::Raise_Modulus_Not_A_Number(m, e.n, small);
    return false;
  }

  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    y[1] = 0.0;
    if (m.b_Cyclic) {
      Variant::Fill_Cyclic_Grid(k.y50, y);
      return;
    }
    for (int i = 2; i <= 16; ++i) y[i] = k.y50 * std::pow(2.0 * (i - 1) / 15.0, 3);
    y[17] = 8.5 * k.y50;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    Variant::Write_Report_Block(m, e, *this);
  }

  std::string_view Line7_Text(const Model& m, bool two_curves) const {
    return Variant::Line7_Text(m, two_curves);
  }

  std::string_view Line8_Tail(const Model& m) const { return Variant::Line8_Tail(m); }
};

}  // namespace tarvo
