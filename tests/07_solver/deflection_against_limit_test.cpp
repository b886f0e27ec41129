// The deflection held against the deflection limit: the head's where the head
// is loaded, the node deflection of largest magnitude where the head
// deflection is given.
#include "07_solver/deflection_against_limit.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvo {
namespace {

TEST(DeflectionAgainstLimit, HeadForLoadedHeadsLargestNodeForGivenDeflection) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int type;
    double y[5];  // nodes 1..4, then the image node below the tip
    double expected;
  };
  const Case cases[] = {
      {1, {0.5, -7.0, 3.0, 1.0, 99.0}, 0.5},
      {2, {0.5, -7.0, 3.0, 1.0, 99.0}, 0.5},
      {3, {-0.5, -7.0, 3.0, 1.0, 99.0}, -0.5},
      {4, {0.5, -7.0, 3.0, 1.0, 99.0}, -7.0},  // sign kept; the image node is no node
      {5, {0.5, 3.0, -3.0, 1.0, 0.0}, 3.0},    // the first of a tie
      {5, {0.5, nan, 0.25, -0.75, 0.0}, -0.75},
      {5, {-2.0, 0.0, 1.0, 0.0, 0.0}, -2.0},   // the head itself may be the largest
  };
  auto mp = Make_Model();
  Model& m = *mp;
  m.NumNodes = 4;
  for (const Case& c : cases) {
    m.i_Type_BC = c.type;
    for (int n = 1; n <= 5; ++n) m.YNode[n] = c.y[n - 1];
    EXPECT_EQ(Deflection_Against_Limit(m), c.expected) << c.type;
    EXPECT_EQ(Head_Deflection_Given(m), c.type >= 4) << c.type;
  }
}

TEST(DeflectionAgainstLimit, NodeCountBeyondTheArraysStaysInside) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.i_Type_BC = 4;
  m.NumNodes = kMaxNodeArray + 10;
  m.YNode.fill(1.0);
  m.YNode[kMaxNodeArray] = -4.0;
  EXPECT_EQ(Deflection_Against_Limit(m), -4.0);
}

}  // namespace
}  // namespace tarvo
