/*
 * Reads the moment-curvature curves of the current section and completes each point, so that both
 * stiffness and curvature are stored whichever one the input gives. Curves and points are stored
 * from index 1. The format flags of the section must be set before the call, since they decide
 * which array takes the value read and which the quotient.
 */
#include "02_input/read_section_mphi_curves.h"

#include <string>

#include "02_input/input_value_units.h"
#include "02_input/read_section_values.h"
#include "02_input/refuse_count_above_capacity.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

std::string Thrust(const Model& m, double thrust) {
  return With_Unit(Format_F0(thrust, 4, m.Report.comma), Unit_Of(m, Value_Id::kMPhiThrust));
}

// A node's curves are found by searching the thrusts in order: curves out of
// order (or two at one thrust) would be found under the wrong thrust.
bool Refuse_Thrust_Out_Of_Order(Model& m, const Section_Record& r, int c) {
  // The first curve has no predecessor to compare with. Equal thrusts are refused too: after 0 and
  // 100, another 100 stops the reading at curve 3.
  if (c < 2 || r.InputThrust[c] > r.InputThrust[c - 1]) return false;
  Raise_Input_Error(
      m, 92,
      {"Problem:  The axial thrusts of input moment-curvature curves " + Format_I0(c - 1) + " and " +
           Format_I0(c) + " of pile section " + Format_I0(m.i_CurrentSection) + ", " +
           Thrust(m, r.InputThrust[c - 1]) + " and " + Thrust(m, r.InputThrust[c]) +
           ", are not in ascending order.",
       std::string("Solution: Enter the curves of a section in order of strictly increasing axial "
                   "thrust.")});
  return true;
}

}  // namespace

void Read_Section_MPhi_Curves(Model& m) {
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  int curves = 0;
  if (!Read_Section_Int(m, curves)) return;
  if (Refuse_Count_Above_Capacity(m, curves, kMaxMPhiCurves, "input moment-curvature curves"))
    return;
  r.i_NumMPhiCurves = curves;
  for (int c = 1; c <= curves; ++c) {
    int points = 0;
    // The thrust is stored before it is compared, because the test looks at both curves in the
    // record; the left-to-right order of || guarantees this.
    if (!Read_Section_Real(m, r.InputThrust[c]) || Refuse_Thrust_Out_Of_Order(m, r, c) ||
        !Read_Section_Int(m, points))
      return;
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
      // For a moment of 1.0e6, an EI of 5.0e9 gives a curvature of 0.0002; in the other format a
      // curvature of 0.0002 gives back an EI of 5.0e9.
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
