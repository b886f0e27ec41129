#include "05_mphi/compute_elastoplastic_curve.h"

#include <algorithm>
#include <cmath>

#include "05_mphi/moment_curvature_report.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
constexpr int kMaxBisections = 50;
constexpr double kAreaTolerance = 0.0001;
}  // namespace

void Compute_Elastoplastic_Curve(Model& m, int t) {
  for (int q = 1; q <= kElastoPlasticPoints; ++q) m.EPCurvature[t][q] = m.EPEI[t][q] = m.EPMoment[t][q] = 0.0;
  Print_Moment_Curvature_Table(m, 1, 1);
  const auto& M = m.MomentPt[t];
  const auto& C = m.CurvaturePt[t];
  const int n = std::min(m.NumCurvePoints[t], kMaxCurvePoints);
  m.CrackingMoment[t] = m.FirstCrackPoint[t] >= 1 ? M[m.FirstCrackPoint[t]] : 0.0;
  const int k = m.Material_Model_Code < 3 ? m.FirstYieldPoint[t] : m.FirstCrackPoint[t];
  // Without an anchor, or with the anchor at the end of the curve, there is no
  // plastic branch to fit: the computed curve stays, and the heading says so.
  if (k < 1 || k >= n || C[k] == 0.0) {
    if (!m.b_PrintSummaryOnly) {
      Write_String(m, "The equivalent elastoplastic curve could not be determined for this axial thrust;");
      Write_String(m, "the computed moment-curvature curve is used.");
      Write_Line_End(m);
    }
    return;
  }
  const double mk = M[k];
  const double phik = C[k];
  const double eik = mk / phik;

  double sum = mk, lo = mk, hi = mk;
  for (int j = k + 2; j <= n; ++j) {
    sum += M[j];
    lo = std::min(lo, M[j]);
    hi = std::max(hi, M[j]);
  }
  double mp = n <= k + 1 ? mk : sum / (n - k);
  double area = 0.0;
  for (int j = k + 1; j <= n - 1; ++j) area += (M[j] + M[j + 1]) / 2.0 * (C[j + 1] - C[j]);
  for (int i = 1; i <= kMaxBisections; ++i) {
    const double phiy = eik != 0.0 ? mp / eik : 0.0;
    double d = 0.0;
    for (int j = k + 1; j <= n - 1; ++j) {
      const double mi = C[j + 1] < phiy ? eik * C[j + 1] : mp;
      d += 0.5 * (C[j + 1] - C[j]) * (mi - M[j + 1]);
    }
    if ((area != 0.0 && std::fabs(d) / std::fabs(area) < kAreaTolerance) || (area == 0.0 && d == 0.0) ||
        i == kMaxBisections)
      break;
    if (d > 0.0) {
      hi = mp;
      mp = (mp + lo) / 2.0;
    } else {
      lo = mp;
      mp = (mp + hi) / 2.0;
    }
  }
  // The idealised curve stays within the computed one: its elastic branch (the
  // anchor's stiffness) ends at the last computed curvature at the latest.
  // Where equal areas would put Mp higher, the computed curve lies above that
  // branch to its end, and Mp is the branch's moment there: the section
  // developed no plastic plateau before its curve ended, and point 3 is point 4.
  const double last = C[n];
  const double reachable = eik * last;
  const bool branch_end = eik > 0.0 && mp >= reachable;
  if (branch_end) mp = reachable;
  // Where the equal-area Mp lies below the anchor's moment, the elastic branch
  // ends at Mp itself, and point 2 is point 3.
  const bool below_anchor = mp < mk;
  // Mp / EIk at Mp = Mk can round an ulp below the anchor's own curvature, and
  // at the reachable Mp an ulp off the last curvature.
  const double phiy = eik == 0.0   ? 0.0
                      : branch_end   ? last
                      : below_anchor ? mp / eik
                                     : std::clamp(mp / eik, phik, last);
  const double curv[5] = {0.0, 0.0, below_anchor ? phiy : phik, phiy, last};
  const double mom[5] = {0.0, 0.0, below_anchor ? mp : mk, mp, mp};
  for (int q = 1; q <= 4; ++q) {
    m.EPCurvature[t][q] = curv[q];
    m.EPMoment[t][q] = mom[q];
    m.EPEI[t][q] = q <= 3 ? eik : (curv[4] != 0.0 ? mp / curv[4] : 0.0);
  }

  const bool us = m.SectionUnitsCode == 1;
  if (m.CrackingMoment[t] > 0.0)
    m.CrackedInertia[t] = m.ConcreteSecantModulus != 0.0 ? eik / m.ConcreteSecantModulus : 0.0;
  if (m.b_PrintSummaryOnly) return;
  const int w = m.ColumnWidth;
  for (int q = 1; q <= 4; ++q) {
    for (double v : {m.EPCurvature[t][q], m.EPMoment[t][q], m.EPEI[t][q]}) {
      Write_Real_In_Width(m, v, w);
      Write_Blanks(m, m.ColumnGap);
    }
    Write_Line_End(m);
  }
  Write_Line_End(m);
  const double mp_printed = us ? mp / 12.0 : mp;
  Write_Blanks(m, 5);
  Sink_Put(m.Report, "Mp     = ");
  if (std::fabs(mp_printed) >= 1000.0) {
    Write_Real_In_Width(m, mp_printed, w);
  } else {
    Write_Blanks(m, 4);
    Write_Real_In_Width(m, mp_printed, w - 4);
  }
  Write_String(m, us ? " kip-ft" : " kN-m  ");
  if (m.CrackingMoment[t] > 0.0) {
    Write_Blanks(m, 5);
    Sink_Put(m.Report, "Icr    = ");
    Write_Real_In_Width(m, us ? m.CrackedInertia[t] / (12.0 * 12.0 * 12.0 * 12.0) : m.CrackedInertia[t], w);
    Write_String(m, us ? " ft^4  " : " m^4   ");
  }
  Write_Blanks(m, 5);
  Sink_Put(m.Report, "Phi yi = ");
  Write_Real_In_Width(m, curv[3], w);
  Write_String(m, us ? " rad/in " : " rad/m ,");
  Write_Blanks(m, 5);
  Sink_Put(m.Report, "Phi p  = ");
  Write_Real_In_Width(m, curv[4] - curv[3], w);
  Write_String(m, us ? " rad/in " : " rad/m ,");
}

}  // namespace tarvo
