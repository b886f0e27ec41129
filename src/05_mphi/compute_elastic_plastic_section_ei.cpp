/*
 * Gives each node of a section its moment and shear capacity, then stores and writes
 * elastic-plastic moment-curvature curves for the section. Node capacities follow the dimensions
 * at the node's depth, scaled from the plastic moment at the top. The curves use only the end
 * properties: one set for the top and, for shapes that may taper, one for the bottom. The curves
 * are stored first, because the plot records are written from the store.
 */
#include "05_mphi/compute_elastic_plastic_section_ei.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "05_mphi/compute_elastic_section_ei.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr double kPi = 3.141592653589793;

// A value linear in depth from `top` at the section's top to `bottom` at its bottom.
double Along(double top, double bottom, double x, double x_top, double length) {
  // A section of zero length has no slope to divide by, so the top value stands. Otherwise top 12,
  // bottom 8 and length 100 give 11 at 25 below the top.
  if (length == 0.0) return top;
  return top + (bottom - top) / length * (x - x_top);
}

// The elastic-perfectly-plastic curve of plastic moment mp and stiffness ei.
void Fill_Curve(StoreCurveTable<double>& C, StoreCurveTable<double>& EI, StoreCurveTable<double>& M, int s,
                int t, double mp, double ei, double k) {
  // The yield curvature, split into 100 equal steps for the elastic branch: mp 3,600,000 and ei
  // 1.8e10 give phi_y 0.0002 and steps of 0.000002, and point 100 lands on mp. Zero stiffness must
  // not be divided by.
  const double phi_y = ei != 0.0 ? mp / ei : 0.0;
  const double dphi = phi_y / 100.0;
  for (int p = 1; p <= 100; ++p) {
    double product = p * dphi * ei;
    if (std::fabs(product) < 9.9999e-99) product = 0.0;
    C[s][t][p] = p * dphi;
    EI[s][t][p] = ei / k;
    M[s][t][p] = product / k;
  }
  for (int i = 1; i <= 50; ++i) {
    const int p = 100 + i;
    // Plastic points are 20 elastic steps apart: the first lies at 1.2 times the yield curvature,
    // the last at 100 + 20 x 50 = 1100 steps, or 11 times.
    const double curvature = 100.0 * dphi + 20.0 * i * dphi;
    const double moment = mp * (1.0 + 2e-8 * i);  // a trace of hardening keeps moments rising
    C[s][t][p] = curvature;
    M[s][t][p] = moment / k;
    // The secant stiffness, which falls along the plateau to about 1/11 of ei at the last point.
    EI[s][t][p] = curvature != 0.0 ? moment / curvature / k : ei / k;
  }
}

void Curve_Records(Model& m, const StoreCurveTable<double>& C, const StoreCurveTable<double>& EI,
                   const StoreCurveTable<double>& M, int s, int t, double thrust, double nominal,
                   const std::string& head_label, const std::string& point_head) {
  std::string values;
  Append_Plot_I5(values, kStorePoints);
  values += std::string(10, ' ');
  Append_Plot_ES(values, thrust);
  Append_Plot_ES(values, nominal);
  Write_Plot_Record(m, values, head_label);
  for (int p = 1; p <= kStorePoints; ++p) {
    values.clear();
    Append_Plot_ES(values, M[s][t][p]);
    Append_Plot_ES(values, EI[s][t][p]);
    Append_Plot_ES(values, C[s][t][p]);
    Write_Plot_Record(m, values, point_head + Format_I0(s) + ", AxLd#=" + Format_I0(t) + ", Pnt#=" + Format_I0(p));
  }
}

}  // namespace

void Compute_Elastic_Plastic_Section_EI(Model& m, int s) {
  if (s < 1 || s > kStoreSections) return;
  const Section_Record& r = m.Pile_Sections[s];
  Write_Message(m, "Start of computing elastic-plastic stiffness and moment capacity of Section " + Format_I0(s));
  const int shape = r.Elastic_Shape_Code;
  const double L = r.LengthOfSection;
  const double x_bottom = r.XSectionBottom;
  const double x_top = x_bottom - L;
  const double e = r.EElastic;
  const double ei_top = e * r.InertiaTop;

  auto governing = [&](double x) {  // D(x): depth (shape 1) or width/diameter
    return shape == 1 ? Along(r.ShapeDepthTop, r.ShapeDepthBottom, x, x_top, L)
                      : Along(r.WidthTop, r.WidthBottom, x, x_top, L);
  };
  const double c_top = governing(x_top) / 2.0;
  const bool steel_shape = shape == 4 || shape == 5 || shape == 7 || shape == 8;
  // The stress at the top's outer fibre that reproduces MpTop through Mp c / I; capacities further
  // down are this stress times the local section modulus. MpTop 1,000,000, c 10 and inertia 10,000
  // give 1000. The four excluded shapes never use it below.
  const double sigma = steel_shape || r.InertiaTop == 0.0 ? 0.0 : r.MpTop * c_top / r.InertiaTop;
  const bool width_same = r.WidthTop == r.WidthBottom;
  const bool depth_same = r.ShapeDepthTop == r.ShapeDepthBottom;

  const int first = std::max(1, m.i_FirstNodeInSection[s]);
  const int last = std::min(m.i_LastNodeInSection[s], kMaxNodeArray);
  for (int node = first; node <= last; ++node) {
    const double x = m.XNode[node];
    const double ei = Along(ei_top, e * r.InertiaBottom, x, x_top, L);
    // Node 1 takes the top values directly, since the range test below is strict at the top and
    // would pass over a node lying exactly on x_top.
    if (node == 1) {
      m.McapNode[1] = r.MpTop;
      m.VcapNode[1] = r.b_Tapered ? Along(r.ShearCapacity, r.ShearCapacityBottom, 0.0, x_top, L) : r.ShearCapacity;
      Write_Message(m, "Node " + Format_I(1, 3) + "   Mom. Cap. = " + Format_F_Or_Real_In_Width(r.MpTop, 15, 1, m.Messages.comma) +
                           "   EI = " + Format_ES(ei_top, 15, 6, m.Messages.comma));
      continue;
    }
    // Open at the top and closed at the bottom, so a node on the joint of two abutting sections
    // gets its capacities from the upper one only.
    if (!(x > x_top && x <= x_bottom)) continue;
    m.VcapNode[node] = r.b_Tapered ? Along(r.ShearCapacity, r.ShearCapacityBottom, x, x_top, L) : r.ShearCapacity;
    const double d = governing(x);
    const double c = d / 2.0;
    double mcap = r.MpTop;
    switch (shape) {
      case 1:
        // Width times d cubed over 12 is the local inertia, and dividing by c gives the section
        // modulus: width 12 and d 20 give 800 times sigma. Without taper MpTop stays exact, free
        // of rounding.
        if (!(width_same && depth_same) && c != 0.0)
          mcap = sigma * Along(r.WidthTop, r.WidthBottom, x, x_top, L) * d * d * d / 12.0 / c;
        break;
      case 2:
      case 6:
        if (!width_same && c != 0.0) mcap = sigma * kPi / 64.0 * std::pow(d, 4) / c;
        break;
      case 3:
        if (!(width_same && depth_same) && c != 0.0) {
          // For this shape the ShapeDepth fields act as wall thickness: d 24 and t 0.5 leave an
          // inner diameter of 23.
          const double t = Along(r.ShapeDepthTop, r.ShapeDepthBottom, x, x_top, L);
          mcap = sigma * kPi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)) / c;
        }
        break;
      case 4:
      case 5:
        break;
      default:
        mcap = Along(r.MpTop, r.MpBottom, x, x_top, L);
        break;
    }
    m.McapNode[node] = mcap;
    Write_Message(m, "Node " + Format_I(node, 3) + "   Mom. Cap. = " + Format_F_Or_Real_In_Width(mcap, 15, 1, m.Messages.comma) +
                         "   EI = " + Format_ES(ei, 15, 6, m.Messages.comma));
  }

  const bool us = m.SectionUnitsCode == 1;
  const double k = us ? 1000.0 : 1.0;
  const int n = std::clamp(m.b_UseLRFD ? m.NumLRFDThrusts : m.EI_Thrust_List.Num, 0, kStoreThrusts);
  const bool bottom = fn_Shape_May_Taper(shape);
  for (int t = 1; t <= n; ++t) {
    // Nothing passed here but the index depends on the thrust, so the section has the same curve
    // at every thrust.
    Fill_Curve(m.StoreCurvature, m.StoreEI, m.StoreMoment, s, t, r.MpTop, ei_top, k);
    m.StoreNumPoints[s][t] = kStorePoints;
    // Multiplying by k returns to the input's units. The last point carries the hardening trace,
    // so this is MpTop times 1.000001.
    m.StoreNominalMoment[s][t] = m.StoreMoment[s][t][kStorePoints] * k;
    if (bottom) {
      Fill_Curve(m.StoreCurvatureBottom, m.StoreEIBottom, m.StoreMomentBottom, s, t, r.MpBottom,
                 e * r.InertiaBottom, k);
      m.StoreNumPointsBottom[s][t] = kStorePoints;
    }
  }

  std::string values;
  Append_Plot_I5(values, m.EI_Thrust_List.Num);
  Write_Plot_Record(m, values, "Line 3f : Number of axial thrusts for elastic-plastic section");
  for (int t = 1; t <= n; ++t) {
    const double thrust = m.EI_Thrust_List.Thrust[t];
    Curve_Records(m, m.StoreCurvature, m.StoreEI, m.StoreMoment, s, t, thrust, m.StoreNominalMoment[s][t] / k,
                  us ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section"
                     : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section",
                  us ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
                     : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=");
    if (!bottom) continue;
    // The bottom's nominal moment comes straight from the curve, already in store units, whereas
    // the top's had to be divided by k again.
    Curve_Records(m, m.StoreCurvatureBottom, m.StoreEIBottom, m.StoreMomentBottom, s, t, thrust,
                  m.StoreMomentBottom[s][t][kStorePoints],
                  us ? "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at bottom of section"
                     : "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at bottom of section",
                  us ? "Line 5fb : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
                     : "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=");
  }
  Write_String(m, "Moment-curvature properties were derived from elastic-plastic section properties");
  Write_Line_End(m);
  Write_Line_End(m);
  Write_Message(m, "Completed computing elastic-plastic stiffness of Section " + Format_I0(s));
}

}  // namespace tarvo
