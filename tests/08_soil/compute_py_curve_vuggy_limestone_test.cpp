// Vuggy limestone: the curve worked by hand (qu = 2000 psi, b = 24 in: su = 1000
// psi, ya = 0.0096 in, yb = 0.0576 in, ki = 2,000,000 psi; p(ya) = 19,200 lb/in,
// p(yb) = b su = 24,000 lb/in; beyond yb 0.5 g b x), the range warning, and
// one printed curve.
#include "08_soil/compute_py_curve_vuggy_limestone.h"

#include <gtest/gtest.h>

#include <cmath>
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

constexpr double kRoundOff = 1e-9;  // relative, for values computed the same way by hand
constexpr double kDepth = 120.0;    // 10 ft
constexpr double kYa = 0.0096;
constexpr double kYb = 0.0576;

std::unique_ptr<Model> Vuggy(double qu = 2000.0) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kVuggyLS, 24.0, 1200.0);
  Set_Layer_Values(mp->UndrainedCohesion, 1, qu, qu);
  Set_Layer_Values(mp->EffUnitWeight, 1, 0.04, 0.04);
  return mp;
}

void Use_Multipliers(Model& m, double pm, double ym) {
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[1] = 0.0;
  m.XPYModifier[2] = 1200.0;
  for (int r = 1; r <= 2; ++r) {
    m.PMultiplier[r] = pm;
    m.YMultiplier[r] = ym;
  }
}

double Modulus_At(Model& m, double y, double depth = kDepth) {
  Place_Node(m, 1, depth, y);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Vuggy_Limestone(m, 1);
  return m.EsNode[1];
}

TEST(VuggyLimestone, CurveBranchesInAnalysisMode) {
  struct Point {
    double y, p;
    const char* why;
  };
  const Point points[] = {
      {0.005, 2.0e6 * 0.005, "initial line ki y"},
      {kYa, 19200.0, "ya: 0.8 b su"},
      {0.0336, 100000.0 * (0.0336 - kYa) + 19200.0, "second line"},
      {0.0575, 100000.0 * (0.0575 - kYa) + 19200.0, "just short of yb"},
      {0.1, 0.5 * 0.04 * 24.0 * kDepth, "residual 0.5 g b x"},
      {-0.0336, 21600.0, "a negative deflection"},
  };
  for (const auto& pt : points) {
    auto mp = Vuggy();
    EXPECT_NEAR(Modulus_At(*mp, pt.y), pt.p / std::fabs(pt.y), kRoundOff * pt.p / std::fabs(pt.y))
        << pt.why;
    EXPECT_EQ(mp->i_Error_Code, 0);
  }
}

// Without strength (qu = 0, su = 0) the rock resists nothing up to yb (kept at
// its value for any strength, 0.0024 b) and then the residual 0.5 g b x.
TEST(VuggyLimestone, NoStrengthGivesTheResidualCurveOnly) {
  const double residual = 0.5 * 0.04 * 24.0 * kDepth;
  const double ys[] = {0.005, 0.0336, kYb, 0.1};
  const double ps[] = {0.0, 0.0, 0.0, residual};
  for (int k = 0; k < 4; ++k) {
    auto mp = Vuggy(0.0);
    EXPECT_EQ(Modulus_At(*mp, ys[k]), ps[k] / ys[k]) << "y " << ys[k];
    EXPECT_EQ(mp->i_Error_Code, 0);
  }
  auto mp = Vuggy(0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Vuggy_Limestone(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_FALSE(test::Contains(sinks.report(), "Not-a-Number")) << sinks.report();
  // The last grid point is yb = 0.0576 in, where p is still 0.
  EXPECT_TRUE(test::Contains(sinks.plot(), "  5.7600000E-02  0.0000000E+00")) << sinks.plot();
}

TEST(VuggyLimestone, FirstIterationModulusAndMultipliers) {
  auto mp = Vuggy();
  Model& m = *mp;
  Use_Multipliers(m, 0.5, 2.0);
  // Zero deflection: ki / ym, whatever the p-multiplier.
  EXPECT_NEAR(Modulus_At(m, 0.0), 2.0e6 / 2.0, kRoundOff * 1e6);
  // y = 0.0672 is y_r = 0.0336 on the curve: pm p / (ym y_r).
  EXPECT_NEAR(Modulus_At(m, 0.0672), 0.5 * 21600.0 / 0.0672, kRoundOff * 1e5);
}

TEST(VuggyLimestone, SoilMovementNeitherEntersTheCurveNorLoadsTheNode) {
  auto mp = Vuggy();
  Model& m = *mp;
  m.b_SoilMoveAll = true;
  m.SoilMoveNode[1] = 0.02;
  m.PLoadNode[1] = 7.0;
  EXPECT_NEAR(Modulus_At(m, 0.0336), 21600.0 / 0.0336, kRoundOff * 1e6);
  EXPECT_EQ(m.PLoadNode[1], 7.0);
}

TEST(VuggyLimestone, RangeWarningBelowTheLayerTopOnly) {
  struct Case {
    int units;
    double qu, depth;
    int count;
  };
  const Case cases[] = {
      {i_Units_USCS, 900.0, 0.0, 0},     {i_Units_USCS, 900.0, 12.0, 1},
      {i_Units_USCS, 3000.0, 12.0, 1},   {i_Units_USCS, 1000.0, 12.0, 0},
      {i_Units_USCS, 2500.0, 12.0, 0},   {i_Units_SI, 6894.0, 0.3, 1},
      {i_Units_SI, 6894.76, 0.3, 0},     {i_Units_SI, 17237.0, 0.3, 1},
  };
  for (const auto& c : cases) {
    auto mp = test::One_Layer_Model(c.units, test::kVuggyLS, c.units == i_Units_SI ? 0.6 : 24.0,
                                    c.units == i_Units_SI ? 30.0 : 1200.0);
    Set_Layer_Values(mp->UndrainedCohesion, 1, c.qu, c.qu);
    Set_Layer_Values(mp->EffUnitWeight, 1, 0.04, 0.04);
    Modulus_At(*mp, 0.0, c.depth);
    EXPECT_EQ(mp->Warning_Count[308], c.count) << c.qu << " at " << c.depth;
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v(2);
  in >> v[0] >> v[1];
  return v;
}

TEST(VuggyLimestone, PrintedCurveAtOneDepth) {
  auto mp = Vuggy();
  Model& m = *mp;
  Use_Multipliers(m, 0.5, 2.0);
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 2;  // one-direction criterion: still one curve
  Compute_PY_Curve_Vuggy_Limestone(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve for Vuggy Limestone (Strong Rock) Criteria\n\n"
      "Soil Layer Number                                      =            1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =       10.000 ft\n"
      "Depth of p-y curve below ground surface                =       10.000 ft\n"
      "Pile diameter                                          =       24.000 in\n"
      "Uniaxial compressive strength                          =     2000.000 psi \n"
      "p-multiplier                                           =      0.50000\n"
      "y-multiplier                                           =      2.00000\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto rows = Lines(report.substr(block.size()));
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(rows.size(), 17u);
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], "  1.2000000E+02   17" + std::string(99, ' ') +
                         "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1");
  // y_1 = 0, y_i = ya + (i - 2)(yb - ya)/15 up to y_16, y_17 = yb; the second
  // line rises 100 su = 100,000 lb/in per inch from 19,200 at ya.
  for (int i = 1; i <= 17; ++i) {
    const double y = i == 1 ? 0.0 : i == 17 ? kYb : kYa + (i - 2) * 0.0032;
    const double p = i == 1 ? 0.0 : 19200.0 + 100000.0 * (y - kYa);
    const auto row = Numbers(rows[i - 1]);
    EXPECT_NEAR(row[0], 2.0 * y, 0.5e-5) << "row " << i;
    EXPECT_NEAR(row[1], 0.5 * p, 0.5e-5 * p) << "row " << i;
    const auto values = Numbers(plot[i]);
    EXPECT_NEAR(values[0], 2.0 * y, 1e-7 * y) << "record " << i;
    EXPECT_NEAR(values[1], 0.5 * p, 1e-7 * p) << "record " << i;
    EXPECT_EQ(plot[i].substr(119),
              "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for vuggy limestone rock");
  }
}

TEST(VuggyLimestone, StretchedGridReachesTheResidualBranch) {
  auto mp = Vuggy();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_ExtendPYCurves = 1;
  m.YPYOutDepth[1] = 2.0 * kYb;
  Compute_PY_Curve_Vuggy_Limestone(m, 1);
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  const auto last = Numbers(plot[17]);
  EXPECT_NEAR(last[0], 2.0 * kYb, 1e-9);
  EXPECT_NEAR(last[1], 0.5 * 0.04 * 24.0 * kDepth, 1e-6);
}

}  // namespace
}  // namespace tarvo
