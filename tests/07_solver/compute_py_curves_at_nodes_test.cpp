// The soil-criterion dispatch over the layers, with the criteria stubbed: which
// criterion gets which nodes, the count of rock-like layers above, the layering
// flags, skipped layers, errors and the first-pass clean-up of the moduli.
#include "07_solver/compute_py_curves_at_nodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "08_soil/soil_type_code.h"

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

}  // namespace
}  // namespace tarvo
