/*
 * Reads the buckling lines in their fixed order straight into the model, testing the head
 * condition at once and the number of loads before it is stored.
 */
#include "02_input/read_buckling_analysis_data.h"

#include <string>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

void Read_Buckling_Analysis_Data(Model& m) {
  if (!m.b_ComputePileBuckling) return;
  const char* place = "of the buckling analysis";
  if (!Read_List(m, {m.i_Buckling_HeadCondition}) ||
      !Accept_Input_Integer(m, Value_Id::kBucklingHeadCondition, m.i_Buckling_HeadCondition, place))
    return;
  // Reading into a copy keeps a refused number out of the model; starting from the present value
  // lets a slash leave it unchanged.
  int n = m.Num_Buckling_Loads;
  if (!Read_List(m, {n})) return;
  if (n > kMaxAnalysisPoints) {
    const std::string problem = "Problem:  The number of pile buckling steps = " + Format_I0(n) +
                                " and exceeds the maximum of " + Format_I0(kMaxAnalysisPoints);
    Raise_Input_Error(
        m, 90, {problem, "Solution: Limit the number of pile buckling steps to 101 or less."});
    return;
  }
  m.Num_Buckling_Loads = n;
  // The order of these addresses is the order of the lines in the input.
  for (double* value : {&m.Buckling_VHead, &m.Buckling_MHead, &m.Buckling_SHead, &m.Buckling_RHead,
                        &m.Buckling_QMin, &m.Buckling_QMax}) {
    if (!Read_List(m, {*value})) return;
  }
  // For other head conditions the stiffness line is still read, but its value is not tested.
  if (m.i_Buckling_HeadCondition == 2)
    Accept_Input_Value(m, Value_Id::kBucklingRotationalStiffness, m.Buckling_RHead, place);
}

}  // namespace tarvo
