// The hinge labels of pushover steps: the first hinge zone grows over adjacent
// flagged nodes, a flagged node beyond it is the second hinge, and a step with
// nothing new keeps "P.Hinge"; the pinned and fixed halves keep their own books.
#include "06_analyses/record_pushover_step_maxima_and_hinges.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "07_solver/elastic_pile_fixture.h"

namespace tarvo {
namespace {

void Flag_Hinges(Model& m, std::initializer_list<int> nodes, bool second) {
  m.b_PlasticHingeAtNode.fill(false);
  for (int n : nodes) m.b_PlasticHingeAtNode[n] = true;
  m.b_HingeFormed = true;
  m.b_SecondHingeFormed = second;
}

TEST(PushoverHinges, FirstZoneSecondHingeAndKnownHinges) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::Set_Up_Elastic_Pile(m, test::Elastic_Pile{});
  for (int i = 1; i <= 4; ++i) m.PO_HingeLabel[i] = "       ";

  Flag_Hinges(m, {40, 41, 42}, false);
  Record_Pushover_Step_Maxima_And_Hinges(m, 1, 1);
  EXPECT_EQ(m.PO_HingeLabel[1], "PHinge1");
  EXPECT_EQ(m.PO_HingeCode[1], 1);
  EXPECT_EQ(m.PO_HingeDepth[1], m.XNode[40]);
  EXPECT_EQ(m.PO_HingeZoneNode[1], 40);

  Flag_Hinges(m, {40, 41, 42, 43, 70}, true);
  Record_Pushover_Step_Maxima_And_Hinges(m, 2, 1);
  EXPECT_EQ(m.PO_HingeLabel[2], "PHinge2");
  EXPECT_EQ(m.PO_HingeCode[2], 2);
  EXPECT_EQ(m.PO_HingeDepth[2], m.XNode[70]);
  EXPECT_EQ(m.PO_HingeZoneNode[1], 43);

  Record_Pushover_Step_Maxima_And_Hinges(m, 3, 1);
  EXPECT_EQ(m.PO_HingeLabel[3], "P.Hinge");
  EXPECT_EQ(m.PO_HingeCode[3], 0);

  // The fixed-head half starts its own books: in node order its first hinge
  // (node 40, zone grown to 43) and then, in the same step, the second (node 70).
  Record_Pushover_Step_Maxima_And_Hinges(m, 4, 2);
  EXPECT_TRUE(m.b_PO_FirstHinge[2]);
  EXPECT_EQ(m.PO_HingeZoneNode[2], 43);
  EXPECT_EQ(m.PO_HingeLabel[4], "PHinge2");
}

}  // namespace
}  // namespace tarvo
