// The thrust level of a load case in the list of thrusts for bending stiffness.
#include "09_pile/fn_thrust_index.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(ThrustIndex, LevelAtOrBelowTheThrust) {
  auto mp = Make_Model();
  auto& m = *mp;
  m.EI_Thrust_List.Num = 3;
  m.EI_Thrust_List.Thrust[1] = 10.0;
  m.EI_Thrust_List.Thrust[2] = 20.0;
  m.EI_Thrust_List.Thrust[3] = 40.0;
  struct Case {
    double P;
    int t;
  };
  // The result is the last level not above the thrust, so 39.9 still gives 2. A thrust below the
  // first level gives 1, which leaves 0 to mean an empty list.
  const Case cases[] = {{-5.0, 1}, {10.0, 1}, {15.0, 1}, {20.0, 2}, {39.9, 2}, {40.0, 3}, {90.0, 3}};
  for (const auto& c : cases) EXPECT_EQ(fn_Thrust_Index(m, c.P), c.t) << c.P;
  // The old levels stay in their slots; the count alone makes the list empty.
  m.EI_Thrust_List.Num = 0;
  EXPECT_EQ(fn_Thrust_Index(m, 15.0), 0);
}

TEST(ThrustIndex, CaseThrustInKipsForUsCustomaryRuns) {
  auto mp = Make_Model();
  auto& m = *mp;
  m.QAxial = 250000.0;
  m.IUNITS = i_Units_USCS;
  // Divided by 1000 in USCS units; SI passes the value through.
  EXPECT_DOUBLE_EQ(fn_Thrust_In_List_Units(m), 250.0);
  m.IUNITS = i_Units_SI;
  EXPECT_DOUBLE_EQ(fn_Thrust_In_List_Units(m), 250000.0);
}

}  // namespace
}  // namespace tarvo
