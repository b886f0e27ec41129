/*
 * Reads the option and the count, refuses a count beyond the arrays, and leaves the thrust lines
 * to Read_Axial_Thrust_Lines.
 */
#include "02_input/read_axial_thrust_loading.h"

#include "02_input/list_directed.h"
#include "02_input/read_axial_thrust_loads.h"
#include "02_input/refuse_count_above_capacity.h"

namespace tarvo {

void Read_Axial_Thrust_Loading(Model& m) {
  for (int k = 1; k <= kMaxThrusts; ++k) m.EI_Thrust_List.Thrust[k] = 0.0;
  if (!Read_List(m, {m.i_Axial_Thrust_Option})) return;
  int count = 0;
  if (!Read_List(m, {count})) return;
  if (Refuse_Count_Above_Capacity(m, count, kMaxLoadCases, "axial thrust loads")) return;
  // These two options carry three extra values that must be consumed here, or the first would be
  // taken for a thrust line.
  if (m.i_Axial_Thrust_Option == 0 || m.i_Axial_Thrust_Option == 2) {
    for (int line = 1; line <= 3; ++line) {
      double unused = 0.0;
      if (!Read_List(m, {unused})) return;
    }
  }
  Read_Axial_Thrust_Lines(m, count);
}

}  // namespace tarvo
