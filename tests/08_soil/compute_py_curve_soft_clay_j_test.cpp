// Soft clay with an input J: curve points worked by hand (b = 24 in, c = 5 psi,
// gamma' = 0.02 pci, e50 = 0.01 at 10 ft; J = 0.25 gives Np = 0.48 + 3 + 1.25
// = 4.73, pu = 567.6 lb/in, y50 = 0.6 in), the cyclic printed grid, the report
// block, the error blocks and a US/SI twin.
#include "08_soil/compute_py_curve_soft_clay_j.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "08_soil/compute_py_curve_soft_clay.h"
#include "clay_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::clay::Expect_Relative;
using test::clay::Label_Line;
using test::Set_Layer_Values;

constexpr double kRoundOff = 1e-9;  // relative, for values computed the same way by hand
constexpr double kUnitTwin = 1e-6;  // relative, US and SI runs of one problem
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr double kDepth = 120.0;
// Np * c * b = 4.73 * 5 * 24 = 567.6 lb/in. This is for J = 0.25 at kDepth and does not hold for
// tests that change J.
constexpr double kPu = 567.6;
constexpr double kY50 = 0.6;

// Properties are the same at top and bottom, so depth acts only through x itself. The type
// parameter lets the plain soft clay criterion be run on a layer with identical input.
std::unique_ptr<Model> Clay_J(double J = 0.25, double c = 5.0, double e50 = 0.01,
                              int type = test::kSoftClyJ) {
  auto mp = test::One_Layer_Model(i_Units_USCS, type, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, c, c);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.02, 0.02);
  Set_Layer_Values(m.Epsilon50, 1, e50, e50);
  Set_Layer_Values(m.JFactor, 1, J, J);
  return mp;
}

double Modulus(Model& m, double y, double depth = kDepth) {
  return test::clay::Modulus_At(m, Compute_PY_Curve_Soft_Clay_J, y, depth);
}

// Expected modulus at rest, where a cube-root curve would be infinitely steep. The first factor
// equals 0.5 * cbrt(1e-5), so the value is the tangent p / (3 y) of the curve at y = 1e-5 y50. For
// pu = 567.6 and y50 = 0.6 it is about 339,680.
double K_Lim(double pu, double y50) {
  return 0.010772173450159421 * pu / (3.0000000000000004e-05 * y50);
}

TEST(SoftClayJ, StaticAndCyclicPointsWithTheInputJ) {
  auto mp = Clay_J();
  Model& m = *mp;
  Expect_Relative(Modulus(m, kY50), 0.5 * kPu / kY50, kRoundOff, "p(y50) = pu / 2");
  // The cube root of 8 is 2, so 0.5 * 2 * pu is exactly pu, and 567.6 / 4.8 = 118.25.
  Expect_Relative(Modulus(m, 8 * kY50), kPu / (8 * kY50), kRoundOff, "reaches pu at 8 y50");
  Expect_Relative(Modulus(m, 0.0), K_Lim(kPu, kY50), kRoundOff, "limiting modulus at rest");

  m.b_Cyclic = true;
  // 720 / 1.73 = 416.2 in. Because the node at 120 in lies above this depth, the cyclic load falls
  // to a residual that shrinks in proportion to depth / xr.
  const double xr = 6.0 * 5.0 * 24.0 / (5.0 * 0.25 + 24.0 * 0.02);  // 416.2 in, below the node
  // The cyclic peak is the static curve at 3 y50: 0.7211 * 567.6 = 409.3 lb/in. The residual is
  // then 409.3 * 120 / 416.2 = 118.0.
  const double p_cyc = 0.5 * std::cbrt(3.0) * kPu;
  const double p_res = p_cyc * kDepth / xr;
  // 9 y50 is the middle of the straight drop from 3 y50 to 15 y50, so the load is the mean of peak
  // and residual, 263.7 lb/in.
  Expect_Relative(Modulus(m, 9 * kY50), 0.5 * (p_cyc + p_res) / (9 * kY50), kRoundOff,
                  "halfway down the cyclic drop");
  Expect_Relative(Modulus(m, 20 * kY50), p_res / (20 * kY50), kRoundOff, "residual");

  // J = 0: Np = gamma' x / c + 3.
  auto zp = Clay_J(0.0);
  // The factor 120.0 is c * b = 5 * 24, not the depth, which has the same number. Np is 0.48 + 3 =
  // 3.48, so half of pu is 208.8 lb/in and the modulus 348.
  Expect_Relative(Modulus(*zp, kY50), 0.5 * 3.48 * 120.0 / kY50, kRoundOff, "J = 0");
}

// With J = 0.5 the two routines must agree to the last few bits, so a change to the arithmetic of
// one, even in the order of operations, can fail this test.
TEST(SoftClayJ, HalfJMatchesTheSoftClayCriterion) {
  auto j = Clay_J(0.5);
  auto s = Clay_J(0.5, 5.0, 0.01, test::kSoftClay);
  for (bool cyclic : {false, true}) {
    j->b_Cyclic = s->b_Cyclic = cyclic;
    // With y50 = 0.6 in these values cover rest, the limited modulus near zero, the rising curve,
    // two points between 3 and 15 y50, and one beyond 15 y50.
    for (double y : {0.0, 1e-7, 0.05, 0.6, 2.5, 7.0, 12.0}) {
      EXPECT_DOUBLE_EQ(Modulus(*j, y),
                       test::clay::Modulus_At(*s, Compute_PY_Curve_Soft_Clay, y, kDepth))
          << "y = " << y << (cyclic ? " cyclic" : " static");
    }
  }
}

// One physical problem in both unit systems; the limiting modulus too (no
// conversion factor belongs in it).
TEST(SoftClayJ, SameCurveInUsAndSiUnits) {
  using test::clay::kKPaPerPsi;
  using test::clay::kMeterPerInch;
  // Epsilon50 is 0 here and is not set for the SI model, so both runs derive it from the cohesion.
  // Any threshold in that choice must therefore be converted consistently.
  auto us = Clay_J(0.25, 5.0, 0.0);
  auto si = test::One_Layer_Model(i_Units_SI, test::kSoftClyJ, 24.0 * kMeterPerInch,
                                  1200.0 * kMeterPerInch);
  Set_Layer_Values(si->UndrainedCohesion, 1, 5.0 * kKPaPerPsi, 5.0 * kKPaPerPsi);
  Set_Layer_Values(si->EffUnitWeight, 1, 0.02 * test::clay::KN_Per_M3_Per_Pci(),
                   0.02 * test::clay::KN_Per_M3_Per_Pci());
  // J has no unit and is the one soil input passed without a conversion factor.
  Set_Layer_Values(si->JFactor, 1, 0.25, 0.25);
  for (bool cyclic : {false, true}) {
    us->b_Cyclic = si->b_Cyclic = cyclic;
    // Deflections are in inches and are converted for the SI run; the negative one checks that the
    // sign does not disturb the match.
    for (double y : {0.0, 1e-7, 0.01, 0.6, 2.0, 5.0, 10.0, -3.0}) {
      const double es_us = Modulus(*us, y);
      const double es_si = Modulus(*si, y * kMeterPerInch, kDepth * kMeterPerInch);
      Expect_Relative(es_si, es_us * kKPaPerPsi, kUnitTwin, "y = " + std::to_string(y));
    }
  }
}

TEST(SoftClayJ, StrengthWarningAndZeroStrengthInputError71) {
  // The strength is above the warning limit but still usable, so a modulus is computed and the
  // warning is counted once.
  auto wp = Clay_J(0.25, 10.0);  // 1440 psf > 1250 psf
  Modulus(*wp, kY50);
  EXPECT_EQ(wp->Warning_Count[3041], 1);

  auto mp = Clay_J(0.25, 0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Place_Node(m, 1, 0.0, 0.1);
  test::Place_Node(m, 2, 12.0, 0.1);
  // The routine is called directly here, so the node range it works on has to be set first; nodes
  // 1 and 2 are both in layer 1.
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  Compute_PY_Curve_Soft_Clay_J(m, 1);
  // Stored as 100 plus the printed number 71; the runtime errors in the next test are stored as
  // 200 plus theirs.
  EXPECT_EQ(m.i_Error_Code, 171);
  const std::string block =
      "**** Input Data Error No. 71 ****\n\n"
      "An error was detected that is related to an incompatibility between the input \n"
      "data defining soil layering and soil shear strength values when computing a \n"
      "p-y curve using the API soft clay criteria.\n"
      "Problem:  A negative or zero value of cohesion was input for a soft clay with J.\n"
      "Solution: Please compare the depth values for soil layering and soil shear \n"
      "          strength values and revise the input data.\n\n";
  EXPECT_EQ(sinks.messages().substr(0, block.size()), block);
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
  EXPECT_TRUE(test::Contains(sinks.report(), "INP00071"));
}

TEST(SoftClayJ, RuntimeErrors35To38) {
  {
    // The two failing inputs act in sequence: with e50 = 0 the default is looked up from the
    // strength first, so the NaN is caught there as No. 38, before any modulus exists.
    auto mp = Clay_J(0.25, kNaN, 0.0);  // no default e50 for a strength that is not a number
    test::CapturedSinks sinks(*mp);
    Modulus(*mp, 0.0);
    EXPECT_EQ(mp->i_Error_Code, 238);
    for (const std::string& text : {sinks.report(), sinks.messages()}) {
      EXPECT_TRUE(test::Contains(text, "**** Runtime Error No. 38 ****\n\nProblem:  "));
      EXPECT_TRUE(test::Contains(text, "\nSolution: "));
    }
  }
  {
    // The same NaN strength with e50 given skips that lookup and shows up later, in the modulus at
    // rest, as No. 35.
    auto mp = Clay_J(0.25, kNaN, 0.01);
    test::CapturedSinks sinks(*mp);
    Modulus(*mp, 0.0);
    EXPECT_EQ(mp->i_Error_Code, 235);
    EXPECT_TRUE(test::Contains(
        sinks.report(),
        "**** Runtime Error No. 35 ****\n\n"
        "The default value of soil modulus computed in API soft clay is not-a-number for node "
        "number 1\n\n"
        "This problem is usually due to a required soil property or a y-multiplier equal to "
        "zero.\n"));
  }
  {
    auto mp = Clay_J();
    Model& m = *mp;
    m.b_UsePYModifiers = true;
    m.Num_PY_Modifiers = 2;
    m.XPYModifier[2] = 1200.0;
    // Strength and e50 are valid in this case, so the zero y-multiplier is the sole cause.
    // YMultiplier is left as the model helper created it.
    m.PMultiplier[1] = m.PMultiplier[2] = 1.0;  // y-multiplier 0
    test::CapturedSinks sinks(m);
    Modulus(m, 0.0);
    EXPECT_EQ(m.i_Error_Code, 236);
    EXPECT_TRUE(test::Contains(
        sinks.report(),
        "**** Runtime Error No 36. ****\n\n"
        "The computed value of soil modulus computed in API soft clay is not-a-number for node "
        "number 1\n\n"));
  }
}

TEST(SoftClayJ, PrintedStaticBlock) {
  auto mp = Clay_J();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Soft_Clay_J, kDepth);
  ASSERT_EQ(m.i_Error_Code, 0);
  // The units in the block differ from the input: 5 psi prints as 720 psf and 0.02 pci as 34.56
  // pcf. pu_d is 9 * 5 * 24 = 1080, so the shallow value of 567.6 governs pu_static.
  const std::string block =
      "\n\np-y Curve Computed Using the Soft Clay Criteria with J for Static Loading\n\n" +
      Label_Line("Soil Layer Number", "           1") +
      Label_Line("Depth of top of Layer 1 below pile head", "       0.000 ft") +
      Label_Line("Depth of p-y curve below pile head", "      10.000 ft") +
      Label_Line("Depth of p-y curve below ground surface", "      10.000 ft") +
      Label_Line("Equiv. depth of p-y curve below ground surface", "      10.000 ft") +
      Label_Line("Ground slope angle", "       0.000 degrees") +
      Label_Line("Pile batter angle", "       0.000 degrees") +
      Label_Line("Effective slope angle", "       0.000 degrees") +
      Label_Line("Pile diameter", "      24.000 in") +
      Label_Line("Average effective unit weight", "    34.56000 pcf  ") +
      Label_Line("Undrained cohesion", "     720.000 psf ") +
      Label_Line("Epsilon_50", "       0.010") + Label_Line("J parameter", "       0.250") +
      Label_Line("pu_s", "     567.600 lb/in") + Label_Line("pu_d", "    1080.000 lb/in") +
      Label_Line("y_50", "     0.60000 in ") + Label_Line("p-multiplier", "       1.000") +
      Label_Line("y-multiplier", "       1.000") +
      Label_Line("Positive-y Sloping Ground Factor", "       1.000") +
      Label_Line("Negative-y Sloping Ground Factor", "       1.000") +
      Label_Line("Sloping Ground Factor", "       1.000") +
      Label_Line("pu_static", "     567.600 lb/in") +
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto rows = test::clay::Lines(report.substr(block.size()));
  // Rows are read up to index 16. At least 17 are required, while anything printed after the table
  // is left open.
  ASSERT_GE(rows.size(), 17u);
  // Row 2: y = y50 (2/15)^3; row 17: 8.5 y50 on the flat part.
  const double y2 = kY50 * std::pow(2.0 / 15.0, 3);
  EXPECT_NEAR(test::clay::Numbers(rows[1], 2)[1], 0.5 * kPu * std::cbrt(y2 / kY50), 0.5e-5);
  EXPECT_NEAR(test::clay::Numbers(rows[16], 2)[0], 8.5 * kY50, 0.5e-5);
  EXPECT_NEAR(test::clay::Numbers(rows[16], 2)[1], kPu, 0.5e-5);
  const auto plot = test::clay::Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1");
  EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for API soft clay");
}

TEST(SoftClayJ, PrintedCyclicGridAndTwoDirections) {
  auto mp = Clay_J();
  Model& m = *mp;
  m.b_Cyclic = true;
  m.NumCycles = 10.0;
  // On sloping ground the two directions get different loads, which makes printing two curves
  // meaningful.
  m.GroundSlopeAngle = m.EffectiveSlopeAngle = 0.2;
  test::CapturedSinks sinks(m);
  test::clay::Print_At(m, Compute_PY_Curve_Soft_Clay_J, kDepth, 2);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "Soft Clay Criteria with J for Cyclic Loading\n"));
  EXPECT_TRUE(test::Contains(report, Label_Line("Number of cycles of loading", "          10")));
  const auto plot = test::clay::Lines(sinks.plot());
  // Each curve takes a heading and 17 points, so the headings are at index 0 and 18.
  ASSERT_EQ(plot.size(), 36u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  (+) API soft clay p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[18].substr(119),
            "Line 7:  (-) API soft clay p-y curve depth (in), no. p-y points on curve no. 2");
  // The grid is denser on the rising part up to the peak at 3 y50, then has the middle (9) and end
  // (15) of the drop and one point on the residual.
  const double multiples[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  for (int i = 1; i <= 17; ++i) {
    // Only the deflection is read and compared, since the loads depend on the slope factors while
    // y50 stays 0.6 in.
    EXPECT_NEAR(test::clay::Numbers(plot[i], 1)[0], multiples[i - 1] * kY50, 1e-7) << "point " << i;
  }
}

}  // namespace
}  // namespace tarvo
