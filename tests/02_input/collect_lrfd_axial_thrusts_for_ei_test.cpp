/*
 * Checks that the vertical forces of the LRFD loads become an ascending thrust list without
 * repeats, in kips for US input and unchanged for SI, by filling a fresh model per case and
 * comparing the list after one call.
 */
#include "02_input/collect_lrfd_axial_thrusts_for_ei.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo {
namespace {

TEST(CollectLRFDAxialThrustsForEI, VerticalForcesSortedWithoutDuplicates) {
  const struct {
    int units;
    std::vector<double> forces;
    std::vector<double> expected;
  } cases[] = {
      {i_Units_SI, {300, 100, 300, 200}, {100, 200, 300}},
      {i_Units_USCS, {300000, 100000, 300000, 200000}, {100, 200, 300}},
      {i_Units_SI, {5}, {5}},
      {i_Units_SI, {7, 7, 7}, {7}},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    m.IUNITS = c.units;
    // The bending-only exception of load-case thrusts does not apply to LRFD loads.
    m.i_Analysis_Type = i_Analysis_EI_Only;
    m.Num_LRFD_Loads = static_cast<int>(c.forces.size());
    // Model arrays count from 1 and the vectors from 0, hence the shift; 300000 lb must come out
    // as 300.
    for (int j = 1; j <= m.Num_LRFD_Loads; ++j) m.LRFD_VForce[j] = c.forces[j - 1];
    Collect_LRFD_Axial_Thrusts_For_EI(m);
    ASSERT_EQ(m.EI_Thrust_List.Num, static_cast<int>(c.expected.size()));
    for (int k = 1; k <= m.EI_Thrust_List.Num; ++k) {
      EXPECT_EQ(m.EI_Thrust_List.Thrust[k], c.expected[k - 1]);
    }
  }
}

}  // namespace
}  // namespace tarvo
