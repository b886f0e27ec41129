#include "engine/fn_distributed_load_at_node.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;

void Profile(Model& m, int p, std::initializer_list<std::pair<double, double>> points) {
  m.NumDistPoints[p] = 0;
  for (auto [z, w] : points) {
    ++m.NumDistPoints[p];
    m.XDistLoad[p][m.NumDistPoints[p]] = z;
    m.DistLoad[p][m.NumDistPoints[p]] = w;
  }
}

void Pile(Model& m, double length, int increments) {
  m.PileLength = length;
  m.HInc = length / increments;
}

TEST(FnDistributedLoadAtNode, UniformProfileGivesItsLoadAtEveryNodeIncludingTheEnds) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.b_DistLoadOne = true;
  Pile(m, 120.0, 10);
  Profile(m, 0, {{0.0, 10.0}, {120.0, 10.0}});
  for (double x : {0.0, 12.0, 60.0, 108.0, 120.0}) EXPECT_NEAR(fn_Distributed_Load_at_Node(m, x, 0), 10.0, kRoundOff);
}

TEST(FnDistributedLoadAtNode, PartialCoverageKeepsTheFullTributaryDivisor) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.b_DistLoadOne = true;
  Pile(m, 120.0, 10);
  Profile(m, 0, {{0.0, 10.0}, {3.0, 10.0}});  // 0 to h/4
  EXPECT_NEAR(fn_Distributed_Load_at_Node(m, 0.0, 0), 5.0, kRoundOff);
  EXPECT_EQ(fn_Distributed_Load_at_Node(m, 12.0, 0), 0.0);
  // A profile starting below X + h/2 does not reach the node.
  Profile(m, 0, {{20.0, 10.0}, {40.0, 10.0}});
  EXPECT_EQ(fn_Distributed_Load_at_Node(m, 12.0, 0), 0.0);
}

TEST(FnDistributedLoadAtNode, LinearProfileAndStepAreIntegratedExactly) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.b_DistLoadAll = true;
  Pile(m, 120.0, 10);
  // A linear rise: the trapezoid over [6, 18] gives the value at 12.
  Profile(m, 3, {{0.0, 0.0}, {120.0, 120.0}});
  EXPECT_NEAR(fn_Distributed_Load_at_Node(m, 12.0, 3), 12.0, kRoundOff);
  // A step at 15 from 10 to 40: (9 * 10 + 3 * 40) / 12 over [6, 18].
  Profile(m, 3, {{0.0, 10.0}, {15.0, 10.0}, {15.0, 40.0}, {120.0, 40.0}});
  EXPECT_NEAR(fn_Distributed_Load_at_Node(m, 12.0, 3), (9.0 * 10.0 + 3.0 * 40.0) / 12.0, kRoundOff);
}

// Fault mended: a profile was applied with "UseDistributedLoading NO" (an earlier
// call's profile), and a count of 0 or less read outside the profile.
TEST(FnDistributedLoadAtNode, NoLoadWithoutTheOptionOrWithoutPoints) {
  auto mp = Make_Model();
  Model& m = *mp;
  Pile(m, 120.0, 10);
  Profile(m, 0, {{0.0, 10.0}, {120.0, 10.0}});
  EXPECT_EQ(fn_Distributed_Load_at_Node(m, 60.0, 0), 0.0);
  m.b_DistLoadOne = true;
  EXPECT_NEAR(fn_Distributed_Load_at_Node(m, 60.0, 0), 10.0, kRoundOff);
  m.NumDistPoints[0] = 0;
  EXPECT_EQ(fn_Distributed_Load_at_Node(m, 60.0, 0), 0.0);
  m.NumDistPoints[0] = -3;
  EXPECT_EQ(fn_Distributed_Load_at_Node(m, 60.0, 0), 0.0);
  EXPECT_EQ(fn_Distributed_Load_at_Node(m, 60.0, kMaxProfiles + 1), 0.0);
}

}  // namespace
}  // namespace tarvo
