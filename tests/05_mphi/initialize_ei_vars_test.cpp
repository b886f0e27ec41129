/*
 * Runs the strip set-up on four section kinds and checks that 100 equal strips span the bending
 * depth, from plus half of it down to minus half. Each case gets a fresh model, so no strips carry
 * over.
 */
#include "05_mphi/initialize_ei_vars.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;

TEST(InitializeEIVars, StripFramesOfOutlineDepthAndWeakAxisKinds) {
  struct Case {
    int kind;
    double depth, width;
    // Expected values follow from the bending depth: half, a hundredth and the whole. The
    // weak-axis H pile bends across its width, so 10 gives 5, 0.10 and 10.
    double top, h, rd_depth;
  } cases[] = {
      {kKindSquarePile, 24.0, 24.0, 12.0, 0.24, 24.0},
      {kKindDrilledShaft, 36.0, 0.0, 18.0, 0.36, 36.0},
      {kKindSteelHWeak, 14.0, 10.0, 5.0, 0.10, 10.0},
      {kKindSteelHStrong, 14.0, 10.0, 7.0, 0.14, 14.0},
  };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    test::CapturedSinks sinks(m);
    m.SectionUnitsCode = 1;
    m.Section_Kind = c.kind;
    m.SectionDepth = c.depth;
    m.SectionWidth = c.width;
    m.HFlangeThickness = 0.5;
    m.HWebThickness = 0.4;
    m.ConcreteStrength = 4.0;
    m.Material_Model_Code = 2;
    Initialize_EI_Vars(m, 0.0, 2, 1);
    EXPECT_NEAR(m.SliceY[0], c.top, kRoundOff) << c.kind;
    EXPECT_NEAR(m.SliceHeight, c.h, kRoundOff) << c.kind;
    EXPECT_NEAR(m.SliceY[100], -c.top, 1e-9) << c.kind;
    EXPECT_NEAR(m.rd_Depth, c.rd_depth, kRoundOff) << c.kind;
    // Centroids are measured down from the top edge, not from mid-depth like SliceY: half a strip,
    // 24 / 200 = 0.12 for the square pile.
    EXPECT_NEAR(m.SliceCentroid[1], c.rd_depth / 200.0, kRoundOff) << c.kind;
    if (c.kind == kKindSquarePile) {
      EXPECT_NEAR(m.SectionYMax, 12.0, kRoundOff);
      EXPECT_NEAR(m.SectionYMin, -12.0, kRoundOff);
      EXPECT_GT(m.ConcreteSecantModulus, 0.0);  // the concrete constants are set
    }
  }
}

}  // namespace
}  // namespace tarvo
