#include "07_solver/compute_node_response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "07_solver/solve_pile_fd_equations.h"
#include "elastic_pile_fixture.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-9;

TEST(ComputeNodeResponse, StraightLineHasNoMomentAndShearFromThrustOnly) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 0.0, 0.0, 5000.0);
  const double slope = 0.002;
  for (int i = 1; i <= 12; ++i) m.YNode[i] = 1.0 + slope * m.HInc * (i - 1);
  m.Y0 = 1.0 - slope * m.HInc;
  m.YM1 = 1.0 - 2.0 * slope * m.HInc;
  // Rounding of deflections near 1.0 in a second difference, scaled by EI / h^2.
  const double kMomentRoundOff = 8.0 * 2.2e-16 * 1.5 * p.EI() / (m.HInc * m.HInc);
  for (int i = 1; i <= m.NumNodes; ++i) {
    Compute_Node_Response(m, i);
    EXPECT_NEAR(m.MomentAtNode, 0.0, kMomentRoundOff) << i;
    EXPECT_NEAR(m.SlopeAtNode, slope, kRoundOff) << i;
    if (i > 1 && i < m.NumNodes) {
      EXPECT_NEAR(m.ShearAtNode, 5000.0 * slope, kMomentRoundOff / m.HInc) << i;
    }
  }
}

TEST(ComputeNodeResponse, InteriorShearIsTheThirdDifference) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 0.0, 0.0, 0.0);
  for (int i = 1; i <= 12; ++i) m.YNode[i] = std::sin(0.3 * i) + 0.01 * i * i;
  m.Y0 = std::sin(0.0);
  m.YM1 = std::sin(-0.3) + 0.01;
  const double EI = p.EI(), h = m.HInc;
  for (int i = 1; i <= m.NumNodes; ++i) {
    Compute_Node_Response(m, i);
    if (i < 3 || i > m.NumNodes - 2) continue;
    const auto& y = m.YNode;
    const double expected = EI * (y[i + 2] - 2 * y[i + 1] + 2 * y[i - 1] - y[i - 2]) / (2 * h * h * h);
    EXPECT_NEAR(m.ShearAtNode, expected, kRoundOff * std::fabs(expected)) << i;
  }
}

TEST(ComputeNodeResponse, TipHasZeroMomentAndTheTipShear) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 100.0, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  m.VTip = -42.0;
  for (int i = 1; i <= m.NumNodes; ++i) Compute_Node_Response(m, i);
  EXPECT_EQ(m.MomentAtNode, 0.0);
  EXPECT_EQ(m.MNodeForEI[m.NumNodes], 0.0);
  EXPECT_EQ(m.ShearAtNode, -42.0);
  EXPECT_NEAR(m.SlopeAtNode, (m.YNode[11] - m.YNode[10]) / m.HInc, 1e-15);
}

// Fault mended: the prescribed head slope of loading type 5 was read from the
// current load case even when the solve in progress was another one (a special
// analysis after the loop); it is now SHead of the solve in progress.
TEST(ComputeNodeResponse, TypeFiveReportsTheSlopeOfTheSolveInProgress) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 50;
  test::Set_Up_Elastic_Pile(m, p);
  m.i_Current_Load_Case = 1;
  m.Load2[1] = 0.5;  // the load case's own slope, not the one being solved
  test::Set_Head(m, 5, 0.2, -0.003, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  Compute_Node_Response(m, 1);
  EXPECT_EQ(m.SlopeAtNode, -0.003);
  EXPECT_EQ(m.HeadSlopeComputed, -0.003);
  // The head shear comes from a one-sided difference of the moments.
  const double h = m.HInc, EI = p.EI();
  const auto& y = m.YNode;
  const double M1 = EI * (y[2] - 2 * y[1] + m.Y0) / (h * h);
  const double M2 = EI * (y[1] - 2 * y[2] + y[3]) / (h * h);
  const double M3 = EI * (y[2] - 2 * y[3] + y[4]) / (h * h);
  EXPECT_NEAR(m.ShearAtNode, (4 * M2 - 3 * M1 - M3) / (2 * h), kRoundOff * std::fabs(m.ShearAtNode));
  EXPECT_EQ(m.VHead, m.ShearAtNode);
  EXPECT_EQ(m.MHead, m.MomentAtNode);
}

TEST(ComputeNodeResponse, HeadCompletesTheValueTheLoadingTypeLeavesOpen) {
  struct Case {
    int type;
    bool sets_shear, sets_moment;
  } cases[] = {{1, false, false}, {2, false, true}, {3, false, true}, {4, true, false}, {5, true, true}};
  for (const Case& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    test::Elastic_Pile p;
    p.increments = 20;
    test::Set_Up_Elastic_Pile(m, p);
    test::Set_Head(m, c.type, c.type <= 3 ? 1000.0 : 0.1, c.type == 3 ? 1e9 : 0.0, 0.0);
    Solve_Pile_FD_Equations(m, 1);
    m.VHead = 12345.0;
    m.MHead = 54321.0;
    Compute_Node_Response(m, 1);
    EXPECT_EQ(m.VHead == 12345.0, !c.sets_shear) << c.type;
    EXPECT_EQ(m.MHead == 54321.0, !c.sets_moment) << c.type;
    if (c.sets_moment) {
      EXPECT_EQ(m.MHead, m.MomentAtNode);
    }
  }
}

TEST(ComputeNodeResponse, StressCombinesThrustAndBending) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Elastic_Pile p;
  p.increments = 10;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 1000.0, 0.0, 20000.0);
  Solve_Pile_FD_Equations(m, 1);
  for (int i = 1; i <= 4; ++i) Compute_Node_Response(m, i);
  const double expected = 20000.0 / p.Area() + std::fabs(m.MomentAtNode) * (p.diameter / 2) / p.Inertia();
  EXPECT_NEAR(m.StressAtNode, expected, kRoundOff * expected);
  EXPECT_GE(m.MaxStressInCase, m.StressAtNode);

  // An embedded pole takes its pole diameter; a section of zero area has no stress.
  m.Pile_Sections[1].Elastic_Shape_Code = 6;
  m.PoleDiameterPoint[1] = m.PoleDiameterPoint[2] = 10.0;
  m.Pile_Sections[1].WidthTop = m.Pile_Sections[1].WidthBottom = 10.0;
  Compute_Node_Response(m, 5);
  EXPECT_NEAR(m.StressAtNode, 20000.0 / p.Area() + std::fabs(m.MomentAtNode) * 5.0 / p.Inertia(),
              kRoundOff * m.StressAtNode);
  m.AreaPoint[1] = m.AreaPoint[2] = 0.0;
  m.Pile_Sections[1].AreaTop = m.Pile_Sections[1].AreaBottom = 0.0;
  Compute_Node_Response(m, 6);
  EXPECT_EQ(m.StressAtNode, 0.0);
}

}  // namespace
}  // namespace tarvo
