#include "02_input/collect_lrfd_axial_thrusts_for_ei.h"

#include <algorithm>

#include "02_input/sort_ascending.h"

namespace tarvo {

void Collect_LRFD_Axial_Thrusts_For_EI(Model& m) {
  auto& list = m.EI_Thrust_List;
  list.Thrust.fill(0.0);
  // The LRFD reader holds the loads to the list's size.
  int count = std::clamp(m.Num_LRFD_Loads, 0, kMaxThrusts);
  for (int j = 1; j <= count; ++j) {
    list.Thrust[j] = m.LRFD_VForce[j];
    if (m.IUNITS == i_Units_USCS) list.Thrust[j] /= 1000.0;  // lbs to kips
  }
  Sort_Ascending(list.Thrust, count);

  int kept = std::min(count, 1);
  for (int i = 2; i <= count; ++i) {
    if (list.Thrust[i] != list.Thrust[kept]) list.Thrust[++kept] = list.Thrust[i];
  }
  for (int i = kept + 1; i <= count; ++i) list.Thrust[i] = 0.0;
  list.Num = kept;
}

}  // namespace tarvo
