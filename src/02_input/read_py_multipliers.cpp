/*
 * Rows of depth, p-multiplier and y-multiplier are read into tables indexed from 1, each row being
 * checked before the next is read.
 */
#include "02_input/read_py_multipliers.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

void Read_PY_Multipliers(Model& m) {
  int n = m.Num_PY_Modifiers;
  if (!Read_List(m, {n})) return;
  if (n > kMaxPYModifiers) {
    const std::string problem = "Problem:  The number of rows of p-y modification factors = " +
                                Format_I0(n) + " and exceeds the maximum of 80";
    Raise_Input_Error(m, 90,
                      {problem, "Solution: Give the p-y modification factors in 80 rows or less."});
    return;
  }
  m.Num_PY_Modifiers = n;
  // The count line is consumed and stored by now; with the option off, no row lines are read.
  if (!m.b_UsePYModifiers) return;
  Write_Message(m, "Reading p-y multiplier data");
  double running_number = 0.0;
  // A row's place in the input sets its index; the running number is read but not compared with r.
  for (int r = 1; r <= n; ++r) {
    if (!Read_List(m, {running_number, m.XPYModifier[r], m.PMultiplier[r], m.YMultiplier[r]}))
      return;
    const std::string row = "of row " + Format_I0(r) + " of the p-y modification factors";
    if ((r > 1 &&
         !Accept_Next_Depth(m, Value_Id::kModifierDepth, m.XPYModifier[r - 1], m.XPYModifier[r], row)) ||
        !Accept_Input_Value(m, Value_Id::kPMultiplier, m.PMultiplier[r], row) ||
        !Accept_Input_Value(m, Value_Id::kYMultiplier, m.YMultiplier[r], row))
      return;
  }
}

}  // namespace tarvo
