#include "07_solver/build_pile_nodes.h"

#include <gtest/gtest.h>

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

// Fault mended: the tip's load was taken before its depth was set exactly to the
// pile length, so on meshes where (N - 1) h rounds away from L the tip got half its
// load. Every mesh now gives a uniform profile's value at the tip.
TEST(BuildPileNodes, TipCarriesTheFullUniformLoadOnEveryMesh) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.b_DistLoadOne = true;
  const double L = 1234.5;
  m.PileLengthInput = L;
  Profile(m, 0, {{0.0, 7.0}, {L, 7.0}});
  int meshes_that_round = 0;
  for (int n = 1; n <= 500; ++n) {
    m.Num_Pile_Increments = n;
    Build_Pile_Nodes(m, 1);
    ASSERT_EQ(m.NumNodes, n + 1);
    if ((n * (L / n)) != L) ++meshes_that_round;
    EXPECT_EQ(m.XNode[n + 1], L);
    EXPECT_NEAR(m.PLoadNode[n + 1], 7.0, 1e-9) << n;
    EXPECT_EQ(m.WDistNode[n + 1], m.PLoadNode[n + 1]);
  }
  EXPECT_GT(meshes_that_round, 0);  // the check bites
}

TEST(BuildPileNodes, NodeDepthsProfilesAndInitialModuli) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.PileLength = 999.0;  // a shortened length from a special analysis
  m.PileLengthInput = 1200.0;
  m.Num_Pile_Increments = 100;
  m.HeadAboveGround = 24.0;
  m.b_DistLoadAll = true;
  Profile(m, 4, {{0.0, 3.0}, {1200.0, 3.0}});
  m.b_SoilMoveAll = true;
  m.Num_SoilMove_Points[4] = 2;
  m.XSoilMove[4][1] = 0.0, m.SoilMovement[4][1] = 1.0;
  m.XSoilMove[4][2] = 120.0, m.SoilMovement[4][2] = 0.0;
  Build_Pile_Nodes(m, 4);
  EXPECT_EQ(m.PileLength, 1200.0);
  EXPECT_EQ(m.HInc, 12.0);
  EXPECT_EQ(m.NumNodes, 101);
  EXPECT_EQ(m.XNode[101], 1200.0);
  EXPECT_EQ(m.i_DistLoadProfile, 4);
  EXPECT_NEAR(m.PLoadNode[50], 3.0, kRoundOff);
  EXPECT_NEAR(m.SoilMoveNode[6], 0.5, kRoundOff);  // depth 60
  EXPECT_EQ(m.SoilMoveNode[20], 0.0);
  // The ground surface at 24: node 3 is on it, node 2 above.
  EXPECT_EQ(fn_Initial_Soil_Modulus(m, 3), 50000.0);
  EXPECT_EQ(fn_Initial_Soil_Modulus(m, 2), 0.0);
  m.HeadAboveGround = 24.0 + 1e-9;
  EXPECT_EQ(fn_Initial_Soil_Modulus(m, 3), 0.0);

  // SI runs start from the same physical modulus, 50000 psi in kN/m/m.
  m.HeadAboveGround = 24.0;
  m.IUNITS = i_Units_SI;
  EXPECT_NEAR(fn_Initial_Soil_Modulus(m, 3), 50000.0 * 6.894757293168, kRoundOff * 344737.86);
  EXPECT_EQ(fn_Initial_Soil_Modulus(m, 2), 0.0);

  m.Num_Pile_Increments = 501;
  Build_Pile_Nodes(m, 4);
  EXPECT_EQ(m.NumNodes, 0);
}

}  // namespace
}  // namespace tarvo
