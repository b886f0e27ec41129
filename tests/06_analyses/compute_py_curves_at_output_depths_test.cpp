// p-y curves at output depths: the curve count of "Line 6", the depth check's
// non-fatal input error 23, the depth-check-only pass, and the node table
// rebuilt afterwards.
#include "06_analyses/compute_py_curves_at_output_depths.h"

#include <gtest/gtest.h>

#include <string>

#include "06_analyses/elastic_soil_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void Set_Depths(Model& m, double d1, double d2) {
  m.Num_PY_Output_Depths = 2;
  m.XOutputDepth[1] = d1;
  m.XOutputDepth[2] = d2;
}

TEST(PYCurvesAtOutputDepths, LevelGroundOneCurvePerDepth) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  Set_Depths(m, 24.0, 60.0);
  m.i_PrintPYCurves = 1;
  Compute_PY_Curves_At_Output_Depths(m, 0);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string plot = sinks.plot();
  EXPECT_TRUE(Contains(plot, "    2" + std::string(114, ' ') + "Line 6 : number of output p-y curves\n"));
  EXPECT_EQ(Count(plot, "Line 7"), 2);
  EXPECT_EQ(Count(plot, "Line 8("), 2 * 17);
  EXPECT_TRUE(Contains(sinks.report(), "p-y Curves Reported for Specified Depths"));
  EXPECT_EQ(sinks.messages(), "\nComputing p-y curves for output at user-specified depths.\n");
  // The pile's nodes are back.
  EXPECT_EQ(m.NumNodes, p.increments + 1);
  EXPECT_EQ(m.XNode[2], p.length / p.increments);
  EXPECT_EQ(m.XNode[m.NumNodes], p.length);
  EXPECT_EQ(m.i_TopNodeInLayer[1], 1);
}

TEST(PYCurvesAtOutputDepths, DepthAboveTheGroundIsNonFatalError23) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.HeadAboveGround = 36.0;
  Set_Depths(m, 24.0, 60.0);
  m.i_PrintPYCurves = 1;
  Compute_PY_Curves_At_Output_Depths(m, 2);
  EXPECT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "**** Input Data Error No. 23 (This error is non-fatal) ****\n\n"
      "p-y curves cannot be generated at depth number 1\n"
      "The specified depth for the generated p-y curve is 24.000 in\n"
      "This depth is above the ground surface for this soil profile.\n\n"
      "The elevation of the ground surface is 36.000 in below the top of the pile.\n\n";
  EXPECT_TRUE(Contains(sinks.report(), block));
  EXPECT_TRUE(Contains(sinks.messages(), block));
  EXPECT_EQ(sinks.plot(), "  2.4000000E+01    0" + std::string(99, ' ') + "Line 7:  p-y curve depth, no. p-y points\n");
  EXPECT_EQ(m.XNode[2], p.length / p.increments);
}

TEST(PYCurvesAtOutputDepths, PassModeOneChecksAndPlacesTheDepthsOnly) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.BatterAngle = 0.5;
  Set_Depths(m, 24.0, 60.0);
  m.i_PrintPYCurves = 1;
  Compute_PY_Curves_At_Output_Depths(m, 1);
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(sinks.plot(), "");
  EXPECT_EQ(sinks.report(), "");
  EXPECT_EQ(m.XVertical[2], 60.0);
  EXPECT_DOUBLE_EQ(m.XNode[2], 60.0 / std::cos(0.5));
  EXPECT_EQ(m.XPYOutDepth[1], 24.0);
}

}  // namespace
}  // namespace tarvo
