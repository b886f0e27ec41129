#include "07_solver/assign_nodes_to_layers.h"

#include <gtest/gtest.h>

#include "07_solver/assign_nodes_to_sections.h"
#include "07_solver/assign_py_output_depths_to_layers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

// Nodes every 12 in from 0 to 120 (11 nodes).
void Eleven_Nodes(Model& m) {
  m.NumNodes = 11;
  m.HInc = 12.0;
  for (int i = 1; i <= 11; ++i) m.XNode[i] = m.XVertical[i] = 12.0 * (i - 1);
}

void Layers(Model& m, std::initializer_list<double> bottoms) {
  m.i_Number_of_Layers = 0;
  double top = 0.0;
  for (double b : bottoms) {
    ++m.i_Number_of_Layers;
    m.XLayerTop[m.i_Number_of_Layers] = top;
    m.XLayerBottom[m.i_Number_of_Layers] = b;
    top = b;
  }
}

TEST(AssignNodesToLayers, BoundaryNodeBelongsToTheLowerLayerAndThinLayersAreSkipped) {
  auto mp = Make_Model();
  Model& m = *mp;
  Eleven_Nodes(m);
  // Layer 2 lies wholly between nodes 4 (36) and 5 (48).
  Layers(m, {38.0, 40.0, 200.0});
  Assign_Nodes_To_Layers(m, 11);
  EXPECT_EQ(m.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(m.i_BottomNodeInLayer[1], 4);
  EXPECT_EQ(m.i_TopNodeInLayer[2], 0);
  EXPECT_EQ(m.i_TopNodeInLayer[3], 5);
  EXPECT_EQ(m.i_BottomNodeInLayer[3], 11);
  EXPECT_EQ(m.i_LayerOfNode[4], 1);
  EXPECT_EQ(m.i_LayerOfNode[5], 3);

  // A node exactly on a boundary starts the lower layer.
  Layers(m, {36.0, 200.0});
  Assign_Nodes_To_Layers(m, 11);
  EXPECT_EQ(m.i_BottomNodeInLayer[1], 3);
  EXPECT_EQ(m.i_TopNodeInLayer[2], 4);
}

TEST(AssignNodesToLayers, LayerHoldingTheTipEndsAtTheLastNode) {
  auto mp = Make_Model();
  Model& m = *mp;
  Eleven_Nodes(m);
  Layers(m, {60.0, 200.0, 400.0});
  Assign_Nodes_To_Layers(m, 11);
  EXPECT_EQ(m.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(m.i_BottomNodeInLayer[1], 5);  // node 6 at 60 begins layer 2
  EXPECT_EQ(m.i_TopNodeInLayer[2], 6);
  EXPECT_EQ(m.i_BottomNodeInLayer[2], 11);
  EXPECT_EQ(m.i_TopNodeInLayer[3], 0);
  EXPECT_EQ(m.i_BottomNodeInLayer[3], 0);
  for (int i = 6; i <= 11; ++i) EXPECT_EQ(m.i_LayerOfNode[i], 2);
}

TEST(AssignNodesToLayers, NodesBelowEveryLayerGoToTheLastLayerReached) {
  auto mp = Make_Model();
  Model& m = *mp;
  Eleven_Nodes(m);
  Layers(m, {50.0, 90.0});
  Assign_Nodes_To_Layers(m, 11);
  EXPECT_EQ(m.i_TopNodeInLayer[2], 6);  // 60
  EXPECT_EQ(m.i_BottomNodeInLayer[2], 11);
  EXPECT_EQ(m.i_BottomNodeInLayer[1], 5);
}

// Fault mended: with every layer ending above the deepest output depth, the
// output-depth map wrote past the 40-layer table and those depths lost their
// curves; they now go to the last layer reached, without error lines.
TEST(AssignPYOutputDepthsToLayers, DepthsBelowEveryLayerGoToTheLastLayerReached) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Layers(m, {50.0, 90.0});
  const double depths[] = {10.0, 60.0, 100.0, 150.0};
  for (int k = 1; k <= 4; ++k) m.XVertical[k] = depths[k - 1];
  Assign_PY_Output_Depths_To_Layers(m, 4);
  EXPECT_EQ(m.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(m.i_BottomNodeInLayer[1], 1);
  EXPECT_EQ(m.i_TopNodeInLayer[2], 2);
  EXPECT_EQ(m.i_BottomNodeInLayer[2], 4);
  EXPECT_EQ(m.i_TopNodeInLayer[3], 0);
  EXPECT_EQ(sinks.report(), "");

  // A full table of 40 thin layers, all above the deepest depth: the depth goes to
  // the last layer reached and nothing is written beyond the table.
  auto mp2 = Make_Model();
  Model& m2 = *mp2;
  m2.i_Number_of_Layers = kMaxSoilLayers;
  for (int i = 1; i <= kMaxSoilLayers; ++i) m2.XLayerTop[i] = i - 1, m2.XLayerBottom[i] = i;
  m2.XVertical[1] = 0.5;
  m2.XVertical[2] = 100.0;
  Assign_PY_Output_Depths_To_Layers(m2, 2);
  EXPECT_EQ(m2.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(m2.i_BottomNodeInLayer[1], 2);
  EXPECT_EQ(m2.i_TopNodeInLayer[kMaxSoilLayers], 0);
  EXPECT_EQ(m2.XLayerTop[kMaxSoilLayers + 1], 0.0);  // the next table entry is untouched
}

TEST(AssignPYOutputDepthsToLayers, WithoutLayersTheFirstRangeEndsAtTheLastDepth) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.i_Number_of_Layers = 0;
  Assign_PY_Output_Depths_To_Layers(m, 7);
  EXPECT_EQ(m.i_BottomNodeInLayer[1], 7);
}

TEST(AssignNodesToSections, OneSectionFillsEveryEntry) {
  auto mp = Make_Model();
  Model& m = *mp;
  Eleven_Nodes(m);
  m.Num_Pile_Sections = 1;
  m.i_SectionOfNode[kMaxNodeArray] = 7;
  Assign_Nodes_To_Sections(m, 11);
  for (int i = 1; i <= kMaxNodeArray; ++i) ASSERT_EQ(m.i_SectionOfNode[i], 1) << i;
  EXPECT_EQ(m.i_FirstNodeInSection[1], 1);
  EXPECT_EQ(m.i_LastNodeInSection[1], 11);
}

TEST(AssignNodesToSections, BoundaryNodeBelongsToTheUpperSection) {
  auto mp = Make_Model();
  Model& m = *mp;
  Eleven_Nodes(m);
  m.Num_Pile_Sections = 3;
  // Sections 0-48, 48-50 (holds no node), 50-120.
  const double pts[] = {0.0, 48.0, 48.0, 50.0, 50.0, 120.0};
  for (int k = 1; k <= 6; ++k) m.XSectionPoint[k] = pts[k - 1];
  m.i_FirstNodeInSection[2] = 99;  // stale values from an earlier trial
  m.i_LastNodeInSection[2] = 99;
  Assign_Nodes_To_Sections(m, 11);
  EXPECT_EQ(m.i_SectionOfNode[5], 1);  // node 5 at 48
  EXPECT_EQ(m.i_SectionOfNode[6], 3);
  EXPECT_EQ(m.i_FirstNodeInSection[1], 1);
  EXPECT_EQ(m.i_LastNodeInSection[1], 5);
  EXPECT_EQ(m.i_FirstNodeInSection[3], 6);
  EXPECT_EQ(m.i_LastNodeInSection[3], 11);
  // A section without nodes gets an empty range.
  EXPECT_GT(m.i_FirstNodeInSection[2], m.i_LastNodeInSection[2]);
}

}  // namespace
}  // namespace tarvo
