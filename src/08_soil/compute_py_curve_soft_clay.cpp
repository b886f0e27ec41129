#include "08_soil/compute_py_curve_soft_clay.h"

#include <cmath>
#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soft_clay_curve.h"
#include "08_soil/soft_clay_node_checks.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/strength_at_depth.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

void Raise_Zero_Cohesion(Model& m) {
  const std::string title = Input_Error_Title(12);
  for (unsigned channel : {kMessages, kReport}) {
    Write_Records(m, channel,
                  {title, "",
                   "An error was detected that is related to an incompatibility between the input ",
                   "data defining soil layering and soil shear strength values when computing a ",
                   channel == kMessages ? "p-y curve using the Matlock soft clay criteria."
                                        : "p-y curve using the soft clay criteria.",
                   "", "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
                   "", "Solution:  Please check the depth values for soil layering and soil shear ",
                   "strength values and revise the input data.", ""});
  }
  Set_Error_Code(m, "INP00012", 112);
}

struct Soft_Clay_Criterion {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  double J = 0.5;
  double c = 0.0;
  double gamma = 0.0;
  double e50 = 0.0;
  double Np_flat = 0.0;
  Clay_Slope_Factors f;
  Soft_Clay_Curve k;

  // What is kept of a node for the passes after the first: the properties at its
  // depths and the equivalent depth, and on level ground (where the deflection's
  // sign does not enter it) its curve with the J it was built with.
  enum Kept : int { kC, kAtInterface, kGamma, kPm, kYm, kE50, kX, kHasCurve, kPu, kPcyc, kPres,
                    kY50, kKlim, kXr, kNpFlat, kJ };

  // The properties at the node's depths and the equivalent depth; false when an
  // error was recorded. `kept` receives the node's kept values, if any.
  bool Node_Values(Model& m, PY_Entry& e, bool& at_interface, const PY_Node_Values*& kept) {
    kept = Recall_PY_Node_Values(m, e);
    if (kept) {
      const PY_Node_Values& v = *kept;
      c = v[kC];
      at_interface = v[kAtInterface] != 0.0;
      m.b_AtInterface = at_interface;
      gamma = v[kGamma];
      e.pm = v[kPm];
      e.ym = v[kYm];
      e50 = v[kE50];
      e.x = v[kX];
      return true;
    }
    c = fn_c(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    at_interface = m.b_AtInterface;
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    if (!PY_Multipliers(m, e)) return false;
    if (!Soft_Clay_E50_At_Depth(m, c, e.layer, e.x_v, 37, "soft clay", e50)) return false;
    const double tolerance = m.IUNITS == i_Units_SI ? 2.54e-10 : 1e-8;
    e.x = PY_Equivalent_Depth(m, e.layer, e.x_v, tolerance);
    return true;
  }

  // The curve of the entry: the node's kept one on level ground, else built.
  void Curve(Model& m, const PY_Entry& e, const PY_Node_Values* kept, bool at_interface) {
    const bool level = !(std::fabs(m.EffectiveSlopeAngle) > 1e-20);
    if (kept && level && (*kept)[kHasCurve] != 0.0 && (*kept)[kJ] == J) {
      const PY_Node_Values& v = *kept;
      k.pu = v[kPu];
      k.p_cyc = v[kPcyc];
      k.p_res = v[kPres];
      k.y50 = v[kY50];
      k.K_lim = v[kKlim];
      k.x = e.x;
      k.xr = v[kXr];
      k.cyclic = m.b_Cyclic;
      Np_flat = v[kNpFlat];
      return;
    }
    k = Build_Soft_Clay_Curve(e.b, c, gamma, J, e50, e.x, m.EffectiveSlopeAngle, f.F, m.b_Cyclic,
                              Np_flat);
    if (kept) return;
    PY_Node_Values v{};
    v[kC] = c;
    v[kAtInterface] = at_interface ? 1.0 : 0.0;
    v[kGamma] = gamma;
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
    v[kJ] = J;
    Keep_PY_Node_Values(m, e, v);
  }

  bool Evaluate(Model& m, PY_Entry& e) {
    if (!PY_Width(m, e)) return false;
    bool at_interface = false;
    const PY_Node_Values* kept = nullptr;
    if (!Node_Values(m, e, at_interface, kept)) return false;
    Warn_High_Soft_Clay_Cohesion(m, c, at_interface);
    if (e.n > m.CurFirstNode && c < 1e-10) {
      Raise_Zero_Cohesion(m);
      return false;
    }
    // On level ground the factors only go to the report: the curve does not use them.
    if (e.print || std::fabs(m.EffectiveSlopeAngle) > 1e-20)
      f = Clay_Sloping_Ground_Factors(m.EffectiveSlopeAngle, e.Ys, Clay_Slope_Rule::kSoftClay);
    Curve(m, e, kept, at_interface);
    return true;
  }

  double P(const Model&, const PY_Entry&, double u) const { return k.P(u); }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    return k.Small_Deflection_Modulus(e.y_r, e.ym, es);
  }

  bool Check_Modulus(Model& m, const PY_Entry& e, double es, bool small) const {
    if (!std::isnan(es)) return true;
    if (small) {
      Raise_PY_Modulus_Not_A_Number(
          m, "**** Runtime Error No. 33 ****",
          "The default value of soil modulus computed in soft clay is not-a-number for node number ",
          e.n, 33);
    } else {
      Raise_PY_Modulus_Not_A_Number(
          m, "**** Runtime Error No. 34 ****",
          "The computed value of soil modulus computed in soft clay is not-a-number for node number ",
          e.n, 34);
    }
    return false;
  }

  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    const double y50 = k.y50;
    y[1] = 0.0;
    if (!m.b_Cyclic) {
      for (int i = 2; i <= 15; ++i) y[i] = y50 * std::pow(2.0 * (i - 1) / 15.0, 3);
      y[16] = 8.0 * y50;
      y[17] = 8.5 * y50;
      return;
    }
    for (int i = 2; i <= 14; ++i) y[i] = y50 * std::pow((i - 1) * 1.4422495703074083 / 14.0, 3);
    y[15] = 3.0 * y50;
    y[16] = 15.0 * y50;
    y[17] = 16.0 * y50;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool us = m.IUNITS != i_Units_SI;
    const bool cycles = m.NumCycles >= 2.0;
    const std::string& depth = m.UnitLabelDepth;
    Write_PY_Sloping_Block_Head(
        m, e,
        cycles ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
               : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, "Average effective unit weight", gamma, 12, 5, m.UnitLabelForcePerVolume);
    if (us) Write_Label_Value(m, "Average effective unit weight", gamma * 1728.0, 12, 3,
                              m.UnitLabelUnitWeight);
    Write_Label_Value(m, "Undrained cohesion", c, 12, 3, m.UnitLabelStress);
    if (us) Write_Label_Value(m, "Undrained cohesion", c * 144.0, 12, 3, m.UnitLabelSoilStress);
    Write_Label_Value(m, "Epsilon_50", e50, 12, 4);
    Write_Label_Value(m, "J (default value)", J, 12, 4);
    Write_Label_Value(m, "Transition depth Xr", Report_Depth(m, k.xr), 12, 3, depth);
    Write_Label_Value(m, "Static pu_s for flat ground", c * e.b * Np_flat, 12, 3,
                      m.UnitLabelForcePerLength);
    Write_Label_Value(m, "Static pu_d for flat ground", 9.0 * c * e.b, 12, 3,
                      m.UnitLabelForcePerLength);
    Write_Label_Value(m, "y_50", k.y50, 12, 5, m.UnitLabelLength);
    Write_Label_Value(m, "p-multiplier", e.pm, 12, 3);
    Write_Label_Value(m, "y-multiplier", e.ym, 12, 3);
    if (cycles) Write_Label_Value(m, "Number of cycles of loading", std::trunc(m.NumCycles), 12, 0,
                                  "cycles");
    Write_Label_Value(m, "Positive-y Sloping Ground Factor", f.P, 12, 3);
    Write_Label_Value(m, "Negative-y Sloping Ground Factor", f.N, 12, 3);
    Write_Label_Value(m, "Sloping Ground Factor", f.F, 12, 3);
    Write_Label_Value(m, "Positive-y, static pu", k.pu, 12, 3, m.UnitLabelForcePerLength);
    if (cycles) Write_Label_Value(m, "Positive-y, cyclic pu", k.p_cyc, 12, 3,
                                  m.UnitLabelForcePerLength);
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI ? "Soft clay p-y curve depth (m), no. p-y points on curve no. "
                                  : "Soft clay p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for soft clay"
                                  : "): y(in), p(lb/in), for soft clay";
  }
};

}  // namespace

void Compute_PY_Curve_Soft_Clay(Model& m, int layer) {
  Soft_Clay_Criterion criterion;
  criterion.J = m.DefaultJFactor;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
