/*
 * Files the current section's moment-curvature results under its section number and echoes them to
 * the plot output, one thrust at a time. The computed curve is stored and plotted first; where an
 * idealised curve exists, its points then overwrite the front of the stored one and are plotted
 * after it. Readers of the store therefore see a single curve per thrust, while the plot output
 * holds both.
 */
#include "05_mphi/store_mphi_curves.h"

#include <algorithm>
#include <string>

#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"

namespace tarvo {

namespace {

std::string Point_Label(const char* head, bool us, int s, int t, int p) {
  std::string label(head);
  label += us ? " : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
              : " : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
  return label + Format_I0(s) + ", AxLd#=" + Format_I0(t) + ", CurvPnt#=" + Format_I0(p);
}

void Point_Record(Model& m, double moment, double ei, double curvature, const std::string& label) {
  std::string values;
  Append_Plot_ES(values, moment);
  Append_Plot_ES(values, ei);
  Append_Plot_ES(values, curvature);
  Write_Plot_Record(m, values, label);
}

}  // namespace

void Store_MPhi_Curves(Model& m) {
  const int s = m.i_CurrentSection;
  // The store is indexed from 1 by section, so a number outside it leaves the store, the thrust
  // lists and the plot output untouched.
  if (s < 1 || s > kStoreSections) return;
  const bool us = m.SectionUnitsCode == 1;
  // Scales only the stored nominal moment: 500 in-kips is stored as 500000, while the plot record
  // below still shows 500.
  const double k = us ? 1000.0 : 1.0;
  const int count = std::clamp(m.NumMPhiThrusts, 0, kStoreThrusts);
  EIThrustList& own = m.StoreThrustList[s];
  own.Num = count;
  for (int t = 1; t <= count; ++t) own.Thrust[t] = m.MPhiThrust[t];
  for (int t = 1; t <= count; ++t) {
    const int n = std::clamp(m.NumCurvePoints[t], 0, kStorePoints);
    m.StoreNumPoints[s][t] = n;
    m.StoreNumEPPoints[s][t] = kStoreEPPoints;
    m.StoreNominalMoment[s][t] = m.NominalMomentCapacity[t] * k;
    for (int p = 1; p <= n; ++p) {
      m.StoreCurvature[s][t][p] = m.CurvaturePt[t][p];
      m.StoreEI[s][t][p] = m.EIPt[t][p];
      m.StoreMoment[s][t][p] = m.MomentPt[t][p];
    }
    // Cleared for every thrust, so that marks from an earlier run do not survive when this curve
    // gets no idealisation.
    m.StoreHingeCheck[s][t] = 0;
    m.StorePlasticPoint[s][t] = 0;
    // Must be set before the plot record is built, which reads the thrust back from this list.
    m.EI_Thrust_List.Thrust[t] = m.MPhiThrust[t];

    std::string values;
    Append_Plot_I5(values, n);
    values += std::string(10, ' ');
    Append_Plot_ES(values, m.EI_Thrust_List.Thrust[t]);
    Append_Plot_ES(values, m.NominalMomentCapacity[t]);
    Write_Plot_Record(m, values,
                      std::string(us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                                     : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ") +
                          Format_I0(s) + ", Thrust " + Format_I0(t));
    for (int p = 1; p <= n; ++p)
      Point_Record(m, m.MomentPt[t][p], m.EIPt[t][p], m.CurvaturePt[t][p], Point_Label("Line 5acd", us, s, t, p));

    // Only curves that got an idealisation (an anchor point) are replaced.
    if (!m.b_CALTRANS_Curve || m.EPCurvature[t][2] <= 0.0) continue;
    for (int q = 1; q <= kStoreEPPoints; ++q) {
      m.StoreEPCurvature[s][t][q] = m.StoreCurvature[s][t][q] = m.EPCurvature[t][q];
      m.StoreEPEI[s][t][q] = m.StoreEI[s][t][q] = m.EPEI[t][q];
      m.StoreEPMoment[s][t][q] = m.StoreMoment[s][t][q] = m.EPMoment[t][q];
    }
    // Cuts the count to the idealised points. Computed points beyond them stay in the arrays, so a
    // reader must stop at this count.
    m.StoreNumPoints[s][t] = kStoreEPPoints;
    m.StoreHingeCheck[s][t] = 1;
    m.StorePlasticPoint[s][t] = 3;
    m.b_Elastoplastic_Curves = true;
    values.clear();
    Append_Plot_I5(values, kStoreEPPoints);
    values += std::string(10, ' ');
    Write_Plot_Record(m, values,
                      "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section " + Format_I0(s) + ", Thrust " +
                          Format_I0(t));
    for (int q = 1; q <= kStoreEPPoints; ++q)
      Point_Record(m, m.EPMoment[t][q], m.EPEI[t][q], m.EPCurvature[t][q], Point_Label(us ? "Line 5ace" : "Line 5acd", us, s, t, q));
  }
}

}  // namespace tarvo
