/*
 * Reads the current section's curves: a curve count, then for each curve its thrust, its point
 * count and pairs of moment and a second value. Values go straight into the section record, so a
 * read that fails midway leaves the earlier points stored.
 */
#include "input/read_section_mphi_curves.h"

#include "input/read_section_values.h"
#include "input/refuse_count_above_capacity.h"

namespace tarvo {

void Read_Section_MPhi_Curves(Model& m) {
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  int curves = 0;
  if (!Read_Section_Int(m, curves)) return;
  // Checked before the count bounds the loop that indexes the fixed tables.
  if (Refuse_Count_Above_Capacity(m, curves, kMaxMPhiCurves, "input moment-curvature curves"))
    return;
  r.i_NumMPhiCurves = curves;
  for (int c = 1; c <= curves; ++c) {
    int points = 0;
    if (!Read_Section_Real(m, r.InputThrust[c]) || !Read_Section_Int(m, points)) return;
    if (Refuse_Count_Above_Capacity(m, points, kMaxMPhiPoints,
                                    "points of an input moment-curvature curve"))
      return;
    r.i_NumMPhiPoints[c] = points;
    for (int j = 1; j <= points; ++j) {
      double moment = 0.0, second = 0.0;
      if (!Read_Section_Real(m, moment) || !Read_Section_Real(m, second)) return;
      r.InputMoment[c][j] = moment;
      // A zero stiffness or curvature would give an infinite quotient.
      const double quotient = second != 0.0 ? moment / second : 0.0;
      // The second value is EI or curvature by the section's flag, and the other follows from EI =
      // moment / curvature: 1000 with curvature 0.001 gives 1e6.
      if (r.b_MPhiAsEI) {
        r.InputEI[c][j] = second;
        r.InputCurvature[c][j] = quotient;
      } else if (r.b_MPhiAsCurvature) {
        r.InputCurvature[c][j] = second;
        r.InputEI[c][j] = quotient;
      }
    }
  }
}

}  // namespace tarvo
