/*
 * Stores straight moment-curvature lines for an elastic section and writes them as plot records.
 * Stiffness is modulus times inertia at the top and, for shapes that may taper, also at the
 * bottom. The thrust appears in the records but does not change the lines. Storing comes before
 * writing, because the records are read back from the store.
 */
#include "05_mphi/compute_elastic_section_ei.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

// Both the elastic and the elastic-plastic routine ask this before storing and writing bottom
// curves, so a code added here makes both use the section's bottom properties. Unlisted codes
// count as uniform.
bool fn_Shape_May_Taper(int shape) {
  return shape == 1 || shape == 2 || shape == 3 || shape == 6 || shape == 9;
}

namespace {

void Curve_Head_Record(Model& m, double thrust, double moment, const std::string& label) {
  std::string values;
  Append_Plot_I5(values, kStorePoints);
  values += std::string(10, ' ');
  Append_Plot_ES(values, thrust);
  Append_Plot_ES(values, moment);
  Write_Plot_Record(m, values, label);
}

void Curve_Point_Records(Model& m, const StoreCurveTable<double>& M, const StoreCurveTable<double>& EI,
                         const StoreCurveTable<double>& C, int s, int t, const std::string& head) {
  for (int p = 1; p <= kStorePoints; ++p) {
    std::string values;
    Append_Plot_ES(values, M[s][t][p]);
    Append_Plot_ES(values, EI[s][t][p]);
    Append_Plot_ES(values, C[s][t][p]);
    Write_Plot_Record(m, values,
                      head + Format_I0(s) + ", AxLd#=" + Format_I0(t) + ", CurvPnt#=" + Format_I0(p));
  }
}

void Fill_Line(StoreCurveTable<double>& C, StoreCurveTable<double>& EI, StoreCurveTable<double>& M, int s,
               int t, double ei_input, double k) {
  for (int p = 1; p <= kStorePoints; ++p) {
    // The moment is curvature times stiffness, so every point has the same ratio. With ei_input
    // 2.0e9 and k 1000, point 1 holds curvature 10, EI 2.0e6 and moment 2.0e7; point 150 ends at
    // curvature 1500.
    double product = 10.0 * p * ei_input;
    if (std::fabs(product) < 9.9999e-99) product = 0.0;
    C[s][t][p] = 10.0 * p;
    EI[s][t][p] = ei_input / k;
    M[s][t][p] = product / k;
  }
}

}  // namespace

void Compute_Elastic_Section_EI(Model& m, int s) {
  if (s < 1 || s > kStoreSections) return;
  const Section_Record& r = m.Pile_Sections[s];
  const bool us = m.SectionUnitsCode == 1;
  const double k = us ? 1000.0 : 1.0;
  const int n = std::clamp(m.b_UseLRFD ? m.NumLRFDThrusts : m.EI_Thrust_List.Num, 0, kStoreThrusts);
  const bool bottom = fn_Shape_May_Taper(r.Elastic_Shape_Code);
  for (int t = 1; t <= n; ++t) {
    Fill_Line(m.StoreCurvature, m.StoreEI, m.StoreMoment, s, t, r.EElastic * r.InertiaTop, k);
    m.StoreNumPoints[s][t] = kStorePoints;
    // An elastic section has no limit of its own, so the line's last moment, 1500 times EI, serves
    // as nominal moment. The factor k turns it back into input units.
    m.StoreNominalMoment[s][t] = m.StoreMoment[s][t][kStorePoints] * k;
    // Clears hinge and plastic-point entries that an earlier use of this slot could have left, as
    // a straight line has neither.
    m.StoreHingeCheck[s][t] = 0;
    m.StorePlasticPoint[s][t] = 0;
    if (bottom) {
      Fill_Line(m.StoreCurvatureBottom, m.StoreEIBottom, m.StoreMomentBottom, s, t,
                r.EElastic * r.InertiaBottom, k);
      m.StoreNumPointsBottom[s][t] = kStorePoints;
    }
  }

  std::string values;
  Append_Plot_I5(values, m.EI_Thrust_List.Num);
  Write_Plot_Record(m, values, "Line 3e : Number of axial thrusts for elastic section");
  const std::string units = us ? "Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)"
                               : "Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m)";
  const std::string point_head = us ? " : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                                    : " : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
  for (int t = 1; t <= n; ++t) {
    const double thrust = m.EI_Thrust_List.Thrust[t];
    // The moment is taken from the curve rather than from StoreNominalMoment, so it is in the same
    // units as the point records that follow.
    Curve_Head_Record(m, thrust, m.StoreMoment[s][t][kStorePoints],
                      "Line 4e : Num. Elas. M-EI-Crv Points, " + units + " for linear EI pile at top of section");
    Curve_Point_Records(m, m.StoreMoment, m.StoreEI, m.StoreCurvature, s, t, "Line 5e" + point_head);
    if (!bottom) continue;
    Curve_Head_Record(m, thrust, m.StoreMomentBottom[s][t][kStorePoints],
                      "Line 4eb : Num. Elas. M-EI-Crv Points, " + units + " for linear EI pile at bottom of section");
    // SI runs label the bottom points as the top ones.
    Curve_Point_Records(m, m.StoreMomentBottom, m.StoreEIBottom, m.StoreCurvatureBottom, s, t,
                        (us ? "Line 5eb" : "Line 5e") + point_head);
  }
  Write_String(m, "Moment-curvature properties were derived from elastic section properties");
  Write_Line_End(m);
  Write_Line_End(m);
}

}  // namespace tarvo
