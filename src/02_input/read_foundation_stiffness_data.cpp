/*
 * Reads the stiffness settings line by line into the model, holding the number of points back
 * until it has passed its limit.
 */
#include "02_input/read_foundation_stiffness_data.h"

#include <string>

#include "02_input/list_directed.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

void Read_Foundation_Stiffness_Data(Model& m) {
  if (!Read_List(m, {m.i_Kmatrix_Method})) return;
  int n = m.Num_Kmatrix_Points;
  if (!Read_List(m, {n})) return;
  if (n > kMaxAnalysisPoints) {
    const std::string problem = "Problem:  The number of point for K matrix  = " + Format_I0(n) +
                                " and exceeds the maximum of 101";
    Raise_Input_Error(
        m, 90, {problem, "Solution: Limit the number of points for the K matrix to 101 or less."});
    return;
  }
  m.Num_Kmatrix_Points = n;
  if (!Read_List(m, {m.i_Kmatrix_Spacing})) return;
  // Other methods end with the spacing line. Two more lines there would return to Read_Input_Data
  // and be tested as section keywords.
  if (m.i_Kmatrix_Method == 2) {
    if (!Read_List(m, {m.Kmatrix_YMax})) return;
    Read_List(m, {m.Kmatrix_RotationMax});
  }
}

}  // namespace tarvo
