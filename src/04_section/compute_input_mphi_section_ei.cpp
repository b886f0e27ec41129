/*
 * Turns the moment-stiffness curves entered for one pile section into the stored curves used for
 * stiffness lookup, and echoes them as plot records. Every curve is checked first, so a refused
 * section leaves the stored curves as they were. Each accepted curve is then scaled, filled in
 * with interpolated points and given its nominal moment; an elastic-plastic curve is afterwards
 * overwritten by its three input points. The plot records are written last because they read the
 * finished store.
 */
#include "04_section/compute_input_mphi_section_ei.h"

#include <algorithm>
#include <string>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// One curve of input points with an optional leading origin point.
struct Work_Curve {
  // Points count from 1. The arrays have room for the unused slot 0, the added origin and a full
  // set of input points, hence the + 2.
  int count = 0;
  double M[kMaxMPhiPoints + 2] = {};
  double EI[kMaxMPhiPoints + 2] = {};
};

// Gives 0 instead of dividing by zero. Input stiffnesses of 0 are refused earlier, but
// interpolation between values of opposite sign could still reach 0.
double Curvature(double M, double EI) { return EI != 0.0 ? M / EI : 0.0; }

// Moment and stiffness arrive divided by the same factor, so the curvature does not depend on it:
// 500000 / 1.0e9 and 500 / 1.0e6 both give 0.0005.
void Store_Point(Model& m, int s, int t, int p, double M, double EI) {
  m.StoreMoment[s][t][p] = M;
  m.StoreEI[s][t][p] = EI;
  m.StoreCurvature[s][t][p] = Curvature(M, EI);
}

// Fills one curve by linear interpolation of moment and stiffness between neighbouring points.
// Curvature is not interpolated but derived from each resulting pair, so the three stored values
// stay consistent.
void Store_Curve(Model& m, const Section_Record& r, int s, int t, double f) {
  const int n = std::clamp(r.i_NumMPhiPoints[t], 0, kMaxMPhiPoints);
  Work_Curve w;
  // The added origin takes the stiffness of the first input point, so the curve starts at
  // curvature 0 and has constant stiffness up to that point. A curve that already starts at moment
  // 0 needs no extra point.
  if (r.InputMoment[t][1] != 0.0) {
    w.count = 1;
    w.M[1] = 0.0;
    w.EI[1] = r.InputEI[t][1] / f;
  }
  const int N = w.count;
  for (int j = 1; j <= n; ++j) {
    w.M[N + j] = r.InputMoment[t][j] / f;
    w.EI[N + j] = r.InputEI[t][j] / f;
  }
  w.count = N + n;
  const int intervals = w.count - 1;
  // Integer division keeps the total at or below kMaxMPhiPoints - n + 1, which fits the store.
  // With 4 input points and an added origin there are 4 intervals; if the capacity were 150, each
  // would get (150 - 4) / 4 = 36 points, 145 in all with the end point.
  const int per_interval = intervals >= 1 ? (kMaxMPhiPoints - n) / intervals : 0;
  if (per_interval > 0) {
    int p = 0;
    for (int k = 1; k <= intervals; ++k) {
      const double dM = (w.M[k + 1] - w.M[k]) / per_interval;
      const double dEI = (w.EI[k + 1] - w.EI[k]) / per_interval;
      // Each interval stores its start but not its end, which the next interval stores as its own
      // start; otherwise every inner input point would appear twice.
      for (int i = 0; i < per_interval; ++i) Store_Point(m, s, t, ++p, w.M[k] + i * dM, w.EI[k] + i * dEI);
    }
    // The last point has no following interval, so it is stored separately and exactly as given.
    Store_Point(m, s, t, ++p, w.M[w.count], w.EI[w.count]);
    m.StoreNumPoints[s][t] = p;
  } else {
    // Dense enough already, or a single point: the input points themselves.
    for (int j = 1; j <= n; ++j) Store_Point(m, s, t, j, r.InputMoment[t][j] / f, r.InputEI[t][j] / f);
    m.StoreNumPoints[s][t] = n;
  }
}

void Write_Note(Model& m, int s) {
  Write_String(m, "Moment-Curvature properties for Section " + Format_I0(s) +
                      " were determined from input nonlinear ");
  Write_String(m, "M-EI properties. Bending stiffness values for computations will be determined by ");
  Write_String(m, "interpolation along and in between curves using curvature and axial thrust values. ");
  Write_Line_End(m);
}

// Reads the store only, so it must run after every curve has its final points and nominal moment.
void Write_Curve_Records(Model& m, int s, int curves, double f) {
  const bool us = m.IUNITS == i_Units_USCS;
  const std::string curve_label =
      us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
         : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
  const std::string point_label =
      us ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
         : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
  for (int t = 1; t <= curves; ++t) {
    std::string values;
    Append_Plot_I5(values, m.StoreNumPoints[s][t]);
    Append_X(values, 10);
    Append_Plot_ES(values, m.StoreThrustList[s].Thrust[t]);
    // The nominal moment is kept in input units, unlike the stored moments, and is divided here to
    // match the kips or kN of the record.
    Append_Plot_ES(values, m.StoreNominalMoment[s][t] / f);
    Write_Plot_Record(m, values, curve_label + Format_I0(s));
    for (int p = 1; p <= m.StoreNumPoints[s][t]; ++p) {
      std::string point;
      Append_Plot_ES(point, m.StoreMoment[s][t][p]);
      Append_Plot_ES(point, m.StoreEI[s][t][p]);
      Append_Plot_ES(point, m.StoreCurvature[s][t][p]);
      Write_Plot_Record(m, point, point_label + Format_I0(s) + ", AxLd#=" + Format_I0(t) +
                                      ", CurvPnt#=" + Format_I0(p));
    }
  }
}

}  // namespace

void Compute_Input_MPhi_Section_EI(Model& m, int s) {
  if (m.i_Error_Code > 0 || s < 1 || s > kMaxPileSections) return;
  const Section_Record& r = m.Pile_Sections[s];
  const int curves = std::clamp(r.i_NumMPhiCurves, 0, kMaxMPhiCurves);
  // All curves are checked before the first plot record or stored value, so an error in a later
  // curve cannot leave the section half stored.
  for (int t = 1; t <= curves; ++t) {
    if (r.i_NumMPhiPoints[t] < 1) {
      Raise_Input_Error(m, 92,
                        {"Problem:  Curve " + Format_I0(t) + " of the input M-EI curves of pile section " +
                             Format_I0(s) + " has no points.",
                         "Solution: Enter at least one moment and bending stiffness for every axial thrust."});
      return;
    }
    // A point without stiffness would be stored at curvature 0, out of the
    // rising-curvature order the EI lookup relies on.
    const int points = std::min(r.i_NumMPhiPoints[t], kMaxMPhiPoints);
    for (int j = 1; j <= points; ++j) {
      if (r.InputEI[t][j] != 0.0) continue;
      Raise_Input_Error(m, 92,
                        {"Problem:  Point " + Format_I0(j) + " of input M-EI curve " + Format_I0(t) +
                             " of pile section " + Format_I0(s) + " has a bending stiffness of 0.",
                         "Solution: Enter a positive bending stiffness (or a curvature other than 0) for every "
                         "point of the curve."});
      return;
    }
  }
  // US input in pounds is divided by 1000 to give kips; metric input is already in kN and stays
  // unchanged.
  const double f = m.IUNITS == i_Units_USCS ? 1000.0 : 1.0;

  std::string count;
  Append_Plot_I5(count, curves);
  Write_Plot_Record(m, count, "Line 3b : Number of axial thrusts for input M-EI section");
  // The input thrusts are this section's own: the run's list, in which every
  // other section's curves are found, stays as it is.
  m.StoreThrustList[s].Num = curves;

  for (int t = 1; t <= curves; ++t) {
    m.StoreThrustList[s].Thrust[t] = r.InputThrust[t] / f;
    Store_Curve(m, r, s, t, f);
    if (t == 1) Write_Note(m, s);
    // Interpolated points lie between their neighbours, so the largest stored moment is that of
    // the input points, or 0 from an added origin if all of them are negative.
    double largest = m.StoreMoment[s][t][1];
    for (int p = 2; p <= m.StoreNumPoints[s][t]; ++p) largest = std::max(largest, m.StoreMoment[s][t][p]);
    m.StoreNominalMoment[s][t] = largest * f;
    // Replaces the interpolated curve by its three corner points, because interpolation would blur
    // the yield plateau. The curvature comes from the input here and is not recomputed from moment
    // and stiffness. Lowering the point count to 3 puts the leftover interpolated points out of
    // use.
    if (r.b_ElasticPlasticCurves) {
      m.b_Elastoplastic_Curves = true;
      m.StoreNumPoints[s][t] = 3;
      m.StoreHingeCheck[s][t] = 1;
      m.StorePlasticPoint[s][t] = 2;
      for (int p = 1; p <= 3; ++p) {
        m.StoreMoment[s][t][p] = r.InputMoment[t][p] / f;
        m.StoreEI[s][t][p] = r.InputEI[t][p] / f;
        m.StoreCurvature[s][t][p] = r.InputCurvature[t][p];
      }
    } else {
      // Cleared explicitly, so marks left by an elastic-plastic curve in the same slot do not
      // carry over.
      m.StoreHingeCheck[s][t] = 0;
      m.StorePlasticPoint[s][t] = 0;
    }
  }
  Write_Curve_Records(m, s, curves, f);
}

}  // namespace tarvo
