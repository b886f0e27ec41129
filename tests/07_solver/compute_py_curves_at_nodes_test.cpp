// The soil-criterion dispatch over the layers, with the criteria stubbed: which
// criterion gets which nodes, the count of rock-like layers above, the layering
// flags, skipped layers, errors and the first-pass clean-up of the moduli. Then
// whole runs of a pile through a soil layer thinner than its increments.
#include "07_solver/compute_py_curves_at_nodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "08_soil/soil_type_code.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

const char* const kCodes[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",
                                "Sand",     "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock",
                                "Vuggy LS", "Piedmont", "MassRock", "KS Loess", "Cem Silt",
                                "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};

// The codes that count as rock-like for the layers below them.
bool Rock_Like(const std::string& code) {
  return code == "WeakRock" || code == "Vuggy LS" || code == "MassRock" || code == "Piedmont" ||
         code == "Elast SG";
}

struct Call {
  int layer;
  std::string code;
  int first, last, rock_above, direction, directions;
};
std::vector<Call> g_calls;
int g_fail_layer = 0;

void Recording_Criterion(Model& m, int layer) {
  g_calls.push_back({layer, std::string(Layer_Code8(m, layer)), m.CurFirstNode, m.CurLastNode,
                     m.Num_Rock_Layers_Above, m.i_PYDirection, m.i_PYCurveDirections});
  for (int n = m.CurFirstNode; n <= m.CurLastNode; ++n) m.EsNode[n] = 100.0 * layer;
  if (layer == g_fail_layer) m.i_Error_Code = 212;
}

// The build's table with every criterion replaced by the recorder.
std::vector<PY_Criterion_Entry> Stubbed_Table() {
  std::vector<PY_Criterion_Entry> table(PY_Criterion_Table().begin(), PY_Criterion_Table().end());
  for (auto& e : table) e.criterion = Recording_Criterion;
  return table;
}

// Nine nodes; layer i holds the nodes given (0, 0 for none); layer types by index.
void Build(Model& m, const std::vector<int>& types, const std::vector<std::pair<int, int>>& nodes) {
  for (int i = 1; i <= 20; ++i) {
    std::string code = kCodes[i - 1];
    code.resize(10, ' ');
    m.Soil_Type_Code_Table[i] = code;
  }
  m.NumNodes = 9;
  m.i_Number_of_Layers = static_cast<int>(types.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    m.i_SoilLayer_py_Type[i + 1] = types[i];
    m.i_TopNodeInLayer[i + 1] = nodes[i].first;
    m.i_BottomNodeInLayer[i + 1] = nodes[i].second;
  }
  for (int n = 1; n <= 9; ++n) m.EsNode[n] = 50000.0;
  g_calls.clear();
  g_fail_layer = 0;
}

TEST(PYDispatch, EveryCodeGoesToItsCriterionAndCountsAsRockLikeOrNot) {
  const auto table = Stubbed_Table();
  for (int type = 1; type <= 17; ++type) {
    const std::string code = kCodes[type - 1];
    auto mp = Make_Model();
    auto& m = *mp;
    // The layer under test above a soft clay layer.
    Build(m, {type, 1}, {{1, 4}, {5, 9}});
    m.i_PYDirection = 2;
    m.i_PYCurveDirections = 2;
    Compute_PY_Curves_At_Nodes(m, 1, table);
    ASSERT_EQ(m.i_Error_Code, 0) << code;
    ASSERT_EQ(g_calls.size(), 2u) << code;
    EXPECT_EQ(g_calls[0].code, code);
    EXPECT_EQ(g_calls[0].first, 1);
    EXPECT_EQ(g_calls[0].last, 4);
    EXPECT_EQ(g_calls[0].rock_above, 0);
    EXPECT_EQ(g_calls[0].direction, 0);
    EXPECT_EQ(g_calls[0].directions, 1);
    EXPECT_EQ(g_calls[1].code, "SoftClay");
    EXPECT_EQ(g_calls[1].first, 5);
    EXPECT_EQ(g_calls[1].last, 9);
    const int rock = Rock_Like(code) ? 1 : 0;
    EXPECT_EQ(g_calls[1].rock_above, rock) << code;
    EXPECT_EQ(m.b_SkipLayeringCorrection[2], rock == 1) << code;
    EXPECT_FALSE(m.b_SkipLayeringCorrection[1]) << code;
  }
}

TEST(PYDispatch, CodesWithoutACriterionKeepTheirModuli) {
  const auto table = Stubbed_Table();
  for (int type : {18, 19, 20}) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build(m, {type, 6}, {{1, 4}, {5, 9}});
    Compute_PY_Curves_At_Nodes(m, 1, table);
    EXPECT_EQ(m.i_Error_Code, 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].layer, 2);
    EXPECT_EQ(g_calls[0].rock_above, 0);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(m.EsNode[n], 50000.0);
  }
}

TEST(PYDispatch, RockCountAndLayeringFlagsFollowTheOrderOfLayers) {
  const auto table = Stubbed_Table();
  // Sand over weak rock over sand; then two stacked vuggy limestone layers.
  struct Case {
    std::vector<int> types;
    std::vector<int> rock_above;   // at each layer's call
    std::vector<bool> skip;        // flags of layers 2..
    int final_count;
  };
  const Case cases[] = {
      {{6, 10, 6}, {0, 0, 1}, {false, true}, 1},
      {{11, 11, 6}, {0, 1, 2}, {true, true}, 2},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build(m, c.types, {{1, 3}, {4, 6}, {7, 9}});
    Compute_PY_Curves_At_Nodes(m, 1, table);
    ASSERT_EQ(g_calls.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g_calls[i].rock_above, c.rock_above[i]) << i;
    EXPECT_EQ(m.b_SkipLayeringCorrection[2], c.skip[0]);
    EXPECT_EQ(m.b_SkipLayeringCorrection[3], c.skip[1]);
    EXPECT_EQ(m.Num_Rock_Layers_Above, c.final_count);
  }
}

TEST(PYDispatch, LayerWithoutANodeIsSkipped) {
  const auto table = Stubbed_Table();
  auto mp = Make_Model();
  auto& m = *mp;
  // The weak rock layer lies between two nodes: no call, and it counts for nothing.
  Build(m, {1, 10, 6}, {{1, 4}, {0, 0}, {5, 9}});
  Compute_PY_Curves_At_Nodes(m, 1, table);
  EXPECT_EQ(m.i_Error_Code, 0);
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0].layer, 1);
  EXPECT_EQ(g_calls[1].layer, 3);
  EXPECT_EQ(g_calls[1].rock_above, 0);
}

TEST(PYDispatch, CriterionErrorStopsThePass) {
  const auto table = Stubbed_Table();
  auto mp = Make_Model();
  auto& m = *mp;
  Build(m, {1, 6}, {{1, 4}, {5, 9}});
  g_fail_layer = 1;
  Compute_PY_Curves_At_Nodes(m, 1, table);
  EXPECT_EQ(m.i_Error_Code, 212);
  ASSERT_EQ(g_calls.size(), 1u);
  for (int n = 5; n <= 9; ++n) EXPECT_EQ(m.EsNode[n], 50000.0);
}

TEST(PYDispatch, CriterionNotInTheBuildIsAnInputError) {
  const PY_Criterion_Entry table[] = {{"SoftClay", nullptr, false},
                                      {"Sand", Recording_Criterion, false}};
  auto mp = Make_Model();
  auto& m = *mp;
  Build(m, {6, 1}, {{1, 4}, {5, 9}});
  Compute_PY_Curves_At_Nodes(m, 1, table);
  EXPECT_EQ(m.i_Error_Code, 192);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST(PYDispatch, FirstPassTurnsModuliThatAreNotNumbersToZero) {
  const auto table = Stubbed_Table();
  for (int iteration : {1, 2}) {
    auto mp = Make_Model();
    auto& m = *mp;
    // Layer 1 is frozen soil: its nodes keep what they hold.
    Build(m, {18, 6}, {{1, 4}, {5, 9}});
    m.EsNode[2] = std::numeric_limits<double>::quiet_NaN();
    Compute_PY_Curves_At_Nodes(m, iteration, table);
    if (iteration == 1)
      EXPECT_EQ(m.EsNode[2], 0.0);
    else
      EXPECT_TRUE(std::isnan(m.EsNode[2]));
  }
}

TEST(PYDispatch, BuildTableHasOneEntryPerCriterionCode) {
  const auto table = PY_Criterion_Table();
  EXPECT_EQ(table.size(), 17u);
  for (int type = 1; type <= 17; ++type) {
    const auto* e = Find_PY_Criterion(table, kCodes[type - 1]);
    ASSERT_NE(e, nullptr) << kCodes[type - 1];
    EXPECT_EQ(e->rock_like, Rock_Like(kCodes[type - 1]));
  }
  EXPECT_EQ(Find_PY_Criterion(table, "Frz Soil"), nullptr);
  EXPECT_EQ(Find_PY_Criterion(table, "Undefined"), nullptr);
}

// A 60 ft elastic pile, 24 in in diameter, under a head shear of 10 kips, in a
// soft elastic subgrade with a stiff seam from 2.0 to 2.4 ft.
std::string Seam_Pile(int increments, const std::string& seam = "16 2.0 2.4\n") {
  const std::string example = test::Read_File(test::Example_Path("sand_shaft_us.inp"));
  const std::size_t from = example.find("OPTIONS\n"), to = example.find("SECTIONS\n");
  std::string options = example.substr(from, to - from);
  options = test::Replaced(options, "UseSoilMovement ONE\n", "UseSoilMovement NO\n");
  options = test::Replaced(options, "ComputePushover YES\n", "ComputePushover NO\n");
  options = test::Replaced(options, "NumberPileIncrements\n100\n",
                           "NumberPileIncrements\n" + std::to_string(increments) + "\n");
  return "TARVOP11\nTITLE\nPile through a thin stiff seam\n\n\n\n\n" + options +
         "SECTIONS\n1\n1\n11\n60.0\n2\n29000000.0\n24.0\n24.0\n452.3893421169302\n"
         "452.3893421169302\n16286.016316209487\n16286.016316209487\n"
         "SOIL LAYERS\n3\n16 0.0 2.0\n110.0 50.0\n110.0 50.0\n" +
         seam + "140.0 20000.0\n140.0 20000.0\n16 2.4 70.0\n110.0 50.0\n110.0 50.0\n"
         "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 10000.0 0.0 0.0 0 1\nEND\n";
}

// With 40 increments of 18 in the nodes lie at 1.5 and 3.0 ft: the seam holds
// none. Left out, it would leave the pile in the soft soil alone.
TEST(LayerWithoutANode, PileReachingBelowItsTopIsRuntimeError29) {
  auto mp = Make_Model();
  const test::RunResult run = test::Run_Input(*mp, Seam_Pile(40));
  EXPECT_EQ(run.status, 229) << run.report;
  const std::string sizes =
      "          The thickness of layer 2 is 4.800 in and the pile increment length is 18.000 in\n"
      "          The current number of pile increments is 40.\n"
      "          The estimated minimum number of increments needed to get at least one nodal point "
      "in the layer is 150.\n\n"
      "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in "
      "Tarvo.\n"
      "          If this error occurs with the maximum number of pile increments, you will need to "
      "combine the thinnest\n"
      "          soil layer with an adjacent layer.\n\n\n";
  const std::string head =
      "\n\n**** Runtime Error No. 29 ****\n\n"
      "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n";
  EXPECT_TRUE(test::Contains(run.report,
                             head +
                                 "          This layer lacks a nodal point and this prevents the "
                                 "correct computation of p-y curves for the layer . \n" +
                                 sizes))
      << run.report;
  EXPECT_TRUE(test::Contains(run.messages,
                             head +
                                 "          This layer lacks a nodal point and this prevents the "
                                 "correct computation of the layer's p-y curves. \n" +
                                 sizes))
      << run.messages;
  EXPECT_FALSE(test::Contains(run.messages, "Iteration 1,"));
  EXPECT_FALSE(test::Contains(run.report, "The analysis ended normally."));
  EXPECT_FALSE(test::Contains(run.report, "No error or warning messages were generated"));
}

// A seam that holds nodes, or that lies below the pile tip, is no error.
TEST(LayerWithoutANode, SeamHoldingNodesOrBelowTheTipRuns) {
  struct Case {
    const char* name;
    std::string input;
  } cases[] = {
      {"500 increments", Seam_Pile(500)},
      {"seam below the tip",
       test::Replaced(test::Replaced(Seam_Pile(40, "16 61.0 61.4\n"), "16 0.0 2.0\n", "16 0.0 61.0\n"),
                      "16 2.4 70.0\n", "16 61.4 70.0\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, 0) << run.report;
    EXPECT_TRUE(test::Contains(run.report, "The analysis ended normally."));
  }
}

// A layer of no thickness holds no soil: in the pile's reach it is named as the
// input is read, before any estimate divides by its thickness.
TEST(LayerWithoutANode, LayerOfNoThicknessInThePilesReachIsInputError92) {
  auto mp = Make_Model();
  const test::RunResult run = test::Run_Input(*mp, test::Replaced(Seam_Pile(40, "16 2.0 2.0\n"), "16 2.4 70.0\n", "16 2.0 70.0\n"));
  EXPECT_EQ(run.status, 192) << run.report;
  const std::string block =
      "**** Input Data Error No. 92 ****\n\n"
      "Problem:  Soil layer 2 has no thickness: its top and its bottom lie at 2.0000000E+00 ft below "
      "the pile head, above the pile tip at 6.0000000E+01 ft.\n"
      "Solution: Give soil layer 2 a bottom depth below its top depth, or leave the layer out.\n";
  EXPECT_TRUE(test::Contains(run.report, block)) << run.report;
  EXPECT_TRUE(test::Contains(run.messages, block)) << run.messages;
  EXPECT_FALSE(test::Contains(run.report, "Runtime Error No. 29"));
}

}  // namespace
}  // namespace tarvo
