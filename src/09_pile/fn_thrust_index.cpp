/*
 * Selects the thrust level at or below a given thrust, without interpolating. Thrusts must ascend:
 * with 0, 100 and 200 in the list, 150 gives level 2.
 */
#include "09_pile/fn_thrust_index.h"

#include <algorithm>

namespace tarvo {

double fn_Thrust_In_List_Units(const Model& m) {
  return m.IUNITS == i_Units_USCS ? m.QAxial / 1000.0 : m.QAxial;
}

int fn_Thrust_Index(const Model& m, double P) { return fn_Thrust_Index(m.EI_Thrust_List, P); }

int fn_Thrust_Index(const EIThrustList& list, double P) {
  const int count = std::min(list.Num, kMaxThrusts);
  if (count < 1) return 0;
  if (P <= list.Thrust[1]) return 1;
  if (P >= list.Thrust[count]) return count;
  int j = 1;
  while (j < count - 1 && !(P < list.Thrust[j + 1])) ++j;
  return j;
}

}  // namespace tarvo
