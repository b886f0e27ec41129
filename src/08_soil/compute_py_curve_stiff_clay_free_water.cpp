/*
 * Computes static and cyclic p-y curves for stiff clay with free water. Run_PY_Criterion drives
 * one criterion object through the entries of a layer. For an entry, Evaluate takes the soil
 * values from the lookups or from those kept at an earlier pass, and Curve turns them into the
 * constants that P, Fill_Grid and the report read, so these rely on a successful Evaluate. Below
 * the first layer the average cohesion depends on the entry handled before, which makes the order
 * of entries matter.
 */
#include "08_soil/compute_py_curve_stiff_clay_free_water.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "08_soil/averages_above_depth.h"
#include "08_soil/fn_ac_stiff_clay_free_water.h"
#include "08_soil/fn_as_stiff_clay_free_water.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/strength_at_depth.h"
#include "08_soil/stiff_clay_subgrade_k.h"

namespace tarvo {

namespace {

// Each channel gets the complete text in turn, and then the error code is set, which is the
// printed number plus 100.
void Raise_Zero_Cohesion(Model& m) {
  for (unsigned channel : {kReport, kMessages}) {
    Write_Records(m, channel,
                  {Input_Error_Title(14), "",
                   "An error was detected in the input data used to compute p-y curves in ",
                   "stiff clay with free water.", "",
                   "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
                   "Solution:  Check and compare the values of shear strength and revise the ",
                   "input so that the strength values are correct for the soil type specified.",
                   ""});
  }
  Set_Error_Code(m, "INP00014", 114);
}

// Strength classes below 1,000, 2,000 and 4,000 psf, and from 4,000 psf on.
constexpr Stiff_Clay_Default_K kDefaultK = {
    {{6.944444444444445, 13.88888888888889, 27.77777777777778},
     {47.88025898033334, 95.76051796066668, 191.52103592133335}},
    {// US customary, pci: static, cyclic.
     {{250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}},
     // SI, kN/m3: static, cyclic.
     {{67861.775, 135723.55, 271447.1, 542894.2}, {27144.71, 54289.42, 108578.84, 217157.68}}},
};
// Indexed by the same strength class as the default k: the stronger the clay, the smaller the
// strain.
constexpr double kDefaultE50[4] = {0.011, 0.007, 0.005, 0.004};

// The fields hold the results of the latest entry and are overwritten by the next one. c_prev and
// have_previous are the two that carry information from entry to entry.
struct Stiff_Clay_Free_Water_Criterion {
  static constexpr int kDirections = 2;
  static constexpr bool kSoilMovementLoad = true;

  bool have_previous = false;  // c_prev holds the strength of the entry handled before
  double c_prev = 0.0;

  double c = 0.0;
  double c_avg = 0.0;
  double gamma = 0.0;
  double k = 0.0;
  double e50 = 0.0;
  double As = 0.0;
  double Ac = 0.0;
  double p_ct = 0.0;
  double p_cd = 0.0;
  // The smaller of p_ct and p_cd, and the scale of every branch in P.
  double p_c = 0.0;
  double p_u = 0.0;
  double y50 = 0.0;
  // Deflection scale of the cyclic branches. It is computed for static loading as well but not
  // used by the static curve.
  double y_p = 0.0;
  double E0 = 0.0;
  bool cyclic = false;
  Clay_Slope_Factors f;

  // What is kept of a node for the passes after the first: the values at its
  // depths that do not depend on the deflection.
  enum Kept : int { kC, kAtInterface, kGamma, kCAvg, kK, kE50, kPm, kYm, kX, kAs, kAc };

  // The kept values of a node, with the checks and warnings they raised.
  bool Recall(Model& m, PY_Entry& e, const PY_Node_Values& v) {
    // The multipliers come back first and the width is worked out again, in the order Evaluate
    // uses. The width is not among the kept values.
    e.pm = v[kPm];
    e.ym = v[kYm];
    if (!PY_Width(m, e)) return false;
    c = v[kC];
    const bool at_interface = v[kAtInterface] != 0.0;
    // Evaluate reads this model flag right after fn_c. A recall skips that lookup, so the flag is
    // written back to leave the model as the first pass did.
    m.b_AtInterface = at_interface;
    // The same test as in Evaluate: the first node may have no strength, as at a ground surface
    // where cohesion starts from zero, but a later one stops the run.
    if (e.n > m.CurFirstNode && c < 1e-10) {
      Raise_Zero_Cohesion(m);
      return false;
    }
    Warn_Cohesion(m, at_interface);
    gamma = v[kGamma];
    c_avg = v[kCAvg];
    // c_avg is recalled and does not need this, but a following entry that is evaluated afresh
    // averages with c_prev and must find its true neighbour there.
    c_prev = c;
    have_previous = true;
    k = v[kK];
    e50 = v[kE50];
    e.x = v[kX];
    As = v[kAs];
    Ac = v[kAc];
    return true;
  }

  // Called on recalled passes too, so the warning counts do not depend on whether values were
  // kept. The limits are 500 and 8,000 psf in the units in use: 500 / 144 = 3.472 psi, or 23.94
  // kN/m2. Entries at a layer interface are not counted.
  void Warn_Cohesion(Model& m, bool at_interface) const {
    if (at_interface) return;
    if (m.IUNITS == i_Units_SI) {
      if (c < 23.940129) Add_Warning(m, -3053);
      if (c > 383.04206667) Add_Warning(m, -3054);
    } else {
      if (c < 3.4722222222222223) Add_Warning(m, -3051);
      if (c > 55.55555555555556) Add_Warning(m, -3052);
    }
  }

  // Stores what the lookups gave. p_c, y50, E0 and the other curve constants are left out because
  // Curve rebuilds them, some with the sign of the deflection. A value added here needs its own
  // slot in the enum and a matching line in Recall.
  void Keep(Model& m, const PY_Entry& e, bool at_interface) const {
    PY_Node_Values v{};
    v[kC] = c;
    v[kAtInterface] = at_interface ? 1.0 : 0.0;
    v[kGamma] = gamma;
    v[kCAvg] = c_avg;
    v[kK] = k;
    v[kE50] = e50;
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kX] = e.x;
    v[kAs] = As;
    v[kAc] = Ac;
    Keep_PY_Node_Values(m, e, v);
  }

  // Returns false as soon as a lookup records an error, leaving the later fields with the values
  // of an earlier entry. Values are kept only after all lookups have succeeded.
  bool Evaluate(Model& m, PY_Entry& e) {
    // Copied before the two paths part, since Curve, P, the grid and the report all branch on it.
    cyclic = m.b_Cyclic;
    if (const PY_Node_Values* kept = Recall_PY_Node_Values(m, e)) {
      if (!Recall(m, e, *kept)) return false;
      Curve(m, e);
      return true;
    }
    if (!PY_Multipliers(m, e)) return false;
    if (!PY_Width(m, e)) return false;
    c = fn_c(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    // Taken at once after fn_c, so that the value kept for later passes is the one belonging to
    // the strength lookup, whatever the model flag holds afterwards.
    const bool at_interface = m.b_AtInterface;
    if (e.n > m.CurFirstNode && c < 1e-10) {
      Raise_Zero_Cohesion(m);
      return false;
    }
    Warn_Cohesion(m, at_interface);
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    // In the first layer the average covers the soil above the depth. Deeper down it is the mean
    // of two neighbouring entries: 10 followed by 14 gives 12, and the first entry of a call uses
    // its own strength.
    if (e.layer == 1) {
      c_avg = fn_Avg_Cu_Above_X(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
    } else {
      // Below the first layer the average runs over the entries of the call.
      c_avg = have_previous ? 0.5 * (c_prev + c) : c;
    }
    // Has to follow the averaging, or the entry would be averaged with itself.
    c_prev = c;
    have_previous = true;
    k = Stiff_Clay_Subgrade_K(m, e.layer, e.x_v, c, kDefaultK);
    e50 = fn_E50_at_Depth_X(m, e.x_v);
    // Zero or less asks for the default by strength: a cohesion of 10 psi lies between 6.94 and
    // 13.89, the second class, and gives 0.007. A negative class leaves e50 as it was, and P then
    // returns no resistance.
    if (e50 <= 0.0) {
      const int cls = Stiff_Clay_Strength_Class(kDefaultK, m.IUNITS, c);
      if (cls >= 0) e50 = kDefaultE50[cls];
    }

    e.x = PY_Equivalent_Depth(m, e.layer, e.x_v, 1e-8);
    // Depth in pile widths, the argument of both coefficients. A width of zero gives 0 instead of
    // a division by zero.
    const double z = e.b > 0.0 ? e.x / e.b : 0.0;
    As = fn_As_Stiff_Clay_Free_Water(z);
    Ac = fn_Ac_Stiff_Clay_Free_Water(z);
    Keep(m, e, at_interface);
    Curve(m, e);
    return true;
  }

  // The curve constants from the node's values and the deflection's sign.
  void Curve(const Model& m, const PY_Entry& e) {
    f = Clay_Sloping_Ground_Factors(m.EffectiveSlopeAngle, e.Ys, Clay_Slope_Rule::kStiffClay,
                                    0.7071067811865476);
    // Near the surface a wedge of soil resists, and this grows with depth; deeper down the soil
    // flows around the pile, limited by 11 c b. With gamma = 0.03, b = 20, both cohesions 10 and x
    // = 100, p_ct is 28.9 * 100 + 400 = 3290 and p_cd is 2200, so p_c is 2200.
    p_ct = (gamma * e.b + 2.83 * c_avg) * e.x + 2.0 * c_avg * e.b;
    // The slope changes the wedge resistance alone; p_cd keeps its level-ground value.
    if (std::fabs(m.EffectiveSlopeAngle) > 1e-20) p_ct *= f.F;
    p_cd = 11.0 * c * e.b;
    p_c = std::min(p_ct, p_cd);
    y50 = e50 * e.b;
    y_p = 4.1 * As * y50;
    // The flat tail of the curve, found by putting the last breakpoint into the branches of P:
    // static 0.0625 * 12 As = 0.75 As, cyclic 0.102 * 4.1 As = 0.4182 As. Changing a coefficient
    // in P means changing it here too.
    p_u = cyclic ? (0.936 * Ac - 0.4182 * As) * p_c
                 : (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As) * p_c;
    // Uses the physical depth x0, while the resistances above use the equivalent depth e.x.
    E0 = k * e.x0;
  }

  // Resistance at a deflection of size u, which must not be negative because of the square roots.
  // The pieces meet at their limits up to rounding: at 6 As y50 the static offset is 0.055 *
  // 5^1.25 = 0.411, and at 0.6 y_p the cyclic parabola gives 1 - (1/3)^2.5 = 0.936.
  double P(const Model&, const PY_Entry&, double u) const {
    // Without a strain at half strength the curve has no scale: no resistance.
    if (!(y50 > 0.0)) return 0.0;
    double p = 0.0;
    if (!cyclic) {
      if (u <= As * y50) {
        p = 0.5 * p_c * std::sqrt(u / y50);
      } else if (u <= 6.0 * As * y50) {
        p = 0.5 * p_c * std::sqrt(u / y50) - 0.055 * p_c * std::pow(u / (As * y50) - 1.0, 1.25);
      } else if (u <= 18.0 * As * y50) {
        p = 0.5 * p_c * std::sqrt(6.0 * As) - 0.411 * p_c - 0.0625 * p_c * (u - 6.0 * As * y50) / y50;
      } else {
        p = p_u;
      }
    } else if (u <= 0.6 * y_p) {
      // The absolute value is needed left of the peak at 0.45 y_p, where the base is negative and
      // a power of 2.5 would not be a number. At u = 0 the term is 1 and p is 0.
      p = Ac * p_c * (1.0 - std::pow(std::fabs((u - 0.45 * y_p) / (0.45 * y_p)), 2.5));
    } else if (u <= 1.8 * y_p) {
      p = 0.936 * Ac * p_c - 0.085 * p_c * (u - 0.6 * y_p) / y50;
    } else {
      p = 0.936 * Ac * p_c - 0.102 * p_c * y_p / y50;
    }
    // The initial straight line caps the curve wherever it lies lower. At the ground surface E0 is
    // 0, so the resistance there is 0 for every u.
    return std::min(p, E0 * u);
  }

  // At almost no deflection the secant p / y would tend to 0 / 0, so the slope of the initial line
  // stands in for it.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (e.y_r >= 1e-14) return false;
    es = E0;
    return true;
  }

  // Returns true in every case, so the result of this check does not end the evaluation. Cyclic
  // moduli and small-deflection moduli are not tested.
  bool Check_Modulus(Model& m, const PY_Entry&, double es, bool small) const {
    if (!cyclic && !small && std::isnan(es)) {
      Write_Message(m, "Not-a-Number error in stiff clay with water at line 502");
    }
    return true;
  }

  // The points fall on the breakpoints of P, so the printed table shows the corners. Static ones
  // are multiples of As y50: 0.5 to 6 in steps of 0.5, then 10, 14, 18 and 19, the last one lying
  // on the flat tail.
  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    y[1] = 0.0;
    if (!cyclic) {
      const double a = As * y50;
      for (int i = 2; i <= 13; ++i) y[i] = 0.5 * (i - 1) * a;
      y[14] = 10.0 * a;
      y[15] = 14.0 * a;
      y[16] = 18.0 * a;
      y[17] = 19.0 * a;
      return;
    }
    // The same layout in multiples of y_p: 0.05 to 0.6 in steps of 0.05, then 1.0, 1.4, 1.8 and
    // 1.9.
    for (int i = 2; i <= 13; ++i) y[i] = 0.05 * (i - 1) * y_p;
    y[14] = 1.0 * y_p;
    y[15] = 1.4 * y_p;
    y[16] = 1.8 * y_p;
    y[17] = 1.9 * y_p;
  }

  // The cyclic grid is never stretched.
  double Stretch_Reference(const PY_Entry&, const PY_Grid& y) const { return cyclic ? 0.0 : y[17]; }

  // Cyclic rows are built from the general cells rather than the p-y row writer.
  void Write_Row(Model& m, double y, double p) const {
    if (!cyclic) {
      Write_PY_Table_Row(m, y, p);
      return;
    }
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, y, 12);
    Write_Blanks(m, 5);
    Write_Real_In_Width(m, p, 12);
    Write_Line_End(m);
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool us = m.IUNITS != i_Units_SI;
    const std::string& depth = m.UnitLabelDepth;
    const std::string& force_per_length = m.UnitLabelForcePerLength;
    // US cohesion is held in psi and printed in psf; SI needs no factor.
    const double stress = us ? 144.0 : 1.0;
    Write_PY_Block_Start(
        m,
        cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
               : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
        e.layer, 12);
    // The depth below the pile head is put together from the head's height above ground and the
    // depth x0, not taken from e.x_v.
    Write_PY_Depth_Lines(m, e.layer, m.HeadAboveGround + e.x0, e.x0);
    Write_Label_Value(m, cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                      Report_Depth(m, e.x), 12, 3, depth);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth",
                      c * stress, 12, 3, m.UnitLabelSoilStress);
    Write_Label_Value(m, "Average cohesion between ground surface and depth", c_avg * stress, 12,
                      cyclic && !us ? 3 : 5, m.UnitLabelSoilStress);
    if (us) {
      Write_Label_Value(m, "Average Eff. Unit Weight", gamma * 1728.0, 12, 3, m.UnitLabelUnitWeight);
    } else {
      Write_Label_Value(m, "Average Eff. Unit Weight", gamma, 12, 5, m.UnitLabelUnitWeight);
    }
    Write_PY_Slope_Angle_Lines(m);
    Write_PY_Direction_Line(m, e);
    Write_Label_Value(m, "k", k, 12, 3, m.UnitLabelForcePerVolume);
    Write_Label_Value(m, "Epsilon50", e50, 12, 5);
    Write_Label_Value(m, "y50", y50, 12, 3, m.UnitLabelLength);
    Write_Label_Value(m, "As", As, 12, cyclic ? 3 : 5);
    // The static branches of P and the static p_u do not read Ac, hence the label.
    Write_Label_Value(m, cyclic ? "Ac" : "Ac (not used)", Ac, 12, 5);
    Write_Label_Value(m, "pct", p_ct, 12, 3, force_per_length);
    Write_Label_Value(m, "pcd", p_cd, 12, 3, force_per_length);
    Write_Label_Value(m, "pc", p_c, 12, 3, force_per_length);
    Write_Label_Value(m, "pu", p_u, 12, 3, force_per_length);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_Label_Value(m, "Sloping Ground Factor", f.F, 12, 3);
    if (cyclic) Write_Label_Value(m, "Number of Cycles of Loading", std::trunc(m.NumCycles), 12, 0,
                                  "cycles");
  }

  // The wording is the same for one or two curves, so the flag is left unnamed.
  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. "
               : "Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    if (m.IUNITS == i_Units_SI) {
      return cyclic ? "): y(m),  p(kN/m),  for cyclic stiff clay w/free water"
                    : "): y(m),  p(kN/m),  for static stiff clay w/free water";
    }
    return cyclic ? "): y(in), p(lb/in), for cyclic stiff clay w/free water"
                  : "): y(in), p(lb/in), for static stiff clay w/free water";
  }
};

}  // namespace

void Compute_PY_Curve_Stiff_Clay_Free_Water(Model& m, int layer) {
  // Starting with a new object also clears have_previous, so the first entry of a layer is not
  // averaged with the last one of another layer.
  Stiff_Clay_Free_Water_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
