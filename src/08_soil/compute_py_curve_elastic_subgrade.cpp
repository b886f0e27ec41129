/*
 * Gives the soil resistance as a straight line through the origin whose slope is the subgrade
 * modulus times the pile width. Evaluate settles the modulus k for one depth and must run before
 * P, the small-deflection modulus and the report, which read k and the width and multipliers left
 * in the entry. Run_PY_Criterion drives the object; nothing carries over between calls, because
 * each call builds a new one.
 */
#include "08_soil/compute_py_curve_elastic_subgrade.h"

#include <string>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "08_soil/py_criterion_frame.h"
#include "08_soil/soil_report_lines.h"
#include "08_soil/linear_in_depth.h"

namespace tarvo {

namespace {

struct Elastic_Subgrade_Criterion {
  static constexpr int kDirections = 1;
  static constexpr bool kSoilMovementLoad = true;

  double k = 0.0;

  bool Evaluate(Model& m, PY_Entry& e) {
    // Layer i owns points 2i - 1 and 2i, so layer 3 reads entries 5 and 6 of both arrays.
    const int top = 2 * e.layer - 1;
    const int bottom = 2 * e.layer;
    const double t = m.XLayerPoint[bottom] - m.XLayerPoint[top];
    k = m.ElasticSubgradeK[top];
    // A layer of zero thickness has no slope to follow: its top value.
    if (t != 0.0) {
      k = Linear_In_Depth(e.x_v, m.XLayerPoint[top], m.XLayerPoint[bottom], k,
                          m.ElasticSubgradeK[bottom]);
    }
    if (!PY_Multipliers(m, e)) return false;
    return PY_Width(m, e);
  }

  double P(const Model&, const PY_Entry& e, double u) const { return k * e.b * u; }

  // The spring's modulus does not depend on the deflection.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    // ym stretches the deflections, so it divides the slope and must not be zero: pm = 0.5 with ym
    // = 2 leaves a quarter of k b.
    es = e.pm * k * e.b / e.ym;
    return true;
  }

  void Fill_Grid(const Model&, const PY_Entry& e, PY_Grid& y) const {
    // Steps of b / 80 put the last of the 17 points at 0.2 b.
    const double step = 0.0125 * e.b;
    for (int i = 1; i <= 17; ++i) y[i] = (i - 1) * step;
  }

  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    Write_PY_Block_Start(m, "p-y Curve for Elastic Subgrade", e.layer, 10);
    Write_PY_Depth_Lines(m, e.layer, e.x_v, e.x0);
    Write_Label_Value(m, "Pile diameter", e.b, 12, 3, m.UnitLabelLength);
    Write_Label_Value(m, "Elastic subgrade modulus", k, 12, 3, m.UnitLabelForcePerVolume);
    Write_PY_Multiplier_Lines(m, e.pm, e.ym, 5);
  }

  std::string_view Line7_Text(const Model& m, bool) const {
    return m.IUNITS == i_Units_SI
               ? "elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
               : "elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ";
  }

  std::string_view Line8_Tail(const Model& m) const {
    return m.IUNITS == i_Units_SI ? "): y(m),  p(kN/m),  for elastic subgrade"
                                  : "): y(in), p(lb/in), for elastic subgrade";
  }
};

}  // namespace

void Compute_PY_Curve_Elastic_Subgrade(Model& m, int layer) {
  Elastic_Subgrade_Criterion criterion;
  Run_PY_Criterion(m, layer, criterion);
}

}  // namespace tarvo
