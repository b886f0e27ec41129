/*
 * Fills AxialThrust from numbered lines and sorts it, with the line loop kept apart so that both
 * axial-thrust sections can use it.
 */
#include "02_input/read_axial_thrust_loads.h"

#include "02_input/list_directed.h"
#include "02_input/refuse_count_above_capacity.h"
#include "02_input/sort_ascending.h"
#include "11_services/errors.h"

namespace tarvo {

void Read_Axial_Thrust_Lines(Model& m, int count) {
  m.NumLoadCases = count;
  if (count >= 1) {
    Write_Message(m, "Reading axial thrust force data for EI-only computations");
    for (int c = 1; c <= count; ++c) {
      int running = 0;
      // The running number is read but not compared: thrusts are stored in line order. A failed
      // read returns before the sort.
      if (!Read_List(m, {running, m.AxialThrust[c]})) return;
    }
  } else {
    m.NumLoadCases = 1;  // case 1 keeps its thrust
  }
  Sort_Ascending(m.AxialThrust, m.NumLoadCases);
}

void Read_Axial_Thrust_Loads(Model& m) {
  for (int k = 1; k <= kMaxThrusts; ++k) m.EI_Thrust_List.Thrust[k] = 0.0;
  int count = 0;
  if (!Read_List(m, {count})) return;
  // Read_Axial_Thrust_Lines has no bound test of its own, so the count must pass here first.
  if (Refuse_Count_Above_Capacity(m, count, kMaxLoadCases, "axial thrust loads")) return;
  Read_Axial_Thrust_Lines(m, count);
}

}  // namespace tarvo
