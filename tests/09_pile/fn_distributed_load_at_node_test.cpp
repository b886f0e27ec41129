#include "09_pile/fn_distributed_load_at_node.h"

#include <gtest/gtest.h>

#include <array>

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

// The integral both the load-case profiles and the LRFD loads are lumped with,
// against hand trapezoids: a step at 15 (10 then 40), then a fall from 40 at 30
// to 10 at 60.
TEST(PiecewiseLinearIntegral, TrapezoidsStepsAndEndsOfTheProfile) {
  const std::array<double, 6> z = {0.0, 0.0, 15.0, 15.0, 30.0, 60.0};
  const std::array<double, 6> w = {0.0, 10.0, 10.0, 40.0, 40.0, 10.0};
  struct Case {
    double a, b, integral;
  };
  const Case cases[] = {
      {6.0, 18.0, 9.0 * 10.0 + 3.0 * 40.0},  // across the step
      {15.0, 18.0, 3.0 * 40.0},             // starting at the step: the load after it
      {6.0, 15.0, 9.0 * 10.0},              // ending at the step: the load before it
      {30.0, 60.0, 30.0 * (40.0 + 10.0) / 2.0},
      {50.0, 70.0, 10.0 * (20.0 + 10.0) / 2.0},  // past the last depth: nothing there
      {-5.0, 0.0, 0.0},
      {70.0, 80.0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Piecewise_Linear_Integral(z, w, 5, c.a, c.b), c.integral, kRoundOff) << c.a << " to " << c.b;
  }
}

}  // namespace
}  // namespace tarvo
