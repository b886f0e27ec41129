// User-input p-y curves: points read by linear interpolation on each curve and
// then in depth, with the curve's slope to its second point at zero deflection.
#include "08_soil/compute_py_curve_user_input_interpolated.h"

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

constexpr double kRoundOff = 1e-12;

void Set_Curve(Model& m, int q, double depth, std::initializer_list<std::pair<double, double>> pts) {
  m.UserPYDepth[q] = depth;
  int j = 0;
  for (const auto& [y, p] : pts) {
    ++j;
    m.UserPY_y[q][j] = y;
    m.UserPY_p[q][j] = p;
  }
  m.Num_UserPY_Points[q] = j;
}

// Top curve (0,0) (0.5,100) (1,150) at 0; bottom curve (0,0) (0.5,300) (2,500) at 240.
std::unique_ptr<Model> User_Curves() {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kUserPY, 24.0, 240.0);
  Set_Curve(*mp, 1, 0.0, {{0.0, 0.0}, {0.5, 100.0}, {1.0, 150.0}});
  Set_Curve(*mp, 2, 240.0, {{0.0, 0.0}, {0.5, 300.0}, {2.0, 500.0}});
  return mp;
}

double Modulus_At(Model& m, double depth, double y) {
  Place_Node(m, 1, depth, y);
  m.CurFirstNode = m.CurLastNode = 1;
  Compute_PY_Curve_User_Input_Interpolated(m, 1);
  return m.EsNode[1];
}

TEST(UserPYCurve, PointsOfOneCurve) {
  auto mp = User_Curves();
  const Model& m = *mp;
  struct Case {
    double u, p;
    const char* why;
  };
  const Case cases[] = {
      {0.0, 0.0, "first point"},       {0.25, 50.0, "first segment"},
      {0.5, 100.0, "a point"},         {0.75, 125.0, "last segment"},
      {1.0, 150.0, "last point"},      {3.0, 150.0, "beyond: the last resistance"},
  };
  for (const auto& c : cases) EXPECT_NEAR(fn_User_PY_Curve_p(m, 1, c.u), c.p, kRoundOff) << c.why;
}

TEST(UserPYCurve, BelowAFirstPointAwayFromZeroTheLineFromTheOrigin) {
  auto mp = User_Curves();
  Model& m = *mp;
  Set_Curve(m, 1, 0.0, {{0.1, 100.0}, {1.0, 500.0}, {2.0, 550.0}});
  // Not the line through the last two points (452.5): the origin to (0.1, 100).
  EXPECT_NEAR(fn_User_PY_Curve_p(m, 1, 0.05), 50.0, kRoundOff);
  EXPECT_NEAR(fn_User_PY_Curve_p(m, 1, 0.55), 300.0, kRoundOff);
}

TEST(UserPYCurve, DegenerateCurvesGiveDefinedValues) {
  auto mp = User_Curves();
  Model& m = *mp;
  Set_Curve(m, 1, 0.0, {{0.0, 0.0}, {0.0, 10.0}, {1.0, 110.0}});  // second point at zero deflection
  EXPECT_NEAR(fn_User_PY_Curve_Initial_Slope(m, 1), 110.0, kRoundOff);
  EXPECT_NEAR(fn_User_PY_Curve_p(m, 1, 0.5), 60.0, kRoundOff);
  Set_Curve(m, 1, 0.0, {{0.0, 0.0}});  // a single point
  EXPECT_EQ(fn_User_PY_Curve_Initial_Slope(m, 1), 0.0);
  EXPECT_EQ(fn_User_PY_Curve_p(m, 1, 0.5), 0.0);
  m.Num_UserPY_Points[1] = 0;
  EXPECT_EQ(fn_User_PY_Curve_p(m, 1, 0.5), 0.0);
  EXPECT_EQ(fn_User_PY_Curve_Initial_Slope(m, 1), 0.0);
}

TEST(UserPYCurve, InterpolationInDepth) {
  auto mp = User_Curves();
  Model& m = *mp;
  // At the top and bottom the curves themselves; midway the mean of the two.
  EXPECT_NEAR(Modulus_At(m, 0.0, 0.5), 100.0 / 0.5, kRoundOff);
  EXPECT_NEAR(Modulus_At(m, 240.0, 0.5), 300.0 / 0.5, kRoundOff);
  EXPECT_NEAR(Modulus_At(m, 120.0, 0.5), 200.0 / 0.5, kRoundOff);
  EXPECT_NEAR(Modulus_At(m, 120.0, 2.0), (150.0 + 500.0) / 2.0 / 2.0, kRoundOff);
  // Zero deflection: the slopes to the second points, interpolated, without multipliers.
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 240.0;
  m.PMultiplier[1] = m.PMultiplier[2] = 0.5;
  m.YMultiplier[1] = m.YMultiplier[2] = 2.0;
  EXPECT_NEAR(Modulus_At(m, 60.0, 0.0), 200.0 + (600.0 - 200.0) * 0.25, kRoundOff);
  EXPECT_NEAR(Modulus_At(m, 0.0, 1.0), 0.5 * 100.0 / (2.0 * 0.5), kRoundOff);
  EXPECT_EQ(m.i_Error_Code, 0);
}

TEST(UserPYCurve, ZeroThicknessLayerUsesItsTopCurve) {
  auto mp = User_Curves();
  Model& m = *mp;
  m.UserPYDepth[2] = 0.0;
  const double es = Modulus_At(m, 0.0, 0.5);
  EXPECT_TRUE(std::isfinite(es));
  EXPECT_NEAR(es, 200.0, kRoundOff);
  EXPECT_NEAR(Modulus_At(m, 0.0, 0.0), 200.0, kRoundOff);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(UserPYCurve, PrintedGridInWidths) {
  auto mp = User_Curves();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, 0.0);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  Compute_PY_Curve_User_Input_Interpolated(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_TRUE(test::Contains(sinks.report(),
                             "\n\np-y Curve Computed by Interpolation Between User-input Curves\n\n"
                             "Soil Layer Number                                      =            1\n"));
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  // Second point at 0.0002 b = 0.0048 in, p = 200 * 0.0048 = 0.96; last at 0.1 b = 2.4 in.
  EXPECT_EQ(plot[2].substr(0, 30), "  4.8000000E-03  9.6000000E-01");
  EXPECT_EQ(plot[17].substr(0, 30), "  2.4000000E+00  1.5000000E+02");
  EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for user-input p-y curve");
}

}  // namespace
}  // namespace tarvo
