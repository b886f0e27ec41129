#include "09_pile/pile_properties_at_node.h"

#include <gtest/gtest.h>

#include <string>

#include "07_solver/build_pile_nodes.h"
#include "07_solver/compute_py_curves_at_nodes.h"
#include "09_pile/compute_pile_properties_at_depth_x.h"
#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Example_Path;
using test::Read_File;
using test::Run_Input;

struct Props {
  double width, inertia, area, ei, pole;
  bool operator==(const Props&) const = default;
};

Props Current(const Model& m) {
  return {m.PileWidthAtX, m.PileInertiaAtX, m.PileAreaAtX, m.PileEIAtX, m.PoleDiameterAtX};
}

Props Searched(Model& m, double x) {
  Compute_Pile_Properties_at_Depth_X(m, x);
  return Current(m);
}

// A model as a load case finds it: the soft clay example run whole.
std::unique_ptr<Model> Soft_Clay_Model() {
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, Read_File(Example_Path("softclay_us.inp")));
  EXPECT_LE(run.status, 0) << run.messages;
  return mp;
}

// The kept values are those of the search at the node's depth; a node moved
// without a new node build, or a section changed before one, is searched again.
TEST(PilePropertiesAtNode, KeptValuesFollowTheNodeBuildAndTheNodeDepth) {
  auto mp = Soft_Clay_Model();
  Model& m = *mp;
  Build_Pile_Nodes(m, 1);
  ASSERT_GT(m.NumNodes, 10);
  for (int n : {1, 2, 10, m.NumNodes}) {
    Pile_Properties_At_Node(m, n);
    const Props kept = Current(m);
    EXPECT_EQ(kept, Searched(m, m.XNode[n])) << "node " << n;
  }

  // Wider section points, then a node moved by another node layout (as the p-y
  // output makes) before any new node build: the moved node is searched again.
  const double width_before = Searched(m, m.XNode[2]).width;
  for (int k = 1; k <= m.Num_Section_Points; ++k) m.WidthPoint[k] *= 2.0;
  const int n = 10;
  m.XNode[n] += 0.37 * m.HInc;
  Pile_Properties_At_Node(m, n);
  EXPECT_EQ(m.PileWidthAtX, 2.0 * width_before);
  EXPECT_EQ(Current(m), Searched(m, m.XNode[n]));

  // The next node build keeps the new widths for every node.
  Build_Pile_Nodes(m, 1);
  Pile_Properties_At_Node(m, 2);
  EXPECT_EQ(m.PileWidthAtX, 2.0 * width_before);
  EXPECT_EQ(Current(m), Searched(m, m.XNode[2]));
}

// Moduli of one soil pass at a fixed deflected shape.
std::vector<double> Moduli_Of_A_Pass(Model& m) {
  for (int n = 1; n <= m.NumNodes + 1; ++n) {
    const double t = (n - 1.0) / (m.NumNodes - 1.0);
    m.YNode[n] = 2.0 * (1.0 - t) * (1.0 - t) * (1.0 - t);
  }
  m.Y0 = m.YNode[1];
  Compute_PY_Curves_At_Nodes(m, 2);
  EXPECT_EQ(m.i_Error_Code, 0);
  return std::vector<double>(m.EsNode.begin() + 1, m.EsNode.begin() + 1 + m.NumNodes);
}

// A criterion's values kept from the first pass of a node build serve the later
// passes only: after a new node build the moduli are those of a model that never
// kept anything.
TEST(PilePropertiesAtNode, SoilValuesKeptByACriterionEndWithTheNodeBuild) {
  auto mp = Soft_Clay_Model();
  Model& m = *mp;
  Build_Pile_Nodes(m, 1);
  const std::vector<double> first = Moduli_Of_A_Pass(m);
  EXPECT_EQ(Moduli_Of_A_Pass(m), first);  // the kept values give the computed moduli

  auto stronger = [](Model& model) {
    for (int k = 1; k <= model.Num_Layer_Points; ++k) model.UndrainedCohesion[k] *= 1.5;
  };
  stronger(m);
  Build_Pile_Nodes(m, 1);
  const std::vector<double> after_build = Moduli_Of_A_Pass(m);

  auto fresh = Soft_Clay_Model();
  stronger(*fresh);
  Build_Pile_Nodes(*fresh, 1);
  const std::vector<double> expected = Moduli_Of_A_Pass(*fresh);

  EXPECT_EQ(after_build, expected);
  EXPECT_NE(after_build, first);  // the stronger clay does change the moduli
}

}  // namespace
}  // namespace tarvo
