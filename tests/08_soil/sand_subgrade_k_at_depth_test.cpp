// The subgrade modulus of a sand layer at a depth, against values read off the
// straight line between the layer's two values by hand.
#include "08_soil/sand_subgrade_k_at_depth.h"

#include <gtest/gtest.h>

#include "soil_profile_fixture.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;

TEST(SandSubgradeK, LinearBetweenTheLayersValuesOrDefault) {
  struct Case {
    double top, bottom, k_top, k_bottom, x, k;
    bool default_k;
    const char* why;
  };
  const Case cases[] = {
      {0.0, 120.0, 60.0, 120.0, 30.0, 75.0, false, "a quarter down the layer"},
      {0.0, 120.0, 60.0, 120.0, 120.0, 120.0, false, "at the bottom"},
      {0.0, 120.0, 90.0, 90.0, 77.0, 90.0, false, "equal values"},
      {50.0, 50.0, 60.0, 120.0, 50.0, 60.0, false, "zero thickness: the top value"},
      {0.0, 120.0, 0.0, 120.0, 60.0, 0.0, true, "no top value: the default"},
      {0.0, 120.0, -5.0, 120.0, 60.0, 0.0, true, "negative top value: the default"},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    m.XLayerTop[1] = c.top;
    m.XLayerBottom[1] = c.bottom;
    m.SubgradeKTop[1] = c.k_top;
    m.SubgradeKBottom[1] = c.k_bottom;
    bool default_k = !c.default_k;
    EXPECT_NEAR(Sand_Subgrade_K_At_Depth(m, 1, c.x, default_k), c.k, kRoundOff) << c.why;
    EXPECT_EQ(default_k, c.default_k) << c.why;
    if (c.default_k) {
      // The layer table says "default" from then on.
      EXPECT_EQ(m.SubgradeKTop[1], 0.0) << c.why;
      EXPECT_EQ(m.SubgradeKBottom[1], 0.0) << c.why;
    }
  }
}

}  // namespace
}  // namespace tarvo
