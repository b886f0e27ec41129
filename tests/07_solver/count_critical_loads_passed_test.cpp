// The count of critical loads passed, held against closed forms of elastic
// bars and against the solver itself: where the count steps up, the solver's
// deflections grow without bound and turn sign.
#include "07_solver/count_critical_loads_passed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "07_solver/solve_pile_fd_equations.h"
#include "elastic_pile_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

// The smallest thrust that the count takes for past a critical load, by bisection.
double First_Critical(const Model& m, double above) {
  double lo = 0.0, hi = above;
  for (int i = 0; i < 80; ++i) {
    const double mid = 0.5 * (lo + hi);
    (Negative_Pivots(m, mid) > Negative_Pivots(m, 0.0) ? hi : lo) = mid;
  }
  return hi;
}

// A 6 in round steel bar on a subgrade of 20 pci (Es = k b = 120 psi).
test::Elastic_Pile Round_Bar(double length, int increments, double k) {
  test::Elastic_Pile p;
  p.length = length;
  p.diameter = 6.0;
  p.k = k;
  p.increments = increments;
  return p;
}

// A long bar with free ends in uniform subgrade buckles at sqrt(k EI) (470.5
// kips), where a mode bound to an end no longer decays along the bar; a head
// held in slope, in place or both leaves that of the free tip.
TEST(CriticalLoadsPassed, LongBarInUniformSubgradeBucklesAtTheSquareRootOfKEI) {
  const test::Elastic_Pile p = Round_Bar(1080.0, 400, 120.0);
  const double P_cr = std::sqrt(p.k * p.EI());
  ASSERT_NEAR(P_cr, 470519.0, 1.0);
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, p);
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    test::Set_Head(m, type, 0.0, type == 3 ? 1.0e9 : 0.0, 0.0);
    EXPECT_EQ(Negative_Pivots(m, 0.0), 0);
    EXPECT_EQ(Negative_Pivots(m, -P_cr), 0);  // tension stiffens
    EXPECT_EQ(Negative_Pivots(m, 0.998 * P_cr), 0);
    EXPECT_GE(Negative_Pivots(m, 1.002 * P_cr), 1);
    m.QAxial = 0.998 * P_cr;
    EXPECT_EQ(Critical_Loads_Passed(m), 0);
    m.QAxial = 1.002 * P_cr;
    EXPECT_GE(Critical_Loads_Passed(m), 1);
  }
}

// A 40 ft bar standing 20 ft above a subgrade of 110 pci: a cantilever on a
// base that yields. Its first critical load lies below the Euler load of its
// free part on a fixed base, pi^2 EI / (2 L)^2 = 79.0 kips, and above that of
// the whole bar with no soil at all, 19.8 kips. The head held in slope, in
// place or both raises it. At each head condition's first critical load the
// solver's deflections grow without bound and turn sign.
TEST(CriticalLoadsPassed, CountStepsWhereTheSolverMeetsACriticalLoad) {
  const test::Elastic_Pile p = Round_Bar(480.0, 100, 660.0);
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, p);
  for (int n = 1; n <= m.NumNodes; ++n)
    if (m.XNode[n] < 240.0) m.EsNode[n] = 0.0;
  const double pi2EI = std::numbers::pi * std::numbers::pi * p.EI();
  const double euler_free_part = pi2EI / std::pow(2.0 * 240.0, 2);
  const double euler_whole_bar = pi2EI / std::pow(2.0 * 480.0, 2);
  struct Case {
    int type;
    double load1, load2;
  } cases[] = {{1, 100.0, 0.0}, {2, 100.0, 0.0}, {3, 100.0, 5.0e8}, {4, 0.1, 0.0}, {5, 0.1, 0.0}};
  double free_head = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    test::Set_Head(m, c.type, c.load1, c.load2, 0.0);
    const double P = First_Critical(m, 5.0e6);
    if (c.type == 1) {
      free_head = P;
      EXPECT_LT(P, euler_free_part);
      EXPECT_GT(P, euler_whole_bar);
    } else {
      EXPECT_GT(P, free_head);
    }
    // The largest deflection of the solution, with its sign.
    const auto largest = [&](double thrust) {
      test::Set_Head(m, c.type, c.load1, c.load2, thrust);
      m.YNode.fill(0.0);
      Solve_Pile_FD_Equations(m, 1);
      double y = 0.0;
      for (int n = 1; n <= m.NumNodes; ++n)
        if (std::fabs(m.YNode[n]) > std::fabs(y)) y = m.YNode[n];
      return y;
    };
    const double at_half = largest(0.5 * P);
    const double below = largest(P * (1.0 - 1e-6)), above = largest(P * (1.0 + 1e-6));
    EXPECT_GT(std::fabs(below), 100.0 * std::fabs(at_half));
    EXPECT_GT(std::fabs(above), 100.0 * std::fabs(at_half));
    EXPECT_LT(below * above, 0.0);
    m.QAxial = P * (1.0 - 1e-6);
    EXPECT_EQ(Critical_Loads_Passed(m), 0);
    m.QAxial = P * (1.0 + 1e-6);
    EXPECT_EQ(Critical_Loads_Passed(m), 1);
  }
}

// The count grows by one at each critical load passed: a bar without soil held
// in place at both ends (head deflection and moment given, tip on a stiff
// spring) has the Euler loads n^2 pi^2 EI / L^2.
TEST(CriticalLoadsPassed, CountsEveryCriticalLoadPassed) {
  const test::Elastic_Pile p = Round_Bar(480.0, 200, 0.0);
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, p);
  m.EsNode[m.NumNodes] = 1.0e12;  // the tip held in place
  test::Set_Head(m, 4, 0.0, 0.0, 0.0);
  const double euler = std::numbers::pi * std::numbers::pi * p.EI() / (480.0 * 480.0);
  for (int passed = 0; passed <= 3; ++passed) {
    SCOPED_TRACE(passed);
    EXPECT_EQ(Negative_Pivots(m, (passed + 0.99) * (passed + 0.99) * euler), passed);
    EXPECT_EQ(Negative_Pivots(m, (passed + 1.01) * (passed + 1.01) * euler), passed + 1);
  }
}

}  // namespace
}  // namespace tarvo
