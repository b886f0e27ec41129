// LRFD distributed loads lumped on the nodes: a uniform load, a profile starting
// at the head, a step, two loads of one type, and the factored sum at a node.
#include "06_analyses/compute_lrfd_distributed_loads.h"

#include <gtest/gtest.h>

#include <string>

#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

constexpr double kRoundOff = 1e-12;

// A 100-in pile in 10 increments of 10 in.
void Set_Nodes(Model& m) {
  m.IUNITS = i_Units_USCS;
  Set_Unit_Labels(m, m.IUNITS);
  m.PileLength = 100.0;
  m.NumNodes = 11;
  m.HInc = 10.0;
  for (int n = 1; n <= 11; ++n) m.XNode[n] = (n - 1) * 10.0;
}

void Set_Profile(Model& m, int j, int type, std::initializer_list<std::pair<double, double>> points) {
  m.i_LRFD_LoadType[j] = type;
  int k = 0;
  for (const auto& [x, w] : points) {
    ++k;
    m.XLRFDDistLoad[j][k] = x;
    m.LRFDDistLoad[j][k] = w;
  }
  m.Num_LRFD_DistPoints[j] = k;
}

TEST(LRFDDistributedLoads, ProfilesLumpedOnTheNodes) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Nodes(m);
  m.Num_LRFD_Loads = 4;
  Set_Profile(m, 1, 1, {{0.0, 5.0}, {200.0, 5.0}});   // uniform, past the tip
  Set_Profile(m, 2, 2, {{0.0, 0.0}, {100.0, 100.0}}); // linear from the head
  Set_Profile(m, 3, 3, {{30.0, 2.0}, {50.0, 2.0}, {50.0, 6.0}, {70.0, 6.0}});  // a step at 50
  Set_Profile(m, 4, 1, {{45.0, 1.0}, {55.0, 1.0}});   // a second dead load
  Compute_LRFD_Distributed_Loads(m);

  // Uniform: w at every node, the head and the tip included (half intervals).
  EXPECT_NEAR(m.TypeNodeLoad[1][1], 5.0, kRoundOff);
  EXPECT_NEAR(m.TypeNodeLoad[11][1], 5.0, kRoundOff);
  EXPECT_NEAR(m.TypeNodeLoad[3][1], 5.0, kRoundOff);
  // Node 6 (x = 50) also carries the second dead load over [45, 55]: 10 / 10 = 1.
  EXPECT_NEAR(m.TypeNodeLoad[6][1], 6.0, kRoundOff);
  // Linear w = x: the head node's average over [0, 5] is 2.5; an inner node's is x.
  EXPECT_NEAR(m.TypeNodeLoad[1][2], 2.5, kRoundOff);
  EXPECT_NEAR(m.TypeNodeLoad[4][2], 30.0, kRoundOff);
  // The tip's half interval [95, 100]: average 97.5.
  EXPECT_NEAR(m.TypeNodeLoad[11][2], 97.5, kRoundOff);
  // Step: node at 50 takes 2 over [45, 50] and 6 over [50, 55]; node at 30 takes
  // [30, 35] of 2 over its 10 in; a node whose interval ends at the first point gets nothing.
  EXPECT_NEAR(m.TypeNodeLoad[6][3], (5.0 * 2.0 + 5.0 * 6.0) / 10.0, kRoundOff);
  EXPECT_NEAR(m.TypeNodeLoad[4][3], 1.0, kRoundOff);
  EXPECT_EQ(m.TypeNodeLoad[3][3], 0.0);

  // Factored: 1.2 DL + 1.6 LL at node 4 (x = 30).
  m.LRFD_LoadFactor[1][1] = 1.2;
  m.LRFD_LoadFactor[1][2] = 1.6;
  EXPECT_NEAR(fn_LRFD_Load_at_Node(m, 4, 1), 1.2 * 5.0 + 1.6 * 30.0, kRoundOff);

  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\nSums of Distributed Lateral Load Per Unit Length due to Dead Loads                    \n"));
  EXPECT_TRUE(Contains(report, "\n   Depth     Distributed Load\n    in            lb/in\n----------   ----------------\n"
                               "      0.00         5.00\n"));
  EXPECT_FALSE(Contains(report, "Live Roof Loads"));
}

}  // namespace
}  // namespace tarvo
