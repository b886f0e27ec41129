#include "08_soil/compute_py_curve_soft_clay_j.h"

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
  Write_Records(m, kBoth,
                {Input_Error_Title(71), "",
                 "An error was detected that is related to an incompatibility between the input ",
                 "data defining soil layering and soil shear strength values when computing a ",
                 "p-y curve using the API soft clay criteria.",
                 "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                 "Solution: Please compare the depth values for soil layering and soil shear ",
                 "          strength values and revise the input data.", ""});
  Set_Error_Code(m, "INP00071", 171);
}

// The cyclic curve is printed at these multiples of y50.
constexpr double kCyclicGrid[18] = {0.0, 0.0,  0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6,
                                    0.8, 1.0,  1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

struct Soft_Clay_J_Criterion {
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
  // sign does not enter it) its curve.
  enum Kept : int { kC, kAtInterface, kGamma, kJ, kPm, kYm, kE50, kX, kHasCurve, kPu, kPcyc,
                    kPres, kY50, kKlim, kXr, kNpFlat };

  // The properties at the node's depths, the equivalent depth and the checks on
  // them; false when an error was recorded.
  bool Node_Values(Model& m, PY_Entry& e, const PY_Node_Values* kept, bool& at_interface) {
    if (kept) {
      const PY_Node_Values& v = *kept;
      c = v[kC];
      at_interface = v[kAtInterface] != 0.0;
      m.b_AtInterface = at_interface;
      gamma = v[kGamma];
      J = v[kJ];
      e.pm = v[kPm];
      e.ym = v[kYm];
    } else {
      c = fn_c(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      at_interface = m.b_AtInterface;
      gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      J = fn_J_at_Depth_X(m, e.x_v);
      if (!PY_Multipliers(m, e)) return false;
    }
    Warn_High_Soft_Clay_Cohesion(m, c, at_interface);
    if (e.n > m.CurFirstNode && c < 1e-10) {
      Raise_Zero_Cohesion(m);
      return false;
    }
    if (kept) {
      e50 = (*kept)[kE50];
      e.x = (*kept)[kX];
      return true;
    }
    if (!Soft_Clay_E50_At_Depth(m, c, e.layer, e.x_v, 38, "soft clay with J", e50)) {
      return false;
    }
    const double tolerance = m.IUNITS == i_Units_SI ? 2.54e-10 : 1e-8;
    e.x = PY_Equivalent_Depth(m, e.layer, e.x_v, tolerance);
    return true;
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

  bool Evaluate(Model& m, PY_Entry& e) {
    if (!PY_Width(m, e)) return false;
    const PY_Node_Values* kept = Recall_PY_Node_Values(m, e);
    bool at_interface = false;
    if (!Node_Values(m, e, kept, at_interface)) return false;
    const bool level = !(std::fabs(m.EffectiveSlopeAngle) > 1e-20);
    if (kept && level && (*kept)[kHasCurve] != 0.0) {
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
      return true;
    }
    // On level ground the factors only go to the report: the curve does not use them.
    if (e.print || !level)
      f = Clay_Sloping_Ground_Factors(m.EffectiveSlopeAngle, e.Ys, Clay_Slope_Rule::kSoftClay);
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
    if (small) {
      Raise_PY_Modulus_Not_A_Number(m, "**** Runtime Error No. 35 ****",
                                    "The default value of soil modulus computed in API soft clay "
                                    "is not-a-number for node number ",
                                    e.n, 35);
    } else {
      Raise_PY_Modulus_Not_A_Number(m, "**** Runtime Error No 36. ****",
                                    "The computed value of soil modulus computed in API soft clay "
                                    "is not-a-number for node number ",
                                    e.n, 36);
    }
    return false;
  }

  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    y[1] = 0.0;
    if (!m.b_Cyclic) {
      for (int i = 2; i <= 16; ++i) y[i] = k.y50 * std::pow(2.0 * (i - 1) / 15.0, 3);
      y[17] = 8.5 * k.y50;
      return;
    }
    for (int i = 2; i <= 17; ++i) y[i] = kCyclicGrid[i] * k.y50;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool us = m.IUNITS != i_Units_SI;
    const bool cycles = m.NumCycles >= 2.0;
    const std::string& force_per_length = m.UnitLabelForcePerLength;
    Write_PY_Sloping_Block_Head(
        m, e,
        cycles ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
               : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    if (us) {
      Write_Label_Value(m, "Average effective unit weight", gamma * 1728.0, 12, 5,
                        m.UnitLabelUnitWeight);
      Write_Label_Value(m, "Undrained cohesion", c * 144.0, 12, 3, m.UnitLabelSoilStress);
    } else {
      Write_Label_Value(m, "Average effective unit weight", gamma, 12, 5,
                        m.UnitLabelForcePerVolume);
      Write_Label_Value(m, "Undrained cohesion", c, 12, 3, m.UnitLabelSoilStress);
    }
    Write_Label_Value(m, "Epsilon_50", e50, 12, 3);
    Write_Label_Value(m, "J parameter", J, 12, 3);
    Write_Label_Value(m, "pu_s", c * e.b * Np_flat, 12, 3, force_per_length);
    Write_Label_Value(m, "pu_d", 9.0 * c * e.b, 12, 3, force_per_length);
    Write_Label_Value(m, "y_50", k.y50, 12, 5, m.UnitLabelLength);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 3);
    if (cycles) {
      // An absurd count still prints as an integer field (asterisks when too wide).
      const double n = std::fmin(std::trunc(m.NumCycles), 2.0e9);
      Write_Label_Int(m, "Number of cycles of loading", static_cast<int>(n), 12);
    }
    Write_Label_Value(m, "Positive-y Sloping Ground Factor", f.P, 12, 3);
    Write_Label_Value(m, "Negative-y Sloping Ground Factor", f.N, 12, 3);
    Write_Label_Value(m, "Sloping Ground Factor", f.F, 12, 3);
    Write_Label_Value(m, "pu_static", k.pu, 12, 3, force_per_length);
    if (cycles) Write_Label_Value(m, "pu_cyclic", k.p_cyc, 12, 3, force_per_length);
  }

  std::string_view Line7_Text(const Model& m, bool two_curves) const {
    if (m.IUNITS == i_Units_SI) {
      return two_curves ? "API soft clay p-y curve depth (m), no. p-y points on curve no. "
                        : "API soft clay p-y curve depth (m), no. points on p-y curve no. ";
    }
    return two_curves ? "API soft clay p-y curve depth (in), no. p-y points on curve no. "
                      : "API soft clay p-y curve depth (in), no. points on p-y curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for API soft clay"
                                  : "): y(in), p(lb/in), for API soft clay";
  }
};

}  // namespace

void Compute_PY_Curve_Soft_Clay_J(Model& m, int layer) {
  Soft_Clay_J_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
