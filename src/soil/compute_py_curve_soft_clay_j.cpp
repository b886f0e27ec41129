/*
 * Computes p-y curves for soft clay with J by giving Run_PY_Criterion an object that holds the
 * soil values of one depth. Evaluate looks up the strength, weight, J and strain values, finds the
 * equivalent depth and builds the curve. The resistance, modulus, grid and report methods only
 * read what Evaluate stored, so they are meaningful only after it has returned true.
 */
#include "soil/compute_py_curve_soft_clay_j.h"

#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/report_writers.h"
#include "soil/averages_above_depth.h"
#include "soil/py_criterion_frame.h"
#include "soil/soft_clay_curve.h"
#include "soil/soft_clay_node_checks.h"
#include "soil/soil_properties_at_depth.h"
#include "soil/soil_report_lines.h"
#include "soil/strength_at_depth.h"

namespace tarvo {

namespace {

// Writes the message block and then sets the error code; it does not stop the run itself, so the
// caller has to return false.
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

// Each Evaluate overwrites these members, so the object describes one depth at a time and a result
// must be used before the next entry is evaluated.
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

  // Returns false at the first failed step, which leaves the later members at their earlier
  // values.
  bool Evaluate(Model& m, PY_Entry& e) {
    if (!PY_Width(m, e)) return false;
    c = fn_c(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    // Copied into a local right after the cohesion lookup, so nothing the later lookups do to the
    // flag can alter the warning below.
    const bool at_interface = m.b_AtInterface;
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    J = fn_J_at_Depth_X(m, e.x_v);
    if (!PY_Multipliers(m, e)) return false;
    Warn_High_Soft_Clay_Cohesion(m, c, at_interface);
    // Cohesion under 1e-10 is an error only for nodes numbered above CurFirstNode; the first node
    // itself goes on with the value found.
    if (e.n > m.CurFirstNode && c < 1e-10) {
      Raise_Zero_Cohesion(m);
      return false;
    }
    if (!Soft_Clay_E50_At_Depth(m, c, e.layer, e.x_v, 38, "soft clay with J", e50)) {
      return false;
    }
    // Both tolerances are the same length: 1e-8 in times 0.0254 is 2.54e-10 m.
    const double tolerance = m.IUNITS == i_Units_SI ? 2.54e-10 : 1e-8;
    // The soil lookups above use the depth x_v; from here on the curve is built at the equivalent
    // depth in e.x.
    e.x = PY_Equivalent_Depth(m, e.layer, e.x_v, tolerance);
    f = Clay_Sloping_Ground_Factors(m.EffectiveSlopeAngle, e.Ys, Clay_Slope_Rule::kSoftClay);
    // Np_flat is set nowhere else in the criterion, so the pu_s line of the report depends on this
    // call.
    k = Build_Soft_Clay_Curve(e.b, c, gamma, J, e50, e.x, m.EffectiveSlopeAngle, f.F, m.b_Cyclic,
                              Np_flat);
    return true;
  }

  double P(const Model&, const PY_Entry&, double u) const { return k.P(u); }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    return k.Small_Deflection_Modulus(e.y_r, e.ym, es);
  }

  // True means es is a number. Otherwise the error raised depends on which path produced it: 35
  // for the default small-deflection modulus, 36 for the computed one.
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

  // Fills points 1 to 17, all scaled by y50, with the origin first.
  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    y[1] = 0.0;
    if (!m.b_Cyclic) {
      // Equal steps in the cube root of y crowd the points near the origin: i = 2 gives (2/15)^3,
      // about 0.0024 y50, and i = 16 gives 2^3 = 8 y50. The next point, at 8.5 y50, lies just past
      // that.
      for (int i = 2; i <= 16; ++i) y[i] = k.y50 * std::pow(2.0 * (i - 1) / 15.0, 3);
      y[17] = 8.5 * k.y50;
      return;
    }
    // The table has an unused entry 0 so that its index matches the point number: y[2] is 0.05 y50
    // and y[17] is 16 y50.
    for (int i = 2; i <= 17; ++i) y[i] = kCyclicGrid[i] * k.y50;
  }

  // The title, the cycle count and the pu_cyclic line all depend on NumCycles being at least 2, so
  // a count of 1.5 prints as static.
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
      // US runs hold inch units and print foot units: 1728 cubic inches to the cubic foot here,
      // 144 square inches to the square foot for the cohesion. A weight of 0.035 lb/in3 prints as
      // 60.48.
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

// The criterion is a local, so no soil value carries over from one call to the next.
void Compute_PY_Curve_Soft_Clay_J(Model& m, int layer) {
  Soft_Clay_J_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
