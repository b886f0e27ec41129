/*
 * Gathers the thrusts of the load cases, the pushover and the buckling loads into EI_Thrust_List,
 * in that order, because the buckling loads are thinned to whatever room the others leave. Sorting
 * and the removal of duplicates then work on the filled part only.
 */
#include "02_input/collect_axial_thrusts_for_ei.h"

#include <algorithm>

#include "02_input/sort_ascending.h"

namespace tarvo {

namespace {

double Thrust_For_EI(const Model& m, double thrust) {
  const bool keep_input_value =
      m.i_Analysis_Type == i_Analysis_EI_Only && m.i_Axial_Thrust_Option <= 1;
  if (m.IUNITS == i_Units_USCS && !keep_input_value) return thrust / 1000.0;  // lbs to kips
  return thrust;
}

}  // namespace

void Collect_Axial_Thrusts_For_EI(Model& m) {
  auto& list = m.EI_Thrust_List;
  list.Num = 0;
  list.Thrust.fill(0.0);

  // The readers hold the load cases to the list's size.
  int count = std::min(m.NumLoadCases, kMaxThrusts);
  for (int c = 1; c <= count; ++c) list.Thrust[c] = Thrust_For_EI(m, m.AxialThrust[c]);
  // A negative case count would put the next thrusts before slot 1.
  count = std::max(count, 0);

  if (m.b_ComputePushover && count < kMaxThrusts) {
    ++count;
    list.Thrust[count] = Thrust_For_EI(m, m.Pushover_AxialThrust);
  }

  if (m.b_ComputePileBuckling && count < kMaxThrusts) {
    const long long b = m.Num_Buckling_Loads;
    const long long room = kMaxThrusts - count;
    // Every s-th load step: ceil(b / room) keeps the thrusts within the room left.
    const long long s = (b <= room) ? 1 : (b + room - 1) / room;
    // With 100 loads and 60 free slots s is 2 and 50 loads are kept: steps 0, 2, 4 and so on to
    // 98, so the last step, 99, is left out.
    const int n_buckling = static_cast<int>((b + s - 1) / s);
    const double q_min = m.Buckling_QMin;
    const double q_max = m.Buckling_QMax;
    for (int k = 0; k < n_buckling; ++k) {
      // A single load has no interval, and b - 1 would be a division by 0.
      const double q =
          (b >= 2) ? q_min + static_cast<double>(k * s) * (q_max - q_min) / (b - 1) : q_min;
      list.Thrust[count + 1 + k] = Thrust_For_EI(m, q);
    }
    if (n_buckling >= 1) count += n_buckling;
  }

  Sort_Ascending(list.Thrust, count);

  if (count >= 2) {
    int kept = 1;
    for (int i = 2; i <= count; ++i) {
      bool seen = false;
      for (int j = 1; j <= kept; ++j) seen = seen || (list.Thrust[i] == list.Thrust[j]);
      if (!seen) list.Thrust[++kept] = list.Thrust[i];
    }
    for (int i = kept + 1; i <= count; ++i) list.Thrust[i] = 0.0;
    count = kept;
  }
  list.Num = count;
}

}  // namespace tarvo
