// The layering correction keeps every layer at its physical depth below the
// ground surface and marks the first rock-like layer and those below it.
#include "soil/compute_layering_corrections.h"

#include <gtest/gtest.h>

#include "soil_profile_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Add_Layer;
namespace st = test;

TEST(LayeringCorrection, LayersKeepTheirPhysicalDepths) {
  for (bool correction : {false, true}) {
    auto mp = Make_Model();
    Model& m = *mp;
    st::Fill_Soil_Codes(m);
    m.b_UseLayeringCorrection = correction;
    Add_Layer(m, st::kSand, 24.0, 120.0);  // ground surface 24 below the pile head
    Add_Layer(m, st::kSoftClay, 120.0, 300.0);
    Add_Layer(m, st::kPiedmont, 300.0, 400.0);
    Add_Layer(m, st::kSand, 400.0, 600.0);
    m.XEqTopBelowGround.fill(-10000.0);
    test::CapturedSinks sinks(m);
    Compute_Layering_Corrections(m);
    EXPECT_EQ(m.i_Error_Code, 0);
    EXPECT_EQ(m.XEqTopBelowGround[1], 0.0);
    EXPECT_EQ(m.XEqTopBelowGround[2], 96.0);
    EXPECT_EQ(m.XEqTopBelowGround[3], 276.0);
    EXPECT_EQ(m.XEqTopBelowGround[4], 376.0);
    EXPECT_FALSE(m.b_RockOrBelowRock[2]);
    EXPECT_TRUE(m.b_RockOrBelowRock[3]) << "Piedmont switches the correction off";
    EXPECT_TRUE(m.b_RockOrBelowRock[4]);
    EXPECT_EQ(sinks.messages(), "Starting computations of layering depth corrections\n\n");
    EXPECT_EQ(sinks.report(), "") << "no table";
  }
}

TEST(LayeringCorrection, OneLayer) {
  auto mp = Make_Model();
  Model& m = *mp;
  st::Fill_Soil_Codes(m);
  m.b_UseLayeringCorrection = true;
  Add_Layer(m, st::kSoftClay, 0.0, 120.0);
  m.XEqTopBelowGround[1] = 5.0;
  test::CapturedSinks sinks(m);
  Compute_Layering_Corrections(m);
  EXPECT_EQ(m.XEqTopBelowGround[1], 0.0);
  EXPECT_EQ(sinks.report(), "");
}

}  // namespace
}  // namespace tarvo
