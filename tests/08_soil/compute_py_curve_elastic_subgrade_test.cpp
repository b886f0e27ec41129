// Elastic subgrade: a straight spring p = k b y with k linear between the
// layer's points; the modulus pm k b / ym at every deflection.
#include "08_soil/compute_py_curve_elastic_subgrade.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "criterion_test_model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Place_Node;
using test::Place_Output_Depth;
using test::Set_Layer_Values;

// Multiplied by the expected modulus to give an absolute tolerance, so 2.4e-9 where k b = 2400.
constexpr double kRoundOff = 1e-12;  // relative

// With k running from 100 at the top to 300 at 1200 in, the four depths give k = 100, 150, 200,
// 300 and moduli of 2400, 3600, 4800, 7200. The deflections include zero, where a modulus formed
// as p / y would be 0 / 0, and a negative one, which must not change the sign.
TEST(ElasticSubgrade, ModulusIsLinearInDepthAndFreeOfDeflection) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kElastSG, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.ElasticSubgradeK, 1, 100.0, 300.0);
  const double depths[] = {0.0, 300.0, 600.0, 1200.0};
  const double deflections[] = {0.0, 1e-9, -0.5, 3.0};
  for (int n = 1; n <= 4; ++n) Place_Node(m, n, depths[n - 1], deflections[n - 1]);
  m.CurFirstNode = 1;
  m.CurLastNode = 4;
  m.b_SoilMoveAll = true;
  // A different movement at each node shows up a load taken from the wrong node. The expected
  // loads are movement times modulus: 0.1 x 2400 = 240 at node 1, 0.4 x 7200 = 2880 at node 4.
  for (int n = 1; n <= 4; ++n) m.SoilMoveNode[n] = 0.1 * n;
  Compute_PY_Curve_Elastic_Subgrade(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  for (int n = 1; n <= 4; ++n) {
    const double k = 100.0 + 200.0 * depths[n - 1] / 1200.0;
    EXPECT_NEAR(m.EsNode[n], k * 24.0, kRoundOff * k * 24.0) << "node " << n;
    EXPECT_NEAR(m.PLoadNode[n], 0.1 * n * k * 24.0, kRoundOff * k * 24.0) << "node " << n;
  }
}

// The pile moves exactly with the soil, so the relative deflection is zero, yet the load term
// stays the full modulus times soil movement: 0.3 x 2400 = 720, plus the distributed 10, gives 730
// lb/in.
TEST(ElasticSubgrade, SoilMovementLoadAddsTheDistributedLoad) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kElastSG, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.ElasticSubgradeK, 1, 100.0, 100.0);
  // A uniform distributed load of 10 lb/in over the whole pile, profile 0.
  m.b_DistLoadOne = true;
  m.b_SoilMoveOne = true;
  // The load points count from 1 while the profile index counts from 0. Equal loads at both ends
  // make the value at 600 in 10 wherever the node lies between them.
  m.NumDistPoints[0] = 2;
  m.XDistLoad[0][1] = 0.0;
  m.XDistLoad[0][2] = 1200.0;
  m.DistLoad[0][1] = m.DistLoad[0][2] = 10.0;
  m.i_DistLoadProfile = 0;
  Place_Node(m, 1, 600.0, 0.3);
  m.SoilMoveNode[1] = 0.3;  // moving with the soil
  m.CurFirstNode = m.CurLastNode = 1;
  Compute_PY_Curve_Elastic_Subgrade(m, 1);
  EXPECT_NEAR(m.PLoadNode[1], 0.3 * 2400.0 + 10.0, 1e-9);
}

// A p-multiplier scales the resistance and a y-multiplier stretches the deflection, so the modulus
// takes the first as a factor and the second as a divisor: 20000 x 0.6 = 12000, then x 0.6 / 1.5 =
// 4800.
TEST(ElasticSubgrade, MultipliersScaleTheSpring) {
  auto mp = test::One_Layer_Model(i_Units_SI, test::kElastSG, 0.6, 30.0);
  Model& m = *mp;
  Set_Layer_Values(m.ElasticSubgradeK, 1, 20000.0, 20000.0);
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 30.0;
  m.PMultiplier[1] = m.PMultiplier[2] = 0.6;
  m.YMultiplier[1] = m.YMultiplier[2] = 1.5;
  Place_Node(m, 1, 10.0, 0.0);
  m.CurFirstNode = m.CurLastNode = 1;
  Compute_PY_Curve_Elastic_Subgrade(m, 1);
  EXPECT_NEAR(m.EsNode[1], 0.6 * 20000.0 * 0.6 / 1.5, 1e-9);
}

// With both layer points at the same depth, linear interpolation would divide zero by zero. The
// top k of 100 must be used instead, giving 100 x 24 = 2400; the bottom one would give 7200.
TEST(ElasticSubgrade, ZeroThicknessLayerKeepsItsTopValue) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kElastSG, 24.0, 1200.0);
  Model& m = *mp;
  m.XLayerPoint[2] = 0.0;
  Set_Layer_Values(m.ElasticSubgradeK, 1, 100.0, 300.0);
  Place_Node(m, 1, 0.0, 0.0);
  m.CurFirstNode = m.CurLastNode = 1;
  Compute_PY_Curve_Elastic_Subgrade(m, 1);
  // Exact equality also rejects a NaN, which compares unequal to everything.
  EXPECT_EQ(m.EsNode[1], 2400.0);
}

// Blank lines inside the text are kept, but a final newline adds no empty last element, so the
// size equals the number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ElasticSubgrade, PrintedStraightLineInSiUnits) {
  auto mp = test::One_Layer_Model(i_Units_SI, test::kElastSG, 0.6, 30.0);
  Model& m = *mp;
  Set_Layer_Values(m.ElasticSubgradeK, 1, 20000.0, 20000.0);
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, 3.0);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 2;  // one-direction criterion: still one curve
  Compute_PY_Curve_Elastic_Subgrade(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  // The text stops at the table's column rule; the rows that follow it in the report are not
  // compared here.
  const std::string block =
      "\n\np-y Curve for Elastic Subgrade\n\n"
      "Soil Layer Number                                      =          1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 m \n"
      "Depth of p-y curve below pile head                     =        3.000 m \n"
      "Depth of p-y curve below ground surface                =        3.000 m \n"
      "Pile diameter                                          =        0.600 m  \n"
      "Elastic subgrade modulus                               =    20000.000 kN/m3\n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n   y, meters          p, kN/m    \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto plot = Lines(sinks.plot());
  // One heading and 17 points make 18 lines; a second curve for the other direction would add to
  // them. Stopping here on a mismatch also protects the indexing below.
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(0, 20), "  3.0000000E+00   17");
  // The label begins at offset 119, after the padded numeric fields. substr throws if the line is
  // shorter than that.
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1");
  // Last point: y = 0.2 b = 0.12 m, p = k b y = 1440 kN/m.
  EXPECT_EQ(plot[17], "  1.2000000E-01  1.4400000E+03" + std::string(119 - 30, ' ') +
                          "Line 8(17): y(m),  p(kN/m),  for elastic subgrade");
}

}  // namespace
}  // namespace tarvo
