// Strength at a depth: straight lines between layer points, the boundary rule of
// every pair of layer classes, the tip rule, the 1e-6 tolerances and the error
// blocks. Expected values are the Part's rules evaluated by hand.
#include "08_soil/strength_at_depth.h"

#include <gtest/gtest.h>

#include <string>

#include "11_services/report_writers.h"
#include "soil_profile_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Add_Layer;
using test::Set_Layer_Values;
namespace st = test;

constexpr double kRoundOff = 1e-12;
constexpr double kBoundary = 120.0;  // the depth where the two layers of a pair meet

// Two layers meeting at kBoundary; the upper layer's bottom value is a, the
// lower layer's top value is b.
struct Pair {
  int upper;
  int lower;
  double a;
  double b;
};

std::unique_ptr<Model> Two_Layers(const Pair& p, bool rock_column = false) {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  m.IUNITS = i_Units_USCS;
  Set_Unit_Labels(m, m.IUNITS);
  m.PileLength = 1000.0;
  const int i1 = Add_Layer(m, p.upper, 0.0, kBoundary);
  const int i2 = Add_Layer(m, p.lower, kBoundary, 240.0);
  auto& column = rock_column ? m.RockQu : m.UndrainedCohesion;
  Set_Layer_Values(column, i1, 1.0, p.a);
  Set_Layer_Values(column, i2, p.b, 99.0);
  return mp;
}

struct ClassPairCase {
  Pair pair;
  double expected;
  const char* why;
};

TEST(FnC, BoundaryValueForEachClassPair) {
  const ClassPairCase cases[] = {
      {{st::kSoftClay, st::kStfClyAW, 10, 20}, 15.0, "cohesive over cohesive: mean"},
      {{st::kSoftClay, st::kWeakRock, 10, 100}, 60.0, "cohesive over rock: (2a + b)/2"},
      {{st::kStfClyBW, st::kSand, 10, 0}, 10.0, "cohesive over cohesionless: a"},
      {{st::kSoftClyJ, st::kUserPY, 10, 7}, 10.0, "cohesive over user p-y: a"},
      {{st::kStfClyAK, st::kElastSG, 10, 7}, 10.0, "cohesive over elastic subgrade: a"},
      {{st::kWeakRock, st::kSoftClay, 100, 10}, 60.0, "rock over cohesive: (2b + a)/2"},
      {{st::kVuggyLS, st::kWeakRock, 100, 200}, 150.0, "rock over rock: mean"},
      {{st::kWeakRock, st::kAPISand, 100, 0}, 100.0, "rock over cohesionless: a"},
      {{st::kSand, st::kSoftClay, 0, 20}, 20.0, "cohesionless over cohesive: b"},
      {{st::kElastSG, st::kVuggyLS, 0, 300}, 300.0, "elastic subgrade over rock: b"},
      {{st::kUserPY, st::kStfClyBW, 0, 30}, 30.0, "user p-y over cohesive: b"},
      {{st::kSand, st::kLiqSand, 5, 6}, 0.0, "cohesionless over cohesionless: 0"},
      {{st::kCemSilt, st::kSand, 0, 6}, 0.0, "cemented silt without cohesion is cohesionless"},
      {{st::kCemSilt, st::kSand, 5, 6}, 5.0, "cemented silt with cohesion is cohesive"},
      {{st::kSand, st::kCemSilt, 0, 8}, 8.0, "cohesive cemented silt below sand"},
  };
  for (const auto& c : cases) {
    auto mp = Two_Layers(c.pair);
    Model& m = *mp;
    for (double X : {kBoundary, kBoundary - 0.9e-6, kBoundary + 0.9e-6}) {
      m.b_AtInterface = false;
      EXPECT_NEAR(fn_c(m, X), c.expected, kRoundOff) << c.why << " at " << X;
      EXPECT_TRUE(m.b_AtInterface) << c.why;
      EXPECT_EQ(m.i_Error_Code, 0) << c.why;
    }
  }
}

TEST(FnC, PairsWithoutARuleEndTheRunWithRuntimeError30) {
  const Pair pairs[] = {
      {st::kUserPY, st::kElastSG, 1, 2},
      {st::kElastSG, st::kSand, 1, 2},
      {st::kFrzSoil, st::kSoftClay, 1, 2},
      {st::kSand, st::kUserPY, 1, 2},
  };
  for (const auto& p : pairs) {
    auto mp = Two_Layers(p);
    Model& m = *mp;
    test::CapturedSinks sinks(m);
    EXPECT_EQ(fn_c(m, kBoundary), 0.0);
    EXPECT_EQ(m.i_Error_Code, 230);
    const std::string report = sinks.report();
    EXPECT_TRUE(test::Contains(report, " ***** Runtime Error No. 30 *****"));
    EXPECT_TRUE(test::Contains(report, "X depth value for f(c) = "));
    // Each layer's whole ten-character code ends its line, trailing blanks kept.
    const std::string above = m.Soil_Type_Code_Table[p.upper];
    const std::string below = m.Soil_Type_Code_Table[p.lower];
    ASSERT_EQ(above.size(), 10u);
    EXPECT_TRUE(test::Contains(report, " = " + above + "\n Soil type below        = ")) << report;
    EXPECT_TRUE(test::Contains(report, " = " + below + "\n cohesionless           = ")) << report;
    EXPECT_TRUE(test::Contains(report, "RUN00030"));
  }
}

TEST(FnC, TipAtABoundaryTakesTheUpperLayersBottomValue) {
  auto mp = Two_Layers({st::kSoftClay, st::kWeakRock, 10, 100});
  Model& m = *mp;
  m.PileLength = kBoundary;
  EXPECT_EQ(fn_c(m, kBoundary), 10.0);
  EXPECT_TRUE(m.b_AtInterface);
  // The tip rule needs the exact tip depth; within the tolerance the pair rule holds.
  EXPECT_NEAR(fn_c(m, kBoundary + 0.5e-6), 60.0, kRoundOff);
}

TEST(FnC, StraightLinesAndToleranceAroundPoints) {
  auto mp = Two_Layers({st::kSoftClay, st::kSoftClay, 3.0, 5.0});
  Model& m = *mp;
  // Layer 1: 1 at 0, 3 at 120. Layer 2: 5 at 120, 99 at 240.
  EXPECT_NEAR(fn_c(m, 60.0), 2.0, kRoundOff);
  EXPECT_FALSE(m.b_AtInterface);
  EXPECT_NEAR(fn_c(m, -12.0), 0.8, kRoundOff) << "above the ground: the first line extended";
  // 2e-6 below the boundary is no longer at it: the lower layer's line.
  const double X = kBoundary + 2e-6;
  EXPECT_NEAR(fn_c(m, X), 5.0 + 2e-6 * 94.0 / 120.0, 1e-9);
  EXPECT_FALSE(m.b_AtInterface);
  // The last point, and half the tolerance below it, give the last value.
  EXPECT_EQ(fn_c(m, 240.0), 99.0);
  EXPECT_EQ(fn_c(m, 240.0 + 0.5e-6), 99.0);
  EXPECT_EQ(m.i_Error_Code, 0);
}

TEST(FnC, SingleLayerIsNeverAtAnInterface) {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  const int i = Add_Layer(m, st::kSoftClay, 0.0, 100.0);
  Set_Layer_Values(m.UndrainedCohesion, i, 2.0, 4.0);
  for (double X : {0.0, 50.0, 100.0}) {
    EXPECT_NEAR(fn_c(m, X), 2.0 + X / 50.0, kRoundOff);
    EXPECT_FALSE(m.b_AtInterface);
  }
}

TEST(FnC, BelowTheSoilDataIsInputError5) {
  auto mp = Two_Layers({st::kSoftClay, st::kSoftClay, 3.0, 5.0});
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  EXPECT_EQ(fn_c(m, 240.0 + 2e-6), 0.0);
  EXPECT_EQ(m.i_Error_Code, 105);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report,
                             "**** Input Data Error No. 5 ****\n\n"
                             "An error was detected that is related to an incompatibility between \n"));
  EXPECT_TRUE(test::Contains(report, "Problem:  The value for a pile station depth is 240.0000 in \n"));
  EXPECT_TRUE(test::Contains(report, "          shear strength of soil versus depth at 240.0000 in \n"));
  EXPECT_TRUE(test::Contains(report, "INP00005"));
  EXPECT_TRUE(test::Contains(sinks.messages(), "**** Input Data Error No. 5 ****"));
}

TEST(FnC, ZeroThicknessSpanIsInputError60) {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  m.IUNITS = i_Units_SI;
  Set_Unit_Labels(m, m.IUNITS);
  Add_Layer(m, st::kSoftClay, 10.0, 10.0);
  test::CapturedSinks sinks(m);
  EXPECT_EQ(fn_c(m, 5.0), 0.0);
  EXPECT_EQ(m.i_Error_Code, 160);
  EXPECT_TRUE(test::Contains(
      sinks.report(), "          layer is zero. The depth of computation is 5.000 m"));
}

TEST(FnC, BoundaryWithoutAMatchingLayerPairIsInternalError999) {
  auto mp = Two_Layers({st::kSoftClay, st::kSoftClay, 3.0, 5.0});
  Model& m = *mp;
  m.XLayerTop[2] = 130.0;  // the layer table no longer meets the point table
  test::CapturedSinks sinks(m);
  EXPECT_EQ(fn_c(m, kBoundary), 0.0);
  EXPECT_EQ(m.i_Error_Code, 999);
  EXPECT_TRUE(test::Contains(sinks.report(), "The layer interface cannot be located"));
}

// A depth exactly the interface tolerance from a boundary is at the boundary
// (its interior point is found within the tolerance) and so is its pair of
// layers. With the boundary at depth 0 the distance is the tolerance exactly.
TEST(FnC, DepthExactlyTheToleranceFromABoundaryFindsItsPairOfLayers) {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  m.PileLength = 1000.0;
  const int i1 = Add_Layer(m, st::kSoftClay, -120.0, 0.0);
  const int i2 = Add_Layer(m, st::kSoftClay, 0.0, 120.0);
  Set_Layer_Values(m.UndrainedCohesion, i1, 1.0, 10.0);
  Set_Layer_Values(m.UndrainedCohesion, i2, 20.0, 99.0);
  constexpr double kPointTolerance = 1e-6;
  EXPECT_EQ(fn_c(m, kPointTolerance), 15.0) << "cohesive over cohesive: the mean";
  EXPECT_TRUE(m.b_AtInterface);
  EXPECT_EQ(m.i_Error_Code, 0);
}

struct RockPairCase {
  Pair pair;
  double ca;  // cohesion of the upper layer's bottom point
  double cb;  // cohesion of the lower layer's top point
  double expected;
  const char* why;
};

TEST(FnHBQu, BoundaryValueForEachClassPair) {
  const RockPairCase cases[] = {
      {{st::kMassRock, st::kSoftClay, 1000, 0}, 0, 10, 510.0, "rock over cohesive: (2 cb + a)/2"},
      {{st::kMassRock, st::kMassRock, 1000, 2000}, 0, 0, 1500.0, "rock over rock: mean"},
      {{st::kMassRock, st::kSand, 1000, 0}, 0, 0, 1000.0, "rock over cohesionless: a"},
      {{st::kStfClyAW, st::kMassRock, 0, 2000}, 20, 0, 1020.0, "cohesive over rock: (2 ca + b)/2"},
      {{st::kSand, st::kMassRock, 0, 2000}, 0, 0, 2000.0, "cohesionless over rock: b"},
      {{st::kElastSG, st::kMassRock, 0, 2000}, 0, 0, 2000.0, "elastic subgrade over rock: b"},
  };
  for (const auto& c : cases) {
    auto mp = Two_Layers(c.pair, true);
    Model& m = *mp;
    m.UndrainedCohesion[2] = c.ca;
    m.UndrainedCohesion[3] = c.cb;
    EXPECT_NEAR(fn_HB_qu_at_Depth_X(m, kBoundary), c.expected, kRoundOff) << c.why;
    EXPECT_TRUE(m.b_AtInterface);
    EXPECT_EQ(m.i_Error_Code, 0) << c.why;
  }
  auto mp = Two_Layers({st::kFrzSoil, st::kMassRock, 0, 2000}, true);
  test::CapturedSinks sinks(*mp);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(*mp, kBoundary), 0.0);
  EXPECT_EQ(mp->i_Error_Code, 230);
  EXPECT_TRUE(test::Contains(sinks.report(), "Error in fn_HB_qu_at_Depth_X"));
}

TEST(FnHBQu, StraightLinesTipAndBelowTheData) {
  auto mp = Two_Layers({st::kMassRock, st::kMassRock, 1000, 2000}, true);
  Model& m = *mp;
  EXPECT_NEAR(fn_HB_qu_at_Depth_X(m, 60.0), 500.5, kRoundOff);
  m.PileLength = kBoundary;
  EXPECT_EQ(fn_HB_qu_at_Depth_X(m, kBoundary), 1000.0);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(m, 240.0 + 0.5e-6), 99.0);
  test::CapturedSinks sinks(m);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(m, 240.0 + 2e-6), 0.0);
  EXPECT_EQ(m.i_Error_Code, 105);
  EXPECT_TRUE(test::Contains(sinks.report(), "compressive strength of rock versus depth."));
  EXPECT_TRUE(test::Contains(sinks.messages(), "uniaxial compressive strength values versus depth."));
}

}  // namespace
}  // namespace tarvo
