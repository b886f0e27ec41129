/*
 * Input lines are consumed in a fixed order, and the spacing code decides how many deflection
 * lines stand between the point count and the closing thrust line. Codes and count are checked
 * before any deflection is read, because the count bounds the index into the deflection list.
 */
#include "02_input/read_pushover_analysis_data.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

void Read_Pushover_Analysis_Data(Model& m) {
  if (!m.b_ComputePushover) return;
  // Any other fixity code would leave the steps without a head condition.
  if (!Read_List(m, {m.i_Pushover_Fixity}) ||
      !Accept_Input_Integer(m, Value_Id::kPushoverFixity, m.i_Pushover_Fixity, "of the pushover analysis"))
    return;
  // The code is tested only after the count, so input with both out of range reports the count.
  if (!Read_List(m, {m.i_Pushover_Spacing})) return;
  // Reading into a local keeps a refused count out of the model.
  int n = m.Num_Pushover_Points;
  if (!Read_List(m, {n})) return;
  if (n > kMaxAnalysisPoints) {
    const std::string problem = "Problem:  The number of pushover steps = " + Format_I0(n) +
                                " and exceeds the maximum of " + Format_I0(kMaxAnalysisPoints);
    Raise_Input_Error(m, 90,
                      {problem, "Solution: Limit the number of pushover steps to 101 or less."});
    return;
  }
  // Any other code would leave the analysis without deflections to push to.
  if (m.i_Pushover_Spacing < i_Spacing_Logarithmic || m.i_Pushover_Spacing > i_Spacing_User_List) {
    const std::string problem = "Problem:  The pushover point spacing code = " +
                                Format_I0(m.i_Pushover_Spacing) + " is not 0, 1 or 2.";
    Raise_Input_Error(m, 92,
                      {problem,
                       "Solution: Enter 0 for logarithmic spacing, 1 for arithmetic spacing or 2 "
                       "for a list of pile-head deflections."});
    return;
  }
  m.Num_Pushover_Points = n;
  // With spacing 2 and a count of 5, five lines are taken here; the other spacings take two lines
  // whatever the count.
  if (m.i_Pushover_Spacing == i_Spacing_User_List) {
    for (int k = 1; k <= n; ++k) {
      if (!Read_List(m, {m.Pushover_YList[k]})) return;
    }
  } else {
    if (!Read_List(m, {m.Pushover_YMax})) return;
    if (!Read_List(m, {m.Pushover_YMin})) return;
  }
  // Nothing follows this read, so its result needs no test here.
  Read_List(m, {m.Pushover_AxialThrust});
}

}  // namespace tarvo
