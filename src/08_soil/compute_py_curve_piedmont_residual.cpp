/*
 * Turns a field-test value into the lateral resistance p of residual soil at a given deflection.
 * The criterion object goes to Run_PY_Criterion; Evaluate fills its fields for one entry, and the
 * curve, grid and report methods only read them, so Evaluate has to come first. When nothing is
 * kept for a node, the test value is read and stored with its modulus and multipliers; otherwise
 * these are recalled and only the products with the pile width are formed again.
 */
#include "08_soil/compute_py_curve_piedmont_residual.h"

#include <cmath>
#include <string>

#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kKPaPerPsi = 6.894757293168;
constexpr double kMeterPerInch = 0.0254;

struct Piedmont_Residual_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = false;

  int test = 0;     // field test type of the layer's top point
  double v = 0.0;   // the test's value at the depth
  double Esi = 0.0; // initial modulus, psi/in or kPa/m
  double K = 0.0;   // initial slope b Esi
  double pu = 0.0;
  double y_lin = 0.0;
  double y_max = 0.0;

  // What is kept of a node for the passes after the first: the test value at its
  // depth and the modulus from it (the curve follows in a few products).
  enum Kept : int { kPm, kYm, kV, kEsi };

  // Returns false as soon as the multipliers or the width fail, which leaves the curve fields
  // unset. The width is fetched on every call because it is not among the kept values, and K, pu
  // and both limits depend on it.
  bool Evaluate(Model& m, PY_Entry& e) {
    const PY_Node_Values* kept = Recall_PY_Node_Values(m, e);
    if (kept) {
      e.pm = (*kept)[kPm];
      e.ym = (*kept)[kYm];
    } else if (!PY_Multipliers(m, e)) {
      return false;
    }
    if (!PY_Width(m, e)) return false;
    // Each layer owns two consecutive entries, so layer 1 reads index 1 and layer 2 reads index 3.
    // The type is read again even for a kept node, since the report block chooses its lines by it.
    test = m.i_FieldTestType[2 * e.layer - 1];
    const bool si = m.IUNITS == i_Units_SI;
    if (kept) {
      v = (*kept)[kV];
      Esi = (*kept)[kEsi];
    } else {
      Test_Modulus(m, e, si);
      PY_Node_Values values{};
      values[kPm] = e.pm;
      values[kYm] = e.ym;
      values[kV] = v;
      values[kEsi] = Esi;
      Keep_PY_Node_Values(m, e, values);
    }
    // With b = 12 in and Esi = 220 psi/in, K = 2640 lb/in per in, pu = 0.008112 * 144 * 220 =
    // about 257 lb/in, y_lin = 0.012 in and y_max = 0.45 in. An Esi of zero makes the whole curve
    // zero.
    K = e.b * Esi;
    pu = 0.00811202840151955 * e.b * e.b * Esi;
    y_lin = 0.001 * e.b;
    y_max = 0.0375 * e.b;
    return true;
  }

  // v and Esi from the layer's field test at the entry's depth.
  void Test_Modulus(Model& m, const PY_Entry& e, bool si) {
    switch (test) {
      case 1:
        // A blow count of 10 gives 220 psi/in, or 10 * 151.68 / 0.0254 = about 59718 kPa/m, which
        // is the same modulus in the other unit system.
        v = fn_Layer_Value_at_Depth_X(m, m.SPTBlowcount, e.layer, e.x_v);
        Esi = si ? v * 151.684660449696 / kMeterPerInch : 22.0 * v;
        break;
      case 2:
        v = fn_Layer_Value_at_Depth_X(m, m.ConeTipResistance, e.layer, e.x_v);
        Esi = si ? v * 0.813581360593824 / kMeterPerInch : 0.813581360593824 * v;
        break;
      case 3:
        v = fn_Layer_Value_at_Depth_X(m, m.DilatometerModulus, e.layer, e.x_v);
        Esi = si ? (v / kKPaPerPsi) * 0.52400155404 / kMeterPerInch : 0.076 * v;
        break;
      case 4:
        v = fn_Layer_Value_at_Depth_X(m, m.PressuremeterModulus, e.layer, e.x_v);
        Esi = si ? (v / kKPaPerPsi) * 1.6202679631499999 / kMeterPerInch : 0.235 * v;
        break;
      default:  // an unknown test offers no resistance
        v = 0.0;
        Esi = 0.0;
        break;
    }
  }

  // The factor in brackets is 1 at u = 0.001 b, so the logarithmic branch starts on the straight
  // line. Its slope falls to zero at u = 0.0375 b, because 1 / 0.216247 - 1 = ln 37.5, so it runs
  // level into the plateau. Small u takes the first branch, which also keeps a zero deflection out
  // of the logarithm.
  double P(const Model&, const PY_Entry& e, double u) const {
    if (u < y_lin) return K * u;
    if (u < y_max) return Esi * e.b * u * (1.0 - 0.21624703162973105 * std::log(1000.0 * u / e.b));
    return pu;
  }

  // At zero deflection p / y would be 0 / 0, so the initial slope stands in for it; a y-multiplier
  // of 2 halves it. When the result is false, es is left untouched.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (e.y_r >= 1e-14) return false;
    es = K / e.ym;
    return true;
  }

  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    y[1] = 0.0;
    y[2] = y_lin;
    // Points 2 to 16 span 14 equal steps. Point 16 is assigned directly so that rounding cannot
    // leave it just short of y_max, and point 17 shows the plateau. For b = 12 in the step is
    // 0.438 / 14 = 0.0313 in.
    const double step = (y_max - y_lin) / 14.0;
    for (int i = 3; i <= 15; ++i) y[i] = y[i - 1] + step;
    y[16] = y_max;
    y[17] = 1.05 * y_max;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const bool si = m.IUNITS == i_Units_SI;
    const char* stress = si ? "kPa" : "psi";
    Write_PY_Block_Start(m, "p-y Curve Computed Using the Piedmont Residual Soil Criteria", e.layer,
                         10);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    switch (test) {
      case 1:
        Write_Label_Text(m, "Type of Field Test", "= Standard Penetration Test");
        Write_Label_Value(m, "SPT  N60-value", v, 12, 3, si ? "blows/0.3 m" : "blows/ft");
        break;
      case 2:
        Write_Label_Text(m, "Type of Field Test", "= Cone Penetration Test");
        Write_Label_Value(m, "CPT qc", v, 12, 3, stress);
        break;
      case 3:
        Write_Label_Text(m, "Type of Field Test", "= Dilatometer Test");
        Write_Label_Value(m, "DMT Edmt", v, 12, 3, stress);
        break;
      case 4:
        Write_Label_Text(m, "Type of Field Test", "= Pressuremeter Test");
        Write_Label_Value(m, "DMT Epmt", v, 12, 3, stress);
        break;
      default:
        break;
    }
    Write_Label_Value(m, "Initial p-y Modulus from Field Tests", Esi, 12, 3,
                      si ? "kPa/m" : "psi/in");
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "Piedmont residual p-y curve depth (m), no. p-y points on curve no. "
               : "Piedmont residual p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for Piedmont residual soil"
                                  : "): y(in), p(lb/in), for Piedmont residual soil";
  }
};

}  // namespace

void Compute_PY_Curve_Piedmont_Residual(Model& m, int layer) {
  Piedmont_Residual_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
