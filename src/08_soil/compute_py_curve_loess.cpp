#include "08_soil/compute_py_curve_loess.h"

#include <cmath>
#include <string>

#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_properties_at_depth.h"
#include "08_soil/soil_report_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// The printed curve at these multiples of the reference deflection.
constexpr double kGrid[18] = {0.0, 0.0,  0.25, 0.5,  0.75, 1.0,  1.5,  2.0,  3.0,
                              4.0, 6.0,  8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

void Raise_Too_Many_Cycles(Model& m, int layer) {
  Write_Records(
      m, kReport,
      {"", "", Input_Error_Title(70), "",
       "Problem: Soil layer " + Format_I0(layer) +
           " is a loess and the input value for the number of cycles of loading = " +
           Format_F(m.NumCycles, 12, 1, m.Report.comma),
       "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles "
       "of loading. ",
       "Solution: Revise the input data so that the number of cycles of loading is in the range "
       "of 1 to 10.",
       ""});
  Set_Error_Code(m, "INP00070", 170);
}

struct Loess_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = false;

  int layer = 0;
  double N = 1.0;      // number of cycles, 1 for static loading without a count
  double y_ref = 0.0;  // reference deflection, 0.117 in
  double qc_adj = 0.0; // cone tip resistance after the near-surface reduction
  double pu0 = 0.0;
  double pu = 0.0;
  double Ei = 0.0;
  bool near_surface = false;

  bool Begin_Call(Model& m) {
    N = std::fabs(m.NumCycles);
    if (N == 0.0) N = 1.0;
    if (N > 10.1) {
      Raise_Too_Many_Cycles(m, layer);
      return false;
    }
    y_ref = m.IUNITS == i_Units_SI ? 0.0029718 : 0.117;
    return true;
  }

  // What is kept of a node for the passes after the first: its whole curve (no
  // value of it depends on the deflection).
  enum Kept : int { kPm, kYm, kNearSurface, kQcAdj, kPu0, kPu, kEi };

  bool Evaluate(Model& m, PY_Entry& e) {
    if (!PY_Width(m, e)) return false;
    if (const PY_Node_Values* kept = Recall_PY_Node_Values(m, e)) {
      const PY_Node_Values& v = *kept;
      e.pm = v[kPm];
      e.ym = v[kYm];
      near_surface = v[kNearSurface] != 0.0;
      qc_adj = v[kQcAdj];
      pu0 = v[kPu0];
      pu = v[kPu];
      Ei = v[kEi];
      return true;
    }
    if (!PY_Multipliers(m, e)) return false;
    const double qc = fn_qc_at_Depth_X(m, e.layer, m.IUNITS, e.x_v);
    // Within two widths of the pile head the cone resistance is scaled by
    // x/(2b) + 0.5: half of qc at the pile head. The layering correction's F1
    // integral uses the same factor, so both must change together.
    near_surface = e.x_p < 2.0 * e.b;
    qc_adj = near_surface ? qc * (e.x_p / (2.0 * e.b) + 0.5) : qc;
    pu0 = 0.409 * qc_adj;
    // A count below one cycle (accepted by the check) divides as one cycle: the
    // divisor would otherwise reach zero at 0.0155 cycles and turn negative below.
    pu = e.b * pu0 / (1.0 + 0.24 * std::log(std::fmax(N, 1.0)));
    Ei = pu / y_ref;
    PY_Node_Values v{};
    v[kPm] = e.pm;
    v[kYm] = e.ym;
    v[kNearSurface] = near_surface ? 1.0 : 0.0;
    v[kQcAdj] = qc_adj;
    v[kPu0] = pu0;
    v[kPu] = pu;
    v[kEi] = Ei;
    Keep_PY_Node_Values(m, e, v);
    return true;
  }

  double P(const Model&, const PY_Entry&, double u) const {
    return Ei * u / ((1.0 + 0.1 * std::exp(-u / y_ref)) * (u / y_ref) + 1.0);
  }

  // The hyperbola's secant is defined down to zero deflection, where it is Ei.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    es = (e.pm / e.ym) * Ei / ((1.0 + 0.1 * std::exp(-e.y_r / y_ref)) * (e.y_r / y_ref) + 1.0);
    return true;
  }

  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    for (int i = 1; i <= 17; ++i) y[i] = kGrid[i] * y_ref;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    const std::string& stress = m.UnitLabelStress;
    Write_PY_Block_Start(m, "p-y Curve for Loess", e.layer, 10);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, near_surface ? "Depth Adj. Cone tip resistance" : "Cone tip resistance",
                      qc_adj, 12, 3, stress);
    Write_Label_Value(m, "Initial Modulus, Ei", Ei, 12, 3, stress);
    Write_Label_Value(m, "p_u0", pu0, 12, 3, stress);
    Write_Label_Value(m, "p_u", pu, 12, 3, m.UnitLabelForcePerLength);
    Write_Label_Value(m, "Number of Cycles of Loading", std::trunc(m.NumCycles), 12, 0, "cycles");
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI ? "Loess p-y curve depth (m), no. p-y points on curve no. "
                                  : "Loess p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for Loess"
                                  : "): y(in), p(lb/in), for Loess";
  }
};

}  // namespace

void Compute_PY_Curve_Loess(Model& m, int layer) {
  Loess_Criterion criterion;
  criterion.layer = layer;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
