/*
 * Computes the p-y curve of strong brittle rock as a steep line, a flatter line and then a drop to
 * a residual resistance that depends on unit weight and depth. Evaluate takes the soil properties
 * from the depth lookups, or from the values kept on an earlier pass, and derives the two
 * breakpoints from them. The curve, grid and report methods only read the resulting fields, so
 * they depend on a successful Evaluate.
 */
#include "08_soil/compute_py_curve_vuggy_limestone.h"

#include <string>

#include "08_soil/averages_above_depth.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/strength_at_depth.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

struct Vuggy_Limestone_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = false;
  // The rock fails in place: soil movement does not enter its curve.
  static constexpr bool kDeflectionOnly = true;

  double qu = 0.0;
  double su = 0.0;
  double gamma = 0.0;
  double ya = 0.0;
  double yb = 0.0;
  double ki = 0.0;

  // What is kept of a node for the passes after the first: the properties at its
  // depths (the curve follows from them in a few products).
  enum Kept : int { kQu, kAtInterface, kGamma, kPm, kYm };

  bool Evaluate(Model& m, PY_Entry& e) {
    // The width is settled on both paths because it is not among the kept values, and ya and yb
    // below scale with it.
    if (!PY_Width(m, e)) return false;
    if (const PY_Node_Values* kept = Recall_PY_Node_Values(m, e)) {
      const PY_Node_Values& v = *kept;
      qu = v[kQu];
      // The model's flag is restored along with the strength, so a recalled node leaves it as the
      // first lookup did.
      m.b_AtInterface = v[kAtInterface] != 0.0;
      gamma = v[kGamma];
      e.pm = v[kPm];
      e.ym = v[kYm];
    } else {
      qu = fn_c(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      // The flag is copied before the other services run, so the value kept is the one that
      // belongs to this strength lookup.
      const bool at_interface = m.b_AtInterface;
      gamma = fn_Avg_Effective_Unit_Weight_Above_X(m, e.x_v);
      if (m.i_Error_Code != 0) return false;
      if (!PY_Multipliers(m, e)) return false;
      PY_Node_Values v{};
      v[kQu] = qu;
      v[kAtInterface] = at_interface ? 1.0 : 0.0;
      v[kGamma] = gamma;
      v[kPm] = e.pm;
      v[kYm] = e.ym;
      Keep_PY_Node_Values(m, e, v);
    }
    su = 0.5 * qu;
    ya = 0.0004 * e.b;
    // (b su - 0.8 b su) / (100 su) + 0.0004 b is 0.0024 b; a zero strength keeps that value.
    yb = su != 0.0 ? (e.b * su - 0.8 * e.b * su) / (100.0 * su) + 0.0004 * e.b : 0.0024 * e.b;
    ki = 2000.0 * su;
    // This check follows both branches, so a recalled node counts the warning again. A node
    // exactly at the layer's top is exempt.
    if (e.x_v > m.XLayerTop[e.layer]) {
      const bool us = m.IUNITS != i_Units_SI;
      const double low = us ? 1000.0 : 6894.76;
      const double high = us ? 2500.0 : 17236.89;
      if (qu < low || qu > high) Add_Warning(m, -308);
    }
    return true;
  }

  // With b = 50 and su = 1000, ya is 0.02 and yb is 0.12. Both lines give 40000 at ya, and the
  // second reaches b su = 50000 at yb. Just past yb the resistance falls abruptly to the residual
  // value, for example 200 for gamma = 0.08 and x0 = 100.
  double P(const Model&, const PY_Entry& e, double y) const {
    if (y < ya) return ki * y;
    if (y <= yb) return 100.0 * su * (y - ya) + 0.8 * e.b * su;
    return 0.5 * gamma * e.b * e.x0;  // what is left once the rock has failed
  }

  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (e.y_r >= 1e-14) return false;
    // The deflection multiplier divides the slope, so a value above 1 softens the response.
    es = ki / e.ym;
    return true;
  }

  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    y[1] = 0.0;
    // Point 2 falls on ya and point 16 one step short of yb. The grid ends at yb, which P still
    // counts to the second line, so the residual branch is not sampled.
    for (int i = 2; i <= 16; ++i) y[i] = ya + (i - 2) * (yb - ya) / 15.0;
    y[17] = yb;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    Write_PY_Block_Start(m, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria", e.layer, 12);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, "Pile diameter", Report_Width_Small(m, e.b), 12, 3, m.UnitLabelSmallLength);
    Write_Label_Value(m, "Uniaxial compressive strength", qu, 12, 3, m.UnitLabelStress);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "
               : "Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for vuggy limestone rock"
                                  : "): y(in), p(lb/in), for vuggy limestone rock";
  }
};

}  // namespace

void Compute_PY_Curve_Vuggy_Limestone(Model& m, int layer) {
  Vuggy_Limestone_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
