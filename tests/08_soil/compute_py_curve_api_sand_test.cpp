// API sand: a 24 in pile in sand of 35 degrees, 0.0361 pci and k = 90 pci.
// Expected values were worked from the formulas independently of the code: at
// 5 ft pus = 563.782 (the level-ground wedge), pud = 2796.399, A = 3 - 0.8 x/b
// = 1.0; at 50 ft the deep value 27963.99 controls and A = 0.9.
#include "08_soil/compute_py_curve_api_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sand_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Expect_Relative;
using test::Lines;
using test::Numbers;
using test::Set_Layer_Values;

// Tight enough that a changed coefficient or unit factor in the curve shows up, yet loose enough
// for a few rounding differences in tanh and the unit weight terms.
constexpr double kRoundOff = 1e-9;  // relative, values worked the same way by hand
// In inches, so x/b = 60 / 24 = 2.5 and the static A = 3 - 0.8 x 2.5 = 1.0. That lies above the
// floor of 0.9, so A's formula, not its floor, sets these expected values.
constexpr double kDepth = 60.0;
// Smaller of the wedge and deep resistances at kDepth in lb/in, before A. With A = 1.0 it is also
// the plateau of the static curve, which is why PrintedCurve can use it directly.
constexpr double kPu = 563.7821309657485;

// The layer is 1200 in thick with constant properties, so the friction angle and unit weight are
// the same at the shallow and deep test depths. The reference stays valid after the return because
// the model lives on the heap and just its owner moves. A k of zero or less asks for the default
// modulus.
std::unique_ptr<Model> Sand(double phi = 35.0, double k = 90.0, int units = i_Units_USCS) {
  auto mp = test::One_Layer_Model(units, test::kAPISand, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.FrictionAngle, 1, phi, phi);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.0361, 0.0361);
  m.SubgradeKTop[1] = k;
  m.SubgradeKBottom[1] = k;
  return mp;
}

double Es(Model& m, double y, double x = kDepth) {
  return test::Sand_Modulus_At(m, Compute_PY_Curve_API_Sand, x, y);
}

// The secant p / y is 0 / 0 at no deflection, so that case must take the initial slope instead, 90
// x 60 = 5400. The cyclic row has pu A = 507.4 lb/in in place of 563.8, and the row at 600 in
// shows the floor: 3 - 0.8 x 25 is negative, so A = 0.9.
TEST(APISand, TanhCurveStaticCyclicAndDeep) {
  const struct {
    double x, y, es;
    bool cyclic;
    const char* why;
  } cases[] = {
      {kDepth, 0.0, 5400.0, false, "no deflection: kx"},
      {kDepth, 0.1, 4190.600844978801, false, "static, A = 1"},
      {kDepth, 0.5, 1127.4081645204094, false, "static"},
      {kDepth, 2.0, 281.89106548287424, false, "static, near pu"},
      {kDepth, -0.5, 1127.4081645204094, false, "negative deflection"},
      {kDepth, 0.5, 1014.7593667503238, true, "cyclic, A = 0.9"},
      {600.0, 0.5, 39790.81116553046, false, "deep controls: A = 0.9 from x"},
      {0.0, 0.5, 0.0, false, "ground surface: p = 0"},
      {0.0, 0.0, 0.0, false, "ground surface: kx = 0"},
  };
  // Each case gets a fresh model, since the curve routine can write to its input (it resets k when
  // the default is used) and warning counts and errors would carry over.
  for (const auto& c : cases) {
    auto mp = Sand();
    mp->b_Cyclic = c.cyclic;
    Expect_Relative(Es(*mp, c.y, c.x), c.es, kRoundOff, c.why);
    EXPECT_EQ(mp->i_Error_Code, 0);
  }
}

TEST(APISand, SlopingGroundDirections) {
  // Effective slope 0.2 rad: no deflection counts as positive (F = 1 + t).
  const struct {
    double y, es;
    const char* why;
  } cases[] = {{0.5, 710.3316811612895, "down the slope"},
               {-0.5, 1866.6873172627218, "up the slope"}};
  // Down the slope the curve is already flat at 0.5 in, so 355.166 / 0.5 = 710.33. Up the slope
  // tanh(2700 / 939.31) is still 0.9936, which gives 1866.69 instead of 1878.62.
  for (const auto& c : cases) {
    auto mp = Sand();
    mp->GroundSlopeAngle = mp->EffectiveSlopeAngle = 0.2;
    Expect_Relative(Es(*mp, c.y), c.es, kRoundOff, c.why);
  }
  // The same slope in print mode. The last argument asks for both directions of movement, so a
  // single report has to hold the Pus of each.
  auto mp = Sand();
  Model& m = *mp;
  m.GroundSlopeAngle = m.EffectiveSlopeAngle = 0.2;
  test::CapturedSinks sinks(m);
  test::Print_Curve_At(m, Compute_PY_Curve_API_Sand, kDepth, 2);
  EXPECT_TRUE(test::Contains(sinks.report(), "Pus                                                    =      355.166 lb/in\n"));
  EXPECT_TRUE(test::Contains(sinks.report(), "Pus                                                    =      939.310 lb/in\n"));
}

// The top k of -1 calls for the default even though the bottom k is set to 40 below. The routine
// then clears both entries, so the 40 is not averaged into the result.
TEST(APISand, DefaultModulusWarningsAndSoilMovement) {
  auto mp = Sand(25.0, -1.0);
  Model& m = *mp;
  m.SubgradeKBottom[1] = 40.0;
  // The default falls linearly to zero with the friction angle below 27.6423 degrees: 10.2068 x 25
  // / 27.6423 = 9.231 pci, hence an initial modulus of about 553.9 at 60 in.
  const double k = 10.206825192482938 * 25.0 / 27.6423;  // submerged, proportional below 27.6 degrees
  Expect_Relative(Es(m, 0.0), k * kDepth, kRoundOff, "default k");
  EXPECT_EQ(m.SubgradeKTop[1], 0.0);
  EXPECT_EQ(m.SubgradeKBottom[1], 0.0);
  EXPECT_EQ(m.Warning_Count[3030], 1);
  EXPECT_EQ(m.Warning_Count[303], 0);
  // A friction angle of 50 degrees raises count 303 once. Count 3030 stays at zero here because k
  // is an input value, so the two counters must be kept apart.
  auto wp = Sand(50.0);
  Es(*wp, 0.5);
  EXPECT_EQ(wp->Warning_Count[303], 1);
  EXPECT_EQ(wp->Warning_Count[3030], 0) << "k is given";

  // The spring works on the pile's deflection relative to the soil: 0.4 - (-0.1) = 0.5 in, so the
  // modulus is that of the static case at 0.5 in. The soil's share goes to the node as the load
  // -0.1 x 1127.41 = -112.74 lb/in.
  auto sp = Sand();
  Model& s = *sp;
  s.b_SoilMoveOne = true;
  s.SoilMoveNode[1] = -0.1;
  const double es = Es(s, 0.4);
  Expect_Relative(es, 1127.4081645204094, kRoundOff, "relative deflection 0.5");
  Expect_Relative(s.PLoadNode[1], -0.1 * es, kRoundOff, "soil-movement load");
}

// Two nodes are run in one call: one at the layer's top and one 12 in below it. The zero friction
// angle is tolerated at the first and reported at the second, so a check that looked at the first
// node alone would miss it.
TEST(APISand, ZeroFrictionAngleIsInputError1BelowTheFirstEntry) {
  auto mp = Sand(0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Place_Node(m, 1, 0.0, 0.1);
  test::Place_Node(m, 2, 12.0, 0.1);
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  Compute_PY_Curve_API_Sand(m, 1);
  EXPECT_EQ(m.EsNode[1], 0.0) << "the first entry is exempt";
  // Input data errors are stored as 100 plus the printed number and runtime errors as 200 plus it,
  // so No. 1 becomes 101 here and Runtime Error No. 13 becomes 213 below.
  EXPECT_EQ(m.i_Error_Code, 101);
  const std::string block =
      "**** Input Data Error No. 1 ****\n\n"
      "An error was detected in the input data when computing a p-y.\n"
      "curve using the API sand criteria for layer 1.\n\n"
      "Problem:  A zero was input for the friction angle for sand.\n\n"
      "Solution:  Check the friction angle values and revise the \n"
      "data to correct this problem.\n\n";
  // Comparing the leading characters, rather than searching for the block, also requires that
  // nothing is written ahead of it to either sink.
  EXPECT_EQ(sinks.messages().substr(0, block.size()), block);
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
}

// The first part puts the slope at 31 degrees against a friction angle of 30, just past the limit.
// Both slope fields are set because the effective angle drives the wedge while the message quotes
// the ground slope.
TEST(APISand, SteepSlopeIsInputError2AndGenericUnitsRuntimeError13) {
  {
    auto mp = Sand(30.0);
    Model& m = *mp;
    m.GroundSlopeAngle = m.EffectiveSlopeAngle = 31.0 * 3.141592653589793 / 180.0;
    test::CapturedSinks sinks(m);
    Es(m, 0.5);
    EXPECT_EQ(m.i_Error_Code, 102);
    const std::string block =
        "**** Input Data Error No. 2 ****\n\n"
        "An error was detected in the input data when computing a p-y curve using the \n"
        "API criteria for sand for layer 1.\n\n"
        "Problem:  The combined angles of pile batter and ground slope can not be \n"
        "          greater than the internal friction angle of the sand.\n\n"
        "Solution: Set the combined values for pile batter and ground slope angle to \n"
        "          be less than the angle of friction.\n\n"
        "In this case, for layer 1 the ground slope angle is 31.00 degrees \n"
        "and is greater than the friction angle of 30.00 degrees. \n\n"
        "The friction angle of this soil must be higher than the ground slope angle in order to run.\n";
    EXPECT_EQ(sinks.messages().substr(0, block.size()), block);
    EXPECT_EQ(sinks.report().substr(0, block.size()), block);
  }
  // Unit system 3 with k = 0, so that the default modulus is called for, ends in runtime error 13.
  auto mp = Sand(35.0, 0.0, 3);
  test::CapturedSinks sinks(*mp);
  Es(*mp, 0.5);
  EXPECT_EQ(mp->i_Error_Code, 213);
  EXPECT_TRUE(test::Contains(sinks.report(), "**** Runtime Error No. 13 ****\n"));
}

// Print mode writes two outputs that must agree: the report, with a parameter block and 17 rounded
// rows, and the plot sink, with a header record and 17 records of higher precision.
TEST(APISand, PrintedCurve) {
  auto mp = Sand();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Print_Curve_At(m, Compute_PY_Curve_API_Sand, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using API Sand Criteria for Static Loading\n\n"
      "Soil Layer Number                                      =            1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =        5.000 ft\n"
      "Depth of p-y curve below ground surface                =        5.000 ft\n"
      "Equiv. depth of p-y curve below ground surface         =        5.000 ft\n"
      "Pile diameter                                          =       24.000 in\n"
      "Average effective unit weight                          =       62.381 pcf  \n"
      "Ground slope angle                                     =        0.000 degrees\n"
      "Pile batter angle                                      =        0.000 degrees\n"
      "Effective slope angle                                  =        0.000 degrees\n"
      "Angle of friction                                      =       35.000 degrees\n"
      "A                                                      =      1.00000\n"
      "k_py                                                   =       90.000 pci  \n"
      "C1                                                     =      2.97045\n"
      "C2                                                     =      3.41918\n"
      "C3                                                     =     53.79345\n"
      "Pus                                                    =      563.782 lb/in\n"
      "Pud                                                    =     2796.399 lb/in\n"
      "Pu                                                     =      563.782 lb/in\n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n"
      "This p-y curve is computed using the equivalent depth.\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto rows = Lines(report.substr(block.size()));
  ASSERT_EQ(rows.size(), 17u) << "nothing after the table without the default k";
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  // The first 119 characters of a plot record hold its values and padding; the label that
  // describes it begins right after them.
  EXPECT_EQ(plot[0].substr(119), "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1");
  // This step makes the tanh argument grow by pi / 8 per row, about 0.041 in of deflection. Row 17
  // is at 2 pi, where tanh is 0.99999, so the table ends practically on the plateau.
  const double dy = 3.141592653589793 / 8 * kPu / 5400.0;  // pi/8 A pu / kx
  for (int i = 1; i <= 17; ++i) {
    const double y = (i - 1) * dy;
    const double p = kPu * std::tanh(5400.0 * y / kPu);
    const auto v = Numbers(plot[i], 2);
    EXPECT_NEAR(v[0], y, 1e-7 * y + 1e-300) << i;
    EXPECT_NEAR(v[1], p, 1e-7 * p + 1e-300) << i;
    // The report row is rounded for printing, so it gets a wider tolerance than the plot record.
    // The small absolute terms cover row 1, where y and p are both zero and a relative bound
    // vanishes.
    EXPECT_NEAR(Numbers(rows[i - 1], 2)[1], p, 0.5e-5 * p + 1e-12) << i;
    EXPECT_EQ(plot[i].substr(119), "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for API sand");
  }
  // With the default k and below a rock layer.
  auto dp = Sand(35.0, 0.0);
  Model& d = *dp;
  // A rock layer above replaces the sentence on the equivalent depth with one on the true depth.
  // The k of zero adds a closing note on the default, whose full text with its four line breaks is
  // the last 75 characters.
  d.Num_Rock_Layers_Above = 1;
  test::CapturedSinks dsinks(d);
  test::Print_Curve_At(d, Compute_PY_Curve_API_Sand, kDepth);
  const std::string text = dsinks.report();
  EXPECT_TRUE(test::Contains(text,
                             "y-multiplier                                           =      1.00000\n\n"
                             "This layer is below one or more layers of rock. In this case, the \n"
                             "layering correction is not used and the true depth below the ground \n"
                             "surface is used when computing the p-y curve. \n\n   y, inches"));
  EXPECT_EQ(text.substr(text.size() - 75),
            "\n\nThe above p-y curve was computed using the internal default value of k.\n\n");
}

// The same pile and soil as in the inch tests, expressed in metres and kilonewtons. Depths stay in
// metres, but the diameter is printed in millimetres, so 0.6096 must appear as 609.600.
TEST(APISand, PrintedSiLabels) {
  // 0.6096 m pile, 9.8 kN/m3, k = 24430 kN/m3 at 1.524 m.
  auto mp = test::One_Layer_Model(i_Units_SI, test::kAPISand, 0.6096, 30.48);
  Model& m = *mp;
  Set_Layer_Values(m.FrictionAngle, 1, 35.0, 35.0);
  Set_Layer_Values(m.EffUnitWeight, 1, 9.8, 9.8);
  m.SubgradeKTop[1] = m.SubgradeKBottom[1] = 24430.0;
  test::CapturedSinks sinks(m);
  test::Print_Curve_At(m, Compute_PY_Curve_API_Sand, 1.524);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report,
                             "Depth of p-y curve below ground surface                =        1.524 m \n"
                             "Equivalent depth of p-y curve below ground surface     =        1.524 m \n"
                             "Pile diameter                                          =      609.600 mm\n"
                             "Average effective unit weight                          =      9.80000 kN/m3\n"));
  EXPECT_TRUE(test::Contains(report, "\n   y, meters          p, kN/m    \n"));
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119), "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(m),  p(kN/m),  for API sand");
}

// With no unit weight pu is zero and the tanh argument would divide by it. The curve must return
// zero resistance instead, while at no deflection the initial slope 90 x 60 still applies, since
// it does not depend on pu.
TEST(APISand, NoUnitWeightGivesAFlatCurveNotANumber) {
  auto mp = Sand();
  Set_Layer_Values(mp->EffUnitWeight, 1, 0.0, 0.0);  // pu = 0
  EXPECT_EQ(Es(*mp, 0.5), 0.0);
  EXPECT_EQ(Es(*mp, 0.0), 5400.0) << "kx still applies at no deflection";
}

}  // namespace
}  // namespace tarvo
