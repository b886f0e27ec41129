// The count of critical loads passed, held against closed forms of elastic
// bars and against the solver itself: where the count steps up, the solver's
// deflections grow without bound and turn sign.
#include "07_solver/count_critical_loads_passed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "07_solver/solve_pile_fd_equations.h"
#include "elastic_pile_fixture.h"
#include "fd_determinant.h"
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

void Load_Nodes(Model& m, const test::FD_Pile& p) {
  m.NumNodes = p.N;
  m.HInc = p.h;
  for (int i = 1; i <= p.N; ++i) {
    m.EINode[i] = m.EIInitialNode[i] = p.EI[i];
    m.EsNode[i] = p.Es[i];
    m.PLoadNode[i] = 0.0;
  }
  m.YNode.fill(0.0);
}

// Where the node above the tip lies in another section (a bell, a shoe), the
// solver's tip rows are not symmetric. The count is held against the sign
// changes of the full determinant of the same equations, for every head type:
// a thrust just below the first critical load passes none, one between the
// first two passes one, and one past two passes two. A belled shaft
// (0.6 m, 50 m, a bell of 1.8 m and 0.2 m, 100 increments, 100 kN/m3) with its
// head fixed in slope has one critical load below 7,500 kN and two below 8,700
// and 10,000 kN. A 0.45 m shaft of 11.15 m in 60 increments whose tip section,
// shorter than one increment, has 2.14 times the shaft's EI, on 1,722.4 kN/m3,
// has with its head fixed in slope a close pair of critical loads (13,108 and
// 13,116 kN) and no third below 25,000 kN: 13,122.58 kN passes both, the pair
// closer to it than any step of the count's scan.
TEST(CriticalLoadsPassed, TipInAnotherSectionCountsTheSignChangesOfTheDeterminant) {
  constexpr double kConcrete = 25.0e6, kSteel = 200.0e6;
  // The tip's EI as a multiple of the shaft's, where the first two critical
  // loads of the short stiff tip lie 8.5 kN apart.
  constexpr double kTipStiffening = 2.141423;
  struct Pile_Case {
    const char* name;
    std::vector<test::Round_Section> sections;
    double k;
    int increments;
  } piles[] = {
      {"bell", {{50.0, 0.6, kConcrete}, {0.2, 1.8, kConcrete}}, 100.0, 100},
      {"long bell", {{30.0, 0.9, kConcrete}, {0.4, 2.4, kConcrete}}, 400.0, 60},
      {"shoe", {{40.0, 0.6, kConcrete}, {0.3, 0.4, kConcrete}}, 150.0, 100},
      {"steel shoe", {{25.0, 0.5, kConcrete}, {0.2, 0.45, kSteel}}, 800.0, 80},
      {"short stiff tip", {{10.9874, 0.45, 30.0e6}, {0.1626, 0.45, kTipStiffening * 30.0e6}}, 1722.4, 60},
  };
  auto mp = Make_Model();
  Model& m = *mp;
  int cases_with_two_or_more = 0;
  for (const Pile_Case& pile : piles) {
    for (int head = 1; head <= 5; ++head) {
      SCOPED_TRACE(std::string(pile.name) + " head " + std::to_string(head));
      const test::FD_Pile p = test::Sectioned_Pile(pile.sections, pile.k, pile.increments, head);
      ASSERT_NE(p.EI[p.N], p.EI[p.N - 1]);
      ASSERT_EQ(p.EI[p.N - 1], p.EI[1]);
      Load_Nodes(m, p);
      test::Set_Head(m, head, 0.01, head == 3 ? p.RHead : 0.0, 0.0);
      const double up_to = 25000.0;
      const std::vector<double> loads = test::FD_Critical_Loads(p, up_to);
      std::vector<double> thrusts = {0.3 * up_to, up_to};
      for (std::size_t i = 0; i < loads.size() && i < 4; ++i) {
        const double next = i + 1 < loads.size() ? loads[i + 1] : up_to;
        thrusts.insert(thrusts.end(), {loads[i] * (1.0 - 1e-4), loads[i] * (1.0 + 1e-4), 0.5 * (loads[i] + next)});
      }
      if (std::string(pile.name) == "bell" && head == 2) {
        thrusts.insert(thrusts.end(), {7500.0, 8700.0, 10000.0});
        EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 7500.0), 1);
        EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 8700.0), 2);
        EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 10000.0), 2);
      }
      if (std::string(pile.name) == "short stiff tip" && head == 2) {
        thrusts.insert(thrusts.end(), {13100.0, 13112.17, 13122.58, 13246.35});
        ASSERT_GE(loads.size(), 2u);
        EXPECT_LT(loads[1] - loads[0], 10.0);
        EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 13100.0), 0);
        EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 13112.17), 1);
        EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 13122.58), 2);
        EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 25000.0), 2);
      }
      for (const double thrust : thrusts) {
        SCOPED_TRACE(thrust);
        m.QAxial = thrust;
        const int below = test::FD_Critical_Loads_Below(loads, thrust);
        EXPECT_EQ(Critical_Loads_Passed(m), below);
        if (below >= 2) ++cases_with_two_or_more;
      }
    }
  }
  EXPECT_GT(cases_with_two_or_more, 20);
}

// Two critical loads that nearly meet, just below the thrust: the short stiff
// tip of the shaft above, its EI tuned for each head type and subgrade so that
// the determinant's closest pair lies 1e-3 to 1e-5 apart (relative). Thrusts
// from a tenth of the pair's width to 10 kN or the pair's width past it pass
// both with the pair within the last step of the count's scan (64 kN or more);
// so do thrusts further past, while one within the pair passes one and one
// below it none.
TEST(CriticalLoadsPassed, CloseCriticalLoadsJustBelowTheThrustAreBothCounted) {
  struct Close_Pair {
    double k;
    int head;
    double tip_stiffening;  // the tip's EI over the shaft's
    double apart;           // the pair's distance over its load, about
  } cases[] = {
      {1722.4, 2, 2.141421549873, 1e-3}, {1722.4, 2, 2.141424055866, 1e-5}, {1722.4, 1, 2.713868888911, 1e-4},
      {1722.4, 3, 2.054313318064, 1e-3}, {1722.4, 3, 2.054316246250, 1e-5}, {1722.4, 5, 2.681883763221, 1e-4},
      {800.0, 2, 3.307485681866, 1e-5},  {3000.0, 2, 2.414979771211, 1e-4},
  };
  auto mp = Make_Model();
  Model& m = *mp;
  for (const Close_Pair& c : cases) {
    SCOPED_TRACE("head " + std::to_string(c.head) + ", k " + std::to_string(c.k) + ", apart " + std::to_string(c.apart));
    const test::FD_Pile p = test::Sectioned_Pile(
        {{10.9874, 0.45, 30.0e6}, {0.1626, 0.45, c.tip_stiffening * 30.0e6}}, c.k, 60, c.head);
    const std::vector<double> loads = test::FD_Critical_Loads(p, 25000.0, 2500);
    ASSERT_GE(loads.size(), 2u);
    std::size_t first = 0;
    for (std::size_t i = 1; i + 1 < loads.size(); ++i)
      if (loads[i + 1] - loads[i] < loads[first + 1] - loads[first]) first = i;
    const double lo = loads[first], hi = loads[first + 1], width = hi - lo;
    // Within a factor of two of the distance the EI was tuned for.
    EXPECT_GT(width / lo, 0.5 * c.apart);
    EXPECT_LT(width / lo, 2.0 * c.apart);
    Load_Nodes(m, p);
    test::Set_Head(m, c.head, 0.01, c.head == 3 ? p.RHead : 0.0, 0.0);
    const double thrusts[] = {lo - 10.0, 0.5 * (lo + hi), hi + 0.1 * width, hi + width, hi + 10.0 * width, hi + 1.0,
                              hi + 10.0, hi + 60.0};
    for (const double thrust : thrusts) {
      SCOPED_TRACE(thrust);
      m.QAxial = thrust;
      EXPECT_EQ(Critical_Loads_Passed(m), test::FD_Critical_Loads_Below(loads, thrust));
    }
  }
}

// The determinant is that of the solver's own equations: at each of the bell's
// first two critical loads the solver's deflections grow without bound and
// turn sign.
TEST(CriticalLoadsPassed, SolverMeetsTheDeterminantsCriticalLoadsOfABelledShaft) {
  const test::FD_Pile p = test::Sectioned_Pile({{50.0, 0.6, 25.0e6}, {0.2, 1.8, 25.0e6}}, 100.0, 100, 2);
  const std::vector<double> loads = test::FD_Critical_Loads(p, 10000.0);
  ASSERT_EQ(loads.size(), 2u);
  auto mp = Make_Model();
  Model& m = *mp;
  Load_Nodes(m, p);
  const auto head_deflection = [&](double thrust) {
    test::Set_Head(m, 2, 20.0, 0.0, thrust);
    m.YNode.fill(0.0);
    Solve_Pile_FD_Equations(m, 1);
    return m.YNode[1];
  };
  const double at_half = head_deflection(0.5 * loads[0]);
  for (const double load : loads) {
    SCOPED_TRACE(load);
    const double below = head_deflection(load * (1.0 - 1e-7)), above = head_deflection(load * (1.0 + 1e-7));
    EXPECT_GT(std::fabs(below), 1000.0 * std::fabs(at_half));
    EXPECT_GT(std::fabs(above), 1000.0 * std::fabs(at_half));
    EXPECT_LT(below * above, 0.0);
  }
}

}  // namespace
}  // namespace tarvo
