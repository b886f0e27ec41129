/*
 * Builds p-y curves for liquefied sand from the power law p = Pd A (B y)^C, with y in mm and p in
 * kN/m, held flat once it reaches an upper limit. Run_PY_Criterion drives the criterion object:
 * Evaluate fills the fields for one entry, and P, Fill_Grid and the report block read them, so
 * Evaluate has to succeed first. The law itself is metric; US widths and depths are converted on
 * the way in and resistances and deflections on the way out. Evaluate also stores the finished
 * curve in the model, from which later passes restore it.
 */
#include "08_soil/compute_py_curve_liquefied_sand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kLbPerInPerKNPerM = 5.710147152;

// The unscaled printed deflections of a curve that never reaches the cap.
constexpr PY_Grid kGridSI = {0.0,   0.0,   0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045,
                             0.06,  0.075, 0.09,  0.1,    0.115, 0.125, 0.14, 0.15, 0.1575};
// Entry 16 is 150 mm in inches, where an uncapped curve goes flat, and entry 17 lies 5 percent
// beyond it. Points count from 1, so entry 0 is only a filler.
constexpr PY_Grid kGridUS = {0.0, 0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                             3.0, 3.5, 4.0,   4.5,  5.0,   5.5, 5.905511811023622,
                             6.200787401574804};

struct Liquefied_Sand_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = true;

  double gamma = 0.0, bm = 0.0, Pd = 0.0, z = 0.0, A = 0.0, B = 0.0, C = 0.0;
  double pu = 0.0, yu = 0.0;
  bool capped = false;

  bool Begin_Call(Model& m) {
    if (m.NumCycles <= 0.0) m.NumCycles = 1.0;
    return true;
  }

  // What is kept of a node for the passes after the first: its whole curve (no
  // value of it depends on the deflection).
  enum Kept : int { kPm, kYm, kGamma, kBm, kPd, kZ, kA, kB, kC, kPu, kYu, kCapped };

  // One object serves entry after entry, so both paths must set every field that P reads. The
  // width is not among the kept values and is therefore fetched again on the recall path.
  bool Evaluate(Model& m, PY_Entry& e) {
    if (const PY_Node_Values* kept = Recall_PY_Node_Values(m, e)) {
      const PY_Node_Values& v = *kept;
      e.pm = v[kPm];
      e.ym = v[kYm];
      if (!PY_Width(m, e)) return false;
      gamma = v[kGamma];
      bm = v[kBm];
      Pd = v[kPd];
      z = v[kZ];
      A = v[kA];
      B = v[kB];
      C = v[kC];
      pu = v[kPu];
      yu = v[kYu];
      capped = v[kCapped] != 0.0;
      return true;
    }
    if (!PY_Multipliers(m, e)) return false;
    if (!PY_Width(m, e)) return false;
    gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
    if (m.i_Error_Code != 0) return false;
    const bool si = m.IUNITS == i_Units_SI;
    bm = si ? e.b : 0.0254 * e.b;
    // The two branches nearly meet at 0.3 m: the first gives 1.0 and the logarithm 1.013.
    Pd = bm <= 0.3 ? bm / 0.3 : 3.81 * std::log(bm) + 5.6;
    // z is in meters in both unit systems. Below the first layer it is the depth of 10 kN/m3
    // material with the same vertical stress; 0.0368396 is that unit weight in lb/in3.
    if (si) {
      z = e.layer == 1 ? e.x0 : e.x0 * gamma / 10.0;
    } else {
      z = e.layer == 1 ? 0.0254 * e.x0 : 0.0254 * gamma * e.x0 / 0.0368396;
    }
    A = 3e-7 * std::pow(1.0 + z, 6.05);
    B = 2.8 * std::pow(1.0 + z, 0.11);
    C = 2.85 * std::pow(1.0 + z, -0.41);
    // The limit is the smaller of 15 kN/m and the value at 150 mm, before the factor Pd. At z = 0
    // the law gives about 9.0 kN/m at 150 mm, so the curve is uncapped and yu is 150 mm. At z = 3
    // m it would give about 29, so it is capped at 15 and yu falls to about 100 mm.
    const double p150 = A * std::pow(150.0 * B, C);
    const double p_cap = std::min(p150, 15.0);
    capped = p150 >= 15.0;
    // Where A (B y)^C reaches 15 kN/m (the diameter factor cancels).
    const double yu_mm = capped ? std::exp(std::log(15.0 / A) / C - std::log(B)) : 150.0;
    if (si) {
      yu = yu_mm / 1000.0;
      pu = Pd * p_cap;
    } else {
      yu = yu_mm / 25.4;
      pu = Pd * kLbPerInPerKNPerM * p_cap;
    }
    PY_Node_Values v{};
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kGamma] = gamma;
    v[kBm] = bm;
    v[kPd] = Pd;
    v[kZ] = z;
    v[kA] = A;
    v[kB] = B;
    v[kC] = C;
    v[kPu] = pu;
    v[kYu] = yu;
    v[kCapped] = capped ? 1.0 : 0.0;
    Keep_PY_Node_Values(m, e, v);
    return true;
  }

  double P(const Model& m, const PY_Entry&, double u) const {
    // The factors 1000 and 25.4 turn u into mm for the law. u must not be negative, because C is
    // in general fractional.
    if (m.IUNITS == i_Units_SI) return std::min(pu, Pd * A * std::pow(1000.0 * B * u, C));
    return std::min(pu, kLbPerInPerKNPerM * Pd * A * std::pow(25.4 * B * u, C));
  }

  // The curve has no initial stiffness.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    // Answers only at a deflection of exactly 0, where a secant p/y would be 0/0. Otherwise es is
    // left unset.
    if (e.y_r != 0.0) return false;
    es = 0.0;
    return true;
  }

  void Fill_Grid(const Model& m, const PY_Entry&, PY_Grid& y) const {
    if (!capped) {
      y = m.IUNITS == i_Units_SI ? kGridSI : kGridUS;
      return;
    }
    // Fifteen equal steps run from 0 to yu, then one point shows the plateau: yu = 0.15 m gives
    // steps of 0.01 m and a last point at 0.1575 m.
    for (int i = 1; i <= 16; ++i) y[i] = (i - 1) * yu / 15.0;
    y[17] = 1.05 * yu;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool si = m.IUNITS == i_Units_SI;
    Write_String(m, "");
    Write_String(m, "");
    Write_String(m, "p-y Curve Computed Using Liquefied Sand Criteria");
    Write_String(m, "");
    Write_String(m, "");
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    if (e.layer > 1) {
      Write_Label_Value(m, "Normalized depth below ground surface in meters*", z, 12, 3, "m");
    }
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, "Pile diameter in meters", bm, 12, 3, "m");
    if (si) {
      Write_Label_Value(m, "Average effective unit weight", gamma, 12, 5, m.UnitLabelForcePerVolume);
    } else {
      Write_Label_Value(m, "Average effective unit weight", gamma * 1728.0, 12, 3,
                        m.UnitLabelUnitWeight);
    }
    Write_Label_Value(m, "A", A, 12, 5);
    Write_Label_Value(m, "B", B, 12, 5);
    Write_Label_Value(m, "C", C, 12, 5);
    Write_Label_Value(m, "Pd", Pd, 12, 5);
    Write_Label_Value(m, "Upper limit on P", pu, 12, 3, m.UnitLabelForcePerLength);
    Write_Label_Value(m, "Yu", yu, 12, 5, m.UnitLabelLength);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
    Write_String(m, "");
    if (e.layer > 1) {
      Write_String(m, "The depth of the p-y curve was equated to the initial vertical stress divided ");
      Write_String(m, "by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    // Tests the normalized depth, so heavy overburden can bring the note out at a physical depth
    // of less than 6 m.
    if (z > 6.0) {
      Write_String(m, "NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
      Write_String(m, "6.0 meters recommended by Rollins, et al. (2005)");
    }
  }

  void Write_After_Table(Model& m, const PY_Entry&) const { Write_String(m, ""); }

  std::string_view Line7_Text(const Model&, bool) const {
    return "p-y curve depth in liquefied sand, no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for liquefied sand"
                                  : "): y(in), p(lb/in), for liquefied sand";
  }
};

}  // namespace

void Compute_PY_Curve_Liquefied_Sand(Model& m, int layer) {
  Liquefied_Sand_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
