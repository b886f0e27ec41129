/*
 * Checks the soil movement that nodes take from a depth profile with a jump in it, against values
 * worked by hand.
 */
#include "07_solver/compute_soil_movement_at_nodes.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;

TEST(ComputeSoilMovementAtNodes, InterpolatesAndAveragesAStep) {
  auto mp = Make_Model();
  Model& m = *mp;
  for (int i = 1; i <= 13; ++i) m.XNode[i] = 12.0 * (i - 1);
  m.Num_SoilMove_Points[0] = 4;
  // Depth 60 appears twice, so the movement drops there from 0.5 to 0.1.
  const double z[] = {0.0, 60.0, 60.0, 120.0}, u[] = {1.0, 0.5, 0.1, 0.0};
  for (int j = 1; j <= 4; ++j) m.XSoilMove[0][j] = z[j - 1], m.SoilMovement[0][j] = u[j - 1];
  // A nonzero fill proves that the zero at node 12 is written, not left over.
  m.SoilMoveNode.fill(9.0);
  Compute_Soil_Movement_At_Nodes(m, 13, 0);
  EXPECT_NEAR(m.SoilMoveNode[1], 1.0, kRoundOff);
  EXPECT_NEAR(m.SoilMoveNode[3], 0.8, kRoundOff);    // 24
  EXPECT_NEAR(m.SoilMoveNode[6], 0.3, kRoundOff);    // 60, on the step: mean of 0.5 and 0.1
  // Past the step the lower branch counts: 0.1 * (120 - 96) / 60 = 0.04.
  EXPECT_NEAR(m.SoilMoveNode[9], 0.04, kRoundOff);   // 96
  EXPECT_EQ(m.SoilMoveNode[12], 0.0);                // 132, below the profile
  EXPECT_EQ(m.SoilMoveNode[14], 9.0);                // beyond the nodes asked for
}

}  // namespace
}  // namespace tarvo
