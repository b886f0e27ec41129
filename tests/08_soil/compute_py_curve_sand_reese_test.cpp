// Reese sand: a 24 in pile in sand of 35 degrees, 0.0361 pci and k = 90 pci,
// at 5 ft (z = 2.5 b, where the tables give A = 1.23, B = 0.86 static and
// 0.98, 0.77 cyclic). The expected values were worked from the formulas
// independently of the code: pst = 563.782, psd = 2796.399, pu = 693.452,
// pm = 484.853, m = 417.199, n = 2.905405, C = 664.6227, yk = 0.0409909 in.
#include "08_soil/compute_py_curve_sand_reese.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "sand_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Expect_Relative;
using test::Lines;
using test::Numbers;
using test::Set_Layer_Values;

constexpr double kRoundOff = 1e-9;  // relative, values worked the same way by hand
constexpr double kDepth = 60.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Top and bottom of the layer get equal properties, so nothing varies with depth except the terms
// that contain x. Loading stays static unless a test sets b_Cyclic. The defaults are the worked
// example: k x = 90 * 60 = 5,400 lb/in per in.
std::unique_ptr<Model> Sand(double phi = 35.0, double k = 90.0, double gamma = 0.0361) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kSand, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.FrictionAngle, 1, phi, phi);
  Set_Layer_Values(m.EffUnitWeight, 1, gamma, gamma);
  m.SubgradeKTop[1] = k;
  m.SubgradeKBottom[1] = k;
  return mp;
}

// Takes the deflection before the depth, while Sand_Modulus_At expects the depth first; swapping
// the two still compiles, as both are doubles.
double Es(Model& m, double y, double x = kDepth) {
  return test::Sand_Modulus_At(m, Compute_PY_Curve_Sand_Reese, x, y);
}

TEST(ReeseSand, StaticCurveInAnalysisMode) {
  const struct {
    double y, es;
    const char* why;
  } cases[] = {
      {0.0, 5400.0, "no deflection: kx = k x"},
      {0.02, 5400.0, "below yk: the initial line"},
      {0.1, 3008.7708295306707, "the parabola"},
      {0.4, 1212.1315815763585, "ym = b/60: pm = B ps"},
      {0.5, 1053.1450206440174, "the straight line"},
      {0.9, 770.5022456531891, "yu = 3b/80: pu = A ps"},
      {2.0, 346.7260105439351, "beyond yu: pu"},
      {-0.5, 1053.1450206440174, "a negative deflection"},
  };
  for (const auto& c : cases) {
    // A new model for each deflection keeps the error code and anything else the routine stores
    // from carrying over to the next case.
    auto mp = Sand();
    Expect_Relative(Es(*mp, c.y), c.es, kRoundOff, c.why);
    EXPECT_EQ(mp->i_Error_Code, 0);
  }
}

TEST(ReeseSand, CyclicSlopingGroundAndDefaultModulus) {
  {
    auto mp = Sand();
    mp->b_Cyclic = true;
    // The cyclic factors give pm = 0.77 * 563.782 = 434.112 and pu = 0.98 * 563.782 = 552.506, a
    // slope of 236.789. Then p(0.5) = 434.112 + 23.679 = 457.791, and the modulus is twice that.
    Expect_Relative(Es(*mp, 0.5), 915.5821806883749, kRoundOff, "cyclic tables");
  }
  // Effective slope 0.2 rad: deflecting down the slope meets F = 1 + t (lower
  // wedge), up the slope F = 1 - t; no deflection counts as negative.
  const struct {
    // Both expected values are the level-ground 1053.145 scaled by the change in pst: 355.166 /
    // 563.782 = 0.630 down the slope and 2152.840 / 563.782 = 3.819 up the slope. Both stay below
    // the k x limit of 5,400, so the initial line does not replace them.
    double y, es;
    const char* why;
  } slope[] = {{0.5, 663.450121150197, "down the slope"},
               {-0.5, 4021.5048461175516, "up the slope"}};
  for (const auto& c : slope) {
    auto mp = Sand();
    // The two angles are set together, in radians. 0.2 rad is about 11.5 degrees, well below the
    // friction angle of 35 degrees, so input error 9 is not raised.
    mp->GroundSlopeAngle = mp->EffectiveSlopeAngle = 0.2;
    Expect_Relative(Es(*mp, c.y), c.es, kRoundOff, c.why);
  }
  // k given as 0: the default modulus of submerged sand at 35 degrees (85.61622 pci).
  auto mp = Sand(35.0, 0.0);
  Model& m = *mp;
  // A nonzero bottom value shows that a zero at the top is enough to select the default modulus,
  // and that the bottom input is then discarded as well.
  m.SubgradeKBottom[1] = 50.0;
  // At 0.5 in the curve is past ym, where the load depends on pm, pu and the slope but not on k,
  // so the result matches the case with k = 90.
  Expect_Relative(Es(m, 0.5), 1053.1450206440174, kRoundOff, "default k, same shape");
  // A second call on the same model: the zeros left by the first one must still lead to the
  // default modulus, here 85.61622 * 60 = 5,136.97.
  Expect_Relative(Es(m, 0.0), 85.61622 * kDepth, kRoundOff, "default k times depth");
  EXPECT_EQ(m.SubgradeKTop[1], 0.0);
  EXPECT_EQ(m.SubgradeKBottom[1], 0.0) << "both moduli are zeroed for the rest of the run";
  EXPECT_EQ(m.Warning_Count[3020], 0);
}

TEST(ReeseSand, GroundSurfaceMultipliersAndSoilMovement) {
  auto mp = Sand();
  Model& m = *mp;
  // Exact comparison with 0 is intended. With x = 0 the initial line has zero slope at any k, and
  // it limits the modulus even where the other branches would give a load.
  EXPECT_EQ(Es(m, 0.5, 0.0), 0.0) << "kx = 0 at the ground surface caps the curve at 0";
  EXPECT_EQ(Es(m, 0.0, 0.0), 0.0);
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 1200.0;
  m.PMultiplier[1] = m.PMultiplier[2] = 0.5;
  m.YMultiplier[1] = m.YMultiplier[2] = 2.0;
  // y = 1.0 is y_r = 0.5: Es = pm p(0.5) / (ym 0.5).
  Expect_Relative(Es(m, 1.0), 0.5 * 1053.1450206440174 / 2.0, kRoundOff, "pm and ym");
  // At rest the y-multiplier does not divide the modulus, so the value stays 90 * 60 although ym
  // is 2.
  EXPECT_EQ(Es(m, 0.0), 5400.0) << "kx without the multipliers";

  auto sp = Sand();
  Model& s = *sp;
  s.b_SoilMoveAll = true;
  s.SoilMoveNode[1] = 0.2;
  const double es = Es(s, 0.7);
  Expect_Relative(es, 1053.1450206440174, kRoundOff, "relative deflection 0.5");
  // The stored load turns the secant form into one in total deflection: Es * 0.7 - Es * 0.2 =
  // 737.20 - 210.63 = 526.57 lb/in, which is the curve's load at the relative deflection of 0.5
  // in.
  Expect_Relative(s.PLoadNode[1], 0.2 * es, kRoundOff, "soil-movement load");
}

// At the ground surface kx = 0 and there is no resistance: the curve printed
// there has no point where the initial line meets pu or the curve, and every
// point is p = 0.
TEST(ReeseSand, CurvePrintedWhereKxIsZero) {
  // Static and cyclic loading take different table factors, so both are tried. Expressions such as
  // pu / (k x) have a zero divisor here and could put an infinity or a NaN into the deflection
  // grid.
  for (bool cyclic : {false, true}) {
    auto mp = Sand();
    Model& m = *mp;
    m.b_Cyclic = cyclic;
    test::CapturedSinks sinks(m);
    test::Print_Curve_At(m, Compute_PY_Curve_Sand_Reese, 0.0);
    ASSERT_EQ(m.i_Error_Code, 0);
    EXPECT_FALSE(test::Contains(sinks.report(), "Not-a-Number")) << sinks.report();
    const auto plot = Lines(sinks.plot());
    ASSERT_EQ(plot.size(), 18u);
    for (int i = 1; i <= 17; ++i) {
      const auto v = Numbers(plot[i], 2);
      // The deflection is tested separately from the load, since p = 0 could be printed next to a
      // y that is not finite.
      EXPECT_TRUE(std::isfinite(v[0])) << plot[i];
      EXPECT_EQ(v[1], 0.0) << plot[i];
    }
  }
}

TEST(ReeseSand, FrictionAngleWarnings) {
  // 19 degrees lies just below the limit of 20, and k = 0 makes the routine choose the modulus
  // itself, so both warning counters can be tested in one run.
  auto mp = Sand(19.0, 0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Es(m, 0.5);
  // Warnings do not stop the calculation: the error code stays 0 and the input angle is used as
  // given.
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Warning_Count[302], 1);
  EXPECT_EQ(m.Warning_Count[3020], 1);
  // The whole message text is compared, so it also proves that the two counted warnings put just
  // this one text into the messages.
  EXPECT_EQ(sinks.messages(),
            "\n**** Warning ****\n\n"
            "An unreasonable value for friction angle was input for a Reese sand layer. \n"
            "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
            "The input data should be checked for correctness.\n\n"
            "The input value for friction angle was used in computations.\n\n");
  auto np = Sand(30.0, 0.0);
  Es(*np, 0.5);
  // Counters cannot be negative, so a zero sum means that neither warning was counted.
  EXPECT_EQ(np->Warning_Count[302] + np->Warning_Count[3020], 0) << "30 degrees is in range";
}

// Input errors are stored as 100 plus the printed number: No. 8 gives code 108 and No. 9 gives
// 109. Runtime errors are offset by 200 instead, so No. 31 is stored as 231.
TEST(ReeseSand, InputErrors8And9) {
  {
    auto mp = Sand(0.0);
    test::CapturedSinks sinks(*mp);
    Es(*mp, 0.5);
    EXPECT_EQ(mp->i_Error_Code, 108);
    EXPECT_TRUE(test::Contains(
        sinks.messages(),
        "**** Input Data Error No. 8 ****\n\n"
        "An error was detected in the input data for friction angle.\n"
        "Problem:  Zero was input for the friction angle for a sand when computing \n"
        "          a p-y curve using the Reese et al. criteria.\n\n"
        "Solution: Check values of soil strength values and revise the input data.\n\n"));
    // Error 8 is written to the messages but not to the report, unlike error 9 below, whose text
    // must begin both.
    EXPECT_FALSE(test::Contains(sinks.report(), "Zero was input"));
  }
  auto mp = Sand(30.0);
  Model& m = *mp;
  // Converted to radians, the slope of 32 degrees is 0.5585 and exceeds the friction angle of 30
  // degrees by a small margin. The printed text has to turn it back into degrees.
  m.GroundSlopeAngle = m.EffectiveSlopeAngle = 32.0 * 3.141592653589793 / 180.0;
  test::CapturedSinks sinks(m);
  Es(m, 0.5);
  EXPECT_EQ(m.i_Error_Code, 109);
  const std::string block =
      "**** Input Data Error No. 9 ****\n\n"
      "An error was found in the input data when computing a p-y curve using the \n"
      "Reese sand criteria for layer 1.\n\n"
      "Problem:  The angle of the ground slope can not be greater than the \n"
      "          friction angle of the sand because the slope would be unstable.\n\n"
      "Solution: Set the value for slope angle to be less than the angle of friction.\n\n"
      "In this case, the ground slope angle for layer 1 is 32.00 degrees \n"
      "and is greater than the sand's friction angle of 30.00 degrees. \n\n"
      "The friction angle of this sand must be higher than the ground slope angle.\n";
  // Only the leading part is compared, so text that follows the block in either output does not
  // affect the test.
  EXPECT_EQ(sinks.messages().substr(0, block.size()), block);
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
}

TEST(ReeseSand, NotANumberModuliAreRuntimeErrors31And32) {
  {
    // Without unit weight pst, pm and pu all vanish, so the slope m is 0 and n = pm / (m ym)
    // becomes 0 / 0.
    auto mp = Sand(35.0, 90.0, 0.0);  // no unit weight: ps = 0 and n = 0/0
    test::CapturedSinks sinks(*mp);
    Es(*mp, 0.3);  // on the parabola, C u^(1/n)
    EXPECT_EQ(mp->i_Error_Code, 231);
    EXPECT_EQ(sinks.report(),
              "**** Runtime Error No. 31 ****\n\n"
              "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
              "node number 1. Depth of node below pile head = 5.000 ft\n\n"
              "This problem is usually due to a required soil property being left equal to zero \n"
              "or the combined effect of pile batter and ground slope exceeding the friction \n"
              "angle of one of the sand layers.\n\n");
  }
  // A NaN is not equal to 0, so it is not replaced by the default modulus. At y = 0 the result is
  // k x directly, and the failure is reported as No. 32, not as No. 31, which belongs to a
  // deflected node.
  auto mp = Sand(35.0, kNaN);
  test::CapturedSinks sinks(*mp);
  Es(*mp, 0.0);
  EXPECT_EQ(mp->i_Error_Code, 232);
  EXPECT_TRUE(test::Contains(sinks.report(), "**** Runtime Error No. 32 ****\n"));
  EXPECT_TRUE(test::Contains(sinks.report(), "node number 1. Nodal depth below pile head = 5.000 ft\n"));
}

TEST(ReeseSand, PrintedCurveOfTheNormalShape) {
  auto mp = Sand();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Print_Curve_At(m, Compute_PY_Curve_Sand_Reese, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  // Several printed lines follow from others: 0.0361 pci * 1728 = 62.381 pcf, Pk = 5,400 *
  // 0.0409909 = 221.351 lb/in, and Ps is the smaller of Pst and Psd. A change to one input
  // therefore alters many lines of this text.
  const std::string block =
      "\n\np-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria\n\n"
      "Soil Layer Number                                      =            1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =        5.000 ft\n"
      "Depth of p-y curve below ground surface                =        5.000 ft\n"
      "Equiv. depth of p-y curve below ground surface         =        5.000 ft\n"
      "Ground slope angle                                     =        0.000 degrees\n"
      "Pile batter angle                                      =        0.000 degrees\n"
      "Effective slope angle                                  =        0.000 degrees\n"
      "Pile Diameter                                          =       24.000 in\n"
      "Angle of Friction                                      =       35.000 degrees\n"
      "Average Effective Unit Weight                          =       62.381 pcf  \n"
      "k_py                                                   =       90.000 pci  \n"
      "K active                                               =        0.271\n"
      "K passive                                              =        3.690\n"
      "K0                                                     =        0.400\n"
      "Pst                                                    =      563.782 lb/in\n"
      "Psd                                                    =     2796.399 lb/in\n"
      "Ps = Pst (shallow controls)                            =      563.782 lb/in\n"
      "A (static)                                             =       1.2300\n"
      "B (static)                                             =       0.8600\n"
      "C = Pm/(Ym^(1/n))                                      =     664.6227\n"
      "n = Pm/(m Ym)                                          =       2.9054\n"
      "m = (Pu-Pm)/(Yu-Ym)                                    =     417.1988\n"
      "Yk = [c/(kx)]^(n/(n-1))                                =       0.0410 in \n"
      "Pk                                                     =      221.351 lb/in\n"
      "Ym = b/60                                              =       0.4000 in \n"
      "Pm = B ps                                              =      484.853 lb/in\n"
      "Yu = 3b/80                                             =       0.9000 in \n"
      "Pu = A Ps                                              =      693.452 lb/in\n"
      "Maximum Es value                                       =     5400.000 lb/in/in\n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n"
      "This p-y curve is computed using the equivalent depth.\n"
      "\n"
      "This curve has the normal shape where Yk < Ym < Yu.\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  // Must be an assertion: the rows are cut from the report at block.size(), and substr throws if
  // the report is shorter than that.
  ASSERT_EQ(report.substr(0, block.size()), block);
  // Type 1 grid: 0, yk, eleven steps to ym, 13 b/480, yu, 1.2 yu, 1.4 yu.
  const double yk = 0.04099094637155504, ym = 0.4, yu = 0.9;
  // Full precision is needed here, because the values printed in the block are too coarse for the
  // row tolerances below.
  const double pu = 693.4520210878702, pm = 484.8526326305434, slope = 417.19877691465365;
  const double C = 664.6226785711822, n = 2.905405405405405;
  // Index 0 is unused, so that y[i] carries the point number shown in the plot file.
  double y[18];
  y[1] = 0.0;
  // The step is (0.4 - 0.0409909) / 11 = 0.032637 in, so point 2 is yk and point 13 is ym.
  for (int i = 2; i <= 13; ++i) y[i] = yk + (i - 2) * (ym - yk) / 11.0;
  y[14] = 0.65;
  y[15] = yu;
  y[16] = 1.2 * yu;
  y[17] = 1.4 * yu;
  const auto rows = Lines(report.substr(block.size()));
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[17], "") << "one empty line after the table";
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  // The two numbers take 20 characters and the padding 99, so the label starts at offset 119, the
  // position used in the substr checks.
  EXPECT_EQ(plot[0], "  6.0000000E+01   17" + std::string(99, ' ') +
                         "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1");
  for (int i = 1; i <= 17; ++i) {
    double p = 0.0;
    // Point 1 keeps p = 0. If rounding puts point 13 slightly above ym, the straight line below
    // gives the same pm as the power law, so the choice of branch does not matter there.
    if (i >= 2 && y[i] <= ym) p = C * std::pow(y[i], 1.0 / n);
    // The minimum holds the load at pu past yu: at 1.08 in the line alone would reach 768.5 lb/in
    // instead of 693.45. At 0.65 in it gives 484.853 + 417.199 * 0.25 = 589.15.
    if (y[i] > ym) p = std::min(pu, pm + slope * (y[i] - ym));
    const auto row = Numbers(rows[i - 1], 2);
    EXPECT_NEAR(row[0], y[i], 0.5e-5) << "row " << i;
    // The tolerance is absolute below 1 lb/in and relative above it, so a load of 693 lb/in may
    // differ by about 0.0035.
    EXPECT_NEAR(row[1], p, 0.5e-5 * std::max(1.0, p)) << "row " << i;
    EXPECT_EQ(plot[i].substr(119), "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for sand");
  }
}

TEST(ReeseSand, PrintedBilinearCurveDefaultKAndTwoDirections) {
  // k = 2 pci: yk = 13.6 in > yu, a bi-linear curve up to ys = pu / kx = 5.7788 in.
  auto mp = Sand(35.0, 2.0);
  Model& m = *mp;
  {
    test::CapturedSinks sinks(m);
    test::Print_Curve_At(m, Compute_PY_Curve_Sand_Reese, kDepth);
    const std::string report = sinks.report();
    EXPECT_TRUE(test::Contains(report, "This curve has a bi-linear shape because Ym < Yu < Yk.\n"));
    const double ys = 693.4520210878702 / 120.0;
    const auto plot = Lines(sinks.plot());
    ASSERT_EQ(plot.size(), 18u);
    // Points 1 to 15 run from 0 to ys in 14 steps of 0.41277 in, followed by two points at 1.2 and
    // 1.4 ys. Entry 0 is a filler for the heading line.
    const double expected[] = {0, 0, ys / 14, 2 * ys / 14, 13 * ys / 14, ys, 1.2 * ys, 1.4 * ys};
    const int points[] = {0, 1, 2, 3, 14, 15, 16, 17};
    for (int j = 1; j < 8; ++j) {
      const auto v = Numbers(plot[points[j]], 2);
      // The small absolute term keeps the tolerance above zero for point 1, where the expected
      // deflection is 0.
      EXPECT_NEAR(v[0], expected[j], 1e-7 * expected[j] + 1e-12) << "point " << points[j];
      // The initial line k x = 2 * 60 = 120 rises until it meets pu at ys; points 16 and 17 are
      // held at pu.
      EXPECT_NEAR(v[1], std::min(120.0 * expected[j], 693.4520210878702), 1e-4) << points[j];
    }
  }
  auto dp = Sand(35.0, 0.0);
  Model& d = *dp;
  d.GroundSlopeAngle = d.EffectiveSlopeAngle = 0.2;
  test::CapturedSinks sinks(d);
  // The final argument asks for two directions, and the sloping ground makes the curves differ:
  // Pst is 355.166 for positive movement and 2152.840 for negative.
  test::Print_Curve_At(d, Compute_PY_Curve_Sand_Reese, kDepth, 2);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "Direction of movement                                  =     Positive\n"));
  EXPECT_TRUE(test::Contains(report, "Direction of movement                                  =     Negative\n"));
  EXPECT_TRUE(test::Contains(report, "Pst                                                    =      355.166 lb/in\n"));
  EXPECT_TRUE(test::Contains(report, "Pst                                                    =     2152.840 lb/in\n"));
  EXPECT_TRUE(test::Contains(report, "k_py                                                   =       85.616 pci  \n"));
  // The note on the default k closes the first curve, and the title of the second must follow
  // after exactly these empty lines.
  EXPECT_TRUE(test::Contains(
      report, "\nThe above p-y curve was computed using internal default values of k.\n\n\n\np-y Curve"));
  const auto plot = Lines(sinks.plot());
  // Two curves of 18 lines each, so the heading of the negative curve is at index 18.
  ASSERT_EQ(plot.size(), 36u);
  EXPECT_EQ(plot[18].substr(119),
            "Line 7:  (-) Reese sand p-y curve depth (in), no. p-y points on curve no. 2");
}

// One problem in both unit systems, with an input and with the default k.
TEST(ReeseSand, SameCurveInUsAndSiUnits) {
  constexpr double kUnitTwin = 1e-6;        // relative
  constexpr double kMeter = 0.0254;         // per inch
  constexpr double kKPa = 6.894757293168;   // per psi
  // One pci is 271.447 kN/m3, so the unit weight of 0.0361 pci becomes about 9.80 kN/m3. The same
  // factor converts k, which is also a force per volume.
  const double kKNm3 = 4.4482216152605 / std::pow(kMeter, 3) / 1000.0;  // per pci
  // Zero stays zero after conversion, so in that pass each model selects the default modulus in
  // its own units, and the two choices must agree.
  for (double k : {90.0, 0.0}) {
    for (bool cyclic : {false, true}) {
      // Both models are built inside the loops, because a run with k = 0 writes to the subgrade
      // moduli of its model.
      auto us = Sand(35.0, k);
      auto si = test::One_Layer_Model(i_Units_SI, test::kSand, 24.0 * kMeter, 1200.0 * kMeter);
      Set_Layer_Values(si->FrictionAngle, 1, 35.0, 35.0);
      Set_Layer_Values(si->EffUnitWeight, 1, 0.0361 * kKNm3, 0.0361 * kKNm3);
      si->SubgradeKTop[1] = si->SubgradeKBottom[1] = k * kKNm3;
      us->b_Cyclic = si->b_Cyclic = cyclic;
      // One deflection each for rest, the initial line, the parabola, the straight line and the
      // plateau.
      for (double y : {0.0, 0.02, 0.1, 0.5, 2.0}) {
        const double es_us = Es(*us, y);
        const double es_si = test::Sand_Modulus_At(*si, Compute_PY_Curve_Sand_Reese,
                                                   kDepth * kMeter, y * kMeter);
        Expect_Relative(es_si, es_us * kKPa, kUnitTwin,
                        "k = " + std::to_string(k) + ", y = " + std::to_string(y));
      }
    }
  }
}

}  // namespace
}  // namespace tarvo
