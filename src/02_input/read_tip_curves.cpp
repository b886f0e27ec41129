/*
 * Reads the two pile-tip resistance curves, shear and moment, through one shared routine. Each
 * public function only supplies the curve's name, progress message, value test, count and arrays,
 * so both curves follow the same rules.
 */
#include "02_input/read_tip_curves.h"

#include <string>
#include <string_view>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// The ordinates y are resistances of 0 or more (row `resistance`); the
// abscissae are tested by the input echo.
void Read_Tip_Curve(Model& m, std::string_view name, std::string_view progress, Value_Id resistance,
                    int& count, Arr1<double, kMaxTipCurvePoints>& x, Arr1<double, kMaxTipCurvePoints>& y) {
  // Works on a copy, so a refused count leaves the model's count unchanged.
  int n = count;
  if (!Read_List(m, {n})) return;
  if (n > kMaxTipCurvePoints) {
    const std::string problem = "Problem:  The number of points of the " + std::string(name) +
                                " curve = " + Format_I0(n) + " and exceeds the maximum of 52";
    const std::string solution =
        "Solution: Describe the " + std::string(name) + " curve with 52 points or less.";
    Raise_Input_Error(m, 90, {problem, solution});
    return;
  }
  count = n;
  if (n < 1) return;
  Write_Message(m, progress);
  // Read to step over the first item of each line but never compared: a point's place comes from
  // the order of the lines.
  double running_number = 0.0;
  for (int i = 1; i <= n; ++i) {
    if (!Read_List(m, {running_number, x[i], y[i]})) return;
    // Stops at the first refused resistance; later points are not read.
    if (!Accept_Input_Value(m, resistance, y[i],
                            "of point " + Format_I0(i) + " of the " + std::string(name) + " curve"))
      return;
  }
}

}  // namespace

void Read_Tip_Shear_Data(Model& m) {
  Read_Tip_Curve(m, "tip shear", "Reading tip shear data", Value_Id::kTipShear, m.Num_TipShear_Points,
                 m.TipCurveDeflection, m.TipCurveShear);
}

void Read_Tip_Moment_Data(Model& m) {
  Read_Tip_Curve(m, "tip moment", "Reading tip moment data", Value_Id::kTipMoment, m.Num_TipMoment_Points,
                 m.TipCurveRotation, m.TipCurveMoment);
}

}  // namespace tarvo
