// Soft clay: curve points worked by hand from the formulas (b = 24 in,
// c = 5 psi, gamma' = 0.02 pci, e50 = 0.01, J = 0.5 at 10 ft: Np = 5.98,
// pu = 717.6 lb/in, y50 = 0.6 in), in analysis and print mode, the sloping-
// ground factors, the error blocks, and a US/SI twin of one problem.
#include "08_soil/compute_py_curve_soft_clay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "11_services/fortran_fields.h"
#include "criterion_test_model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Place_Node;
using test::Place_Output_Depth;
using test::Set_Layer_Values;

// A check uses this bound when the expected value repeats the formula term by term, so it leaves
// room for rounding and not for a changed coefficient.
constexpr double kRoundOff = 1e-9;       // relative, for values computed the same way by hand
constexpr double kUnitTwin = 1e-6;       // relative, US and SI runs of one problem
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Hand values at 10 ft (120 in).
constexpr double kDepth = 120.0;
constexpr double kPu = 717.6;
constexpr double kY50 = 0.6;
// 720 / 2.98 = 241.6 in, or 20.134 ft in the printed block. The tests rely on kDepth = 120 in
// lying above this depth and 300 in lying below it.
constexpr double kXr = 720.0 / 2.98;  // 6 c b / (c J + b gamma')
// The static curve at 3 y50, 0.5 cbrt(3) pu = 517.5 lb/in. The cyclic curve leaves the static one
// at this point.
const double kPcyc = 0.5 * std::cbrt(3.0) * kPu;

// Builds a fresh one-layer model, 24 in wide and 1200 in deep, that the caller owns. Top and
// bottom values are equal, so the properties are the same at whatever depth a test picks. Passing
// e50 = 0 asks for the default by strength class.
std::unique_ptr<Model> Soft_Clay(double c = 5.0, double e50 = 0.01) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kSoftClay, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, c, c);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.02, 0.02);
  Set_Layer_Values(m.Epsilon50, 1, e50, e50);
  return mp;
}

// EsNode of a single node at `depth` deflected by y.
double Modulus_At(Model& m, double y, double depth = kDepth) {
  // Entry 1 is overwritten on each call, and the node range is narrowed to it. Other settings on
  // the model, such as multipliers, slope, cyclic flag and warning counts, carry over, so a test
  // can call this repeatedly on one model.
  Place_Node(m, 1, depth, y);
  m.CurFirstNode = 1;
  m.CurLastNode = 1;
  // Print mode is switched off here because the result is read from EsNode. A test that has just
  // printed a curve can therefore reuse its model.
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Soft_Clay(m, 1);
  // The result is the secant modulus p / y and not p, which is why the expected values in the
  // tests are divided by the deflection.
  return m.EsNode[1];
}

// The tolerance scales with the expected value, so an expected 0 would demand exact equality.
// Tests that expect zero use EXPECT_EQ for that reason. A not-a-number result fails the check.
void Expect_Relative(double actual, double expected, double tolerance, const std::string& why) {
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << why;
}

// Walks the static curve through its branches: the limiting modulus near zero, the cube-root part,
// and the flat part at pu from 8 y50 on.
TEST(SoftClay, StaticCurveInAnalysisMode) {
  // The modulus used below 1e-5 y50, here about 429,451 psi. Just past that deflection p / y is
  // about 1.287 million psi, three times as much, so the last point in the table would expose a
  // shifted threshold.
  const double K_lim = 0.010772173450159421 * kPu / (3.0000000000000004e-05 * kY50);
  struct Point {
    double y;
    double p;
  };
  // At 8 y50 the cube root is 2, so 0.5 * 2 * pu gives exactly pu. The next point, 10 y50, would
  // exceed pu if the cap were missing.
  const Point points[] = {
      {kY50, 0.5 * kPu},                           // p(y50) = pu / 2
      {3 * kY50, 0.5 * kPu * std::cbrt(3.0)},      // the cube-root branch
      {8 * kY50, kPu},                             // reaches pu exactly
      {10 * kY50, kPu},                            // and stays there
      {1.001e-5 * kY50, 0.5 * kPu * std::cbrt(1.001e-5)},  // just past the jump at 1e-5 y50
  };
  for (const auto& pt : points) {
    // A new model for each point keeps the error-code check tied to that point alone.
    auto mp = Soft_Clay();
    Expect_Relative(Modulus_At(*mp, pt.y), pt.p / pt.y, kRoundOff, "y = " + std::to_string(pt.y));
    EXPECT_EQ(mp->i_Error_Code, 0);
  }
  auto mp = Soft_Clay();
  Expect_Relative(Modulus_At(*mp, 0.0), K_lim, kRoundOff, "first iteration: the limiting modulus");
  Expect_Relative(Modulus_At(*mp, -0.99e-5 * kY50), K_lim, kRoundOff, "below 1e-5 y50");
  // Load and deflection change sign together, so the modulus stays positive: 358.8 / 0.6 = 598 psi
  // for y = -0.6 as for y = 0.6. The line before does the same for the threshold, which must
  // compare the size of y and not its signed value.
  Expect_Relative(Modulus_At(*mp, -kY50), 0.5 * kPu / kY50, kRoundOff, "a negative deflection");
}

// Covers the cyclic curve on both sides of the transition depth. The depth decides whether the
// load falls after 3 y50 or stays level.
TEST(SoftClay, CyclicCurveAboveAndBelowTheTransitionDepth) {
  auto mp = Soft_Clay();
  Model& m = *mp;
  m.b_Cyclic = true;
  // The residual load shrinks in proportion to depth over transition depth: 517.5 * 120 / 241.6 =
  // 257.0 lb/in.
  const double p_res = kPcyc * kDepth / kXr;
  // Up to 3 y50 the static curve.
  Expect_Relative(Modulus_At(m, kY50), 0.5 * kPu / kY50, kRoundOff, "y50");
  // Three y50 is the join of the two branches, so the static formula and the start of the drop
  // must give the same load here.
  Expect_Relative(Modulus_At(m, 3 * kY50), kPcyc / (3 * kY50), kRoundOff, "continuous at 3 y50");
  // Above the transition depth a straight drop from p_cyc at 3 y50 to p_res at 15 y50.
  Expect_Relative(Modulus_At(m, 9 * kY50), 0.5 * (kPcyc + p_res) / (9 * kY50), kRoundOff, "9 y50");
  // 9 y50 is halfway between 3 and 15 y50, so the load before this was the mean of 517.5 and
  // 257.0, about 387.2 lb/in. At 20 y50 the drop has ended and the load holds at 257.0.
  Expect_Relative(Modulus_At(m, 20 * kY50), p_res / (20 * kY50), kRoundOff, "beyond 15 y50");
  // Below the transition depth (300 in > xr) the curve is flat at p_cyc; pu there
  // is 9 c b = 1080 (Np = 0.05 + 3 + 6.25 > 9).
  const double pcyc_deep = 0.7211247851537042 * 1080.0;
  // The factor is 0.5 cbrt(3), as in kPcyc, which gives 778.8 lb/in. A drop applied at this depth
  // by mistake would miss that value.
  Expect_Relative(Modulus_At(m, 20 * kY50, 300.0), pcyc_deep / (20 * kY50), kRoundOff, "deep");
  // At the ground surface p_res = 0: the curve falls to 0 at 15 y50.
  EXPECT_EQ(Modulus_At(m, 16 * kY50, 0.0), 0.0);
}

// The same curve with p- and y-multipliers, then with a soil displacement. Both change the
// deflection at which the curve is read, so the numbers are chosen to land on y50 each time.
TEST(SoftClay, MultipliersAndSoilMovement) {
  auto mp = Soft_Clay();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  // Two table rows with equal multipliers span the whole layer, so interpolation between them
  // gives 0.5 and 2.0 at the test depth.
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[1] = 0.0;
  m.XPYModifier[2] = 1200.0;
  for (int r = 1; r <= 2; ++r) {
    m.PMultiplier[r] = 0.5;
    m.YMultiplier[r] = 2.0;
  }
  // y = 1.2 is y_r = 0.6 on the unmultiplied curve: Es = pm p / (ym y_r).
  Expect_Relative(Modulus_At(m, 1.2), 0.5 * 358.8 / (2.0 * 0.6), kRoundOff, "pm and ym");
  // The limiting modulus is divided by ym > 1 and not multiplied by pm.
  const double K_lim = 0.010772173450159421 * kPu / (3.0000000000000004e-05 * kY50);
  // Half of K_lim, about 214,725 psi. Had pm = 0.5 been applied as well, the result would be a
  // quarter.
  Expect_Relative(Modulus_At(m, 0.0), K_lim / 2.0, kRoundOff, "small deflection with ym = 2");

  auto sp = Soft_Clay();
  Model& s = *sp;
  // The curve is entered with the pile deflection less the soil displacement. The reaction Es (y -
  // s) is split into Es y, carried by the modulus, and Es s, carried by the node load.
  s.b_SoilMoveOne = true;
  s.SoilMoveNode[1] = 0.2;
  // A leftover value that must be overwritten. If the routine added to the old load, the check
  // below would be off by 12345.
  s.PLoadNode[1] = 12345.0;
  const double es = Modulus_At(s, 0.8);  // relative deflection 0.6
  Expect_Relative(es, 358.8 / 0.6, kRoundOff, "relative deflection");
  // 0.2 * 598 = 119.6 lb/in. The load has to use the same modulus that was stored for the node, or
  // the two parts would no longer add up to the curve.
  Expect_Relative(s.PLoadNode[1], 0.2 * es, kRoundOff, "soil-movement load, no distributed load");
  // A node moving with the soil gets the limiting modulus and the load s * K_lim.
  const double es0 = Modulus_At(s, 0.2);
  // Pile and soil both move 0.2 in, so the relative deflection is 0 although y is not. The
  // limiting modulus must be chosen from the relative value.
  Expect_Relative(es0, K_lim, kRoundOff, "no relative deflection");
  Expect_Relative(s.PLoadNode[1], 0.2 * K_lim, kRoundOff, "load with the limiting modulus");
}

TEST(SoftClay, SlopingGroundFactorsByDirection) {
  const double t = 0.2;
  struct Case {
    double theta;
    double y;
    double F;
    const char* why;
  };
  // What counts is the sign of the slope together with the sign of y: equal signs reduce the
  // resistance, opposite signs raise it. For 0.2 rad the factors are 0.8315 and 1.2542.
  const Case cases[] = {
      {t, kY50, 1.0 / (1.0 + std::tan(t)), "down the slope: reduced"},
      {t, -kY50, 1.0 / (1.0 - std::tan(t)), "up the slope: increased"},
      {-t, kY50, 1.0 / (1.0 - std::tan(t)), "negative slope, positive deflection"},
      {-t, -kY50, 1.0 / (1.0 + std::tan(t)), "negative slope, negative deflection"},
  };
  for (const auto& c : cases) {
    auto mp = Soft_Clay();
    Model& m = *mp;
    m.GroundSlopeAngle = c.theta;
    m.EffectiveSlopeAngle = c.theta;
    // The slope factor acts on Np before the cap at 9. Here 5.98 becomes 4.97 or 7.50, so pu is
    // about 596.7 or 900.1 lb/in and the cap does not come into play.
    const double pu = std::min(5.98 * c.F, 9.0) * 5.0 * 24.0;
    Expect_Relative(Modulus_At(m, c.y), 0.5 * pu / kY50, 1e-11, c.why);
  }
  // Zero deflection on sloping ground: F = 1.
  auto mp = Soft_Clay();
  // With no deflection there is no direction to choose a factor by, so the limiting modulus must
  // rest on the flat-ground pu.
  mp->EffectiveSlopeAngle = t;
  const double K_lim = 0.010772173450159421 * kPu / (3.0000000000000004e-05 * kY50);
  Expect_Relative(Modulus_At(*mp, 0.0), K_lim, kRoundOff, "first iteration on a slope");
}

// Includes strengths exactly on the class bounds 500, 1000 and 4000 psf, plus 3999 psf just under
// one, so a changed comparison operator would show.
TEST(SoftClay, DefaultE50ByStrengthClass) {
  // c in psf -> e50; a strength on a class bound belongs to the higher class.
  const double cases[][2] = {{400, 0.02},  {500, 0.01},  {800, 0.01}, {1000, 0.005},
                             {2000, 0.005}, {3999, 0.005}, {4000, 0.004}};
  for (const auto& c : cases) {
    // Dividing by 144 turns psf into the psi the model holds; the zero asks for the default e50.
    auto mp = Soft_Clay(c[0] / 144.0, 0.0);
    const double b = 24.0;
    const double Np = 0.02 * kDepth / (c[0] / 144.0) + 3.0 + 0.5 * kDepth / b;
    const double pu = std::min(Np, 9.0) * (c[0] / 144.0) * b;
    const double y50 = 2.5 * c[1] * b;
    // The node is put at the y50 of the expected e50, where p is half of pu. For 400 psf, Np =
    // 6.364, pu = 424.3 lb/in and y50 = 1.2 in, so Es is about 176.8 psi. Another class would move
    // y50 and miss this.
    Expect_Relative(Modulus_At(*mp, y50), 0.5 * pu / y50, kRoundOff, std::to_string(c[0]) + " psf");
  }
}

TEST(SoftClay, StrengthWarningsAwayFromLayerBoundaries) {
  auto mp = Soft_Clay(10.0);  // 1440 psf > 1250 psf
  Model& m = *mp;
  Modulus_At(m, kY50);
  // The node sits at 120 in, well inside the layer, so the high strength is counted.
  EXPECT_EQ(m.Warning_Count[3041], 1);
  // A second layer below: a node on the boundary counts no warning.
  test::Add_Layer(m, test::kSoftClay, 1200.0, 2400.0);
  // The second layer has the same strength as the first, so only the position of the node on the
  // boundary can explain a missing warning.
  Set_Layer_Values(m.UndrainedCohesion, 2, 10.0, 10.0);
  Set_Layer_Values(m.EffUnitWeight, 2, 0.02, 0.02);
  Set_Layer_Values(m.Epsilon50, 2, 0.01, 0.01);
  // The pile and its section are lengthened along with the soil, so that the boundary at 1200 in
  // lies within the pile and not at its tip.
  m.PileLength = 2400.0;
  m.XSectionPoint[2] = 2400.0;
  Modulus_At(m, kY50, 1200.0);
  // The count carries over from the first call, so a value of 1 means that the second call added
  // nothing.
  EXPECT_EQ(m.Warning_Count[3041], 1);
}

TEST(SoftClay, ZeroStrengthBelowTheFirstEntryIsInputError12) {
  // The entry at depth 0 comes first in the range and passes; the one at 12 in is the second and
  // raises the error. Swapping the depths or narrowing the range would test something else.
  auto mp = Soft_Clay(0.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Node(m, 1, 0.0, 0.1);
  Place_Node(m, 2, 12.0, 0.1);
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  Compute_PY_Curve_Soft_Clay(m, 1);
  EXPECT_EQ(m.EsNode[1], 0.0) << "the first entry is exempt: pu = 9 c b = 0";
  // Error codes for input data are 100 plus the number in the block, so No. 12 is 112. Runtime
  // errors use 200 plus the number, as in 233 for No. 33.
  EXPECT_EQ(m.i_Error_Code, 112);
  EXPECT_TRUE(test::Contains(sinks.messages(), "p-y curve using the Matlock soft clay criteria.\n"));
  EXPECT_TRUE(test::Contains(sinks.report(),
                             "**** Input Data Error No. 12 ****\n\n"
                             "An error was detected that is related to an incompatibility between the input \n"
                             "data defining soil layering and soil shear strength values when computing a \n"
                             "p-y curve using the soft clay criteria.\n\n"
                             "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n"));
  EXPECT_TRUE(test::Contains(sinks.report(), "INP00012"));
}

// A curve printed at the ground surface of a layer without cohesion at its top:
// no resistance, so pu_s = 0 and every printed p is 0.
TEST(SoftClay, NoCohesionAtTheGroundSurfacePrintsTheCurveOfZeroResistance) {
  for (bool cyclic : {false, true}) {
    auto mp = Soft_Clay();
    Model& m = *mp;
    // Cohesion rises from 0 at the top to 5 psi at the bottom, so it is zero exactly at the
    // printed depth but the layer as a whole has strength.
    Set_Layer_Values(m.UndrainedCohesion, 1, 0.0, 5.0);
    m.b_Cyclic = cyclic;
    test::CapturedSinks sinks(m);
    Place_Output_Depth(m, 1, 0.0);
    // In print mode the range runs over output depths instead of pile nodes.
    m.CurFirstNode = m.CurLastNode = 1;
    m.i_PrintPYCurves = 1;
    m.i_PYCurveDirections = 1;
    Compute_PY_Curve_Soft_Clay(m, 1);
    ASSERT_EQ(m.i_Error_Code, 0);
    const std::string report = sinks.report();
    EXPECT_FALSE(test::Contains(report, "Not-a-Number")) << report;
    EXPECT_TRUE(test::Contains(
        report, "Static pu_s for flat ground                            =        0.000 lb/in\n"))
        << report;
    // The same model is then run in analysis mode at the surface, where the modulus must also come
    // out as exactly 0.
    EXPECT_EQ(Modulus_At(m, 0.5, 0.0), 0.0) << "cyclic " << cyclic;
  }
}

TEST(SoftClay, NotANumberModuliEndTheRun) {
  {
    // e50 is given explicitly so that the run gets past the choice of a default and fails later,
    // at the limiting modulus.
    auto mp = Soft_Clay(kNaN, 0.01);  // pu and K_lim are not numbers
    test::CapturedSinks sinks(*mp);
    Modulus_At(*mp, 0.0);
    EXPECT_EQ(mp->i_Error_Code, 233);
    EXPECT_TRUE(test::Contains(
        sinks.report(),
        "**** Runtime Error No. 33 ****\n\n"
        "The default value of soil modulus computed in soft clay is not-a-number for node number 1\n\n"
        "This problem is usually due to a required soil property or a y-multiplier equal to zero.\n"));
  }
  {
    auto mp = Soft_Clay();
    Model& m = *mp;
    m.b_UsePYModifiers = true;
    m.Num_PY_Modifiers = 2;
    m.XPYModifier[2] = 1200.0;
    m.PMultiplier[1] = m.PMultiplier[2] = 1.0;  // y-multiplier 0: y_r is not a number
    test::CapturedSinks sinks(m);
    // The deflection has to be 0 here: 0 / 0 is not a number, whereas a nonzero deflection divided
    // by 0 would be infinite.
    Modulus_At(m, 0.0);
    EXPECT_EQ(m.i_Error_Code, 234);
    EXPECT_TRUE(test::Contains(sinks.report(), "**** Runtime Error No. 34 ****"));
  }
}

TEST(SoftClay, StrengthNotANumberWithDefaultE50HasAnErrorBlock) {
  // Comparisons with a not-a-number value are false, so this strength fits none of the classes
  // that pick e50. That ends in its own error block, No. 37, instead of No. 33.
  auto mp = Soft_Clay(kNaN, 0.0);
  test::CapturedSinks sinks(*mp);
  Modulus_At(*mp, 0.0);
  EXPECT_EQ(mp->i_Error_Code, 237);
  for (const std::string& text : {sinks.report(), sinks.messages()}) {
    EXPECT_TRUE(test::Contains(text, "**** Runtime Error No. 37 ****\n\nProblem:  "));
    EXPECT_TRUE(test::Contains(text, "Solution: "));
  }
}

// One physical problem in both unit systems: b = 24 in, c = 5 psi,
// gamma' = 0.02 pci, default e50, depth 10 ft.
TEST(SoftClay, SameCurveInUsAndSiUnits) {
  constexpr double kMeter = 0.0254;             // per inch
  constexpr double kKPa = 6.894757293168;       // per psi
  // Pounds-force to newtons, cubic inches to cubic metres, newtons to kilonewtons: one pci is
  // about 271.45 kN/m3.
  const double kKNm3 = 4.4482216152605 / std::pow(kMeter, 3) / 1000.0;  // per pci
  auto us = Soft_Clay(5.0, 0.0);
  auto si = test::One_Layer_Model(i_Units_SI, test::kSoftClay, 24.0 * kMeter, 1200.0 * kMeter);
  Set_Layer_Values(si->UndrainedCohesion, 1, 5.0 * kKPa, 5.0 * kKPa);
  Set_Layer_Values(si->EffUnitWeight, 1, 0.02 * kKNm3, 0.02 * kKNm3);
  for (bool cyclic : {false, true}) {
    us->b_Cyclic = si->b_Cyclic = cyclic;
    // With y50 = 0.6 in, the first two values use the limiting modulus, 0.01 and 0.6 the cube
    // root, and 2.0 and 5.0 fall on the cyclic drop. 5.0 is past 8 y50 = 4.8 and 10.0 past 15 y50
    // = 9, so the flat ends are covered too.
    for (double y : {0.0, 1e-7, 0.01, 0.6, 2.0, 5.0, 10.0, -3.0}) {
      const double es_us = Modulus_At(*us, y);
      const double es_si = Modulus_At(*si, y * kMeter, kDepth * kMeter);
      // Modulus has the unit of stress, so the SI result is the US one times the kPa per psi
      // factor, with no extra length conversion.
      Expect_Relative(es_si, es_us * kKPa, kUnitTwin, "y = " + std::to_string(y));
    }
  }
}

// The numbers of a printed row or plot record, in order.
std::vector<double> Numbers(const std::string& line, std::size_t count) {
  std::istringstream in(line);
  std::vector<double> v(count);
  // Reading stops after count numbers, so a trailing label is ignored. If the line holds fewer,
  // the rest stay 0 and no error is raised.
  for (auto& x : v) in >> x;
  return v;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A newline at the end of the text adds no empty last line, so the size is the number of records
  // written.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SoftClay, PrintedCurveAtOneDepth) {
  auto mp = Soft_Clay();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = 1;
  m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Soft_Clay(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string report = sinks.report();
  const std::string block =
      "\n\np-y Curve Computed Using the Soft Clay Criteria for Static Loading\n\n"
      "Soil Layer Number                                      =            1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =       10.000 ft\n"
      "Depth of p-y curve below ground surface                =       10.000 ft\n"
      "Equiv. depth of p-y curve below ground surface         =       10.000 ft\n"
      "Ground slope angle                                     =        0.000 degrees\n"
      "Pile batter angle                                      =        0.000 degrees\n"
      "Effective slope angle                                  =        0.000 degrees\n"
      "Pile diameter                                          =       24.000 in\n"
      "Average effective unit weight                          =      0.02000 pci  \n"
      "Average effective unit weight                          =       34.560 pcf  \n"
      "Undrained cohesion                                     =        5.000 psi \n"
      "Undrained cohesion                                     =      720.000 psf \n"
      "Epsilon_50                                             =       0.0100\n"
      "J (default value)                                      =       0.5000\n"
      "Transition depth Xr                                    =       20.134 ft\n"
      "Static pu_s for flat ground                            =      717.600 lb/in\n"
      "Static pu_d for flat ground                            =     1080.000 lb/in\n"
      "y_50                                                   =      0.60000 in \n"
      "p-multiplier                                           =        1.000\n"
      "y-multiplier                                           =        1.000\n"
      "Positive-y Sloping Ground Factor                       =        1.000\n"
      "Negative-y Sloping Ground Factor                       =        1.000\n"
      "Sloping Ground Factor                                  =        1.000\n"
      "Positive-y, static pu                                  =      717.600 lb/in\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  // This must stop the test on a mismatch: the next step cuts the report at block.size(), and
  // substr throws when the report is shorter than that.
  ASSERT_EQ(report.substr(0, block.size()), block);

  // The 17 rows and the 17 "Line 8" records: y_i = y50 (2 (i-1)/15)^3 up to
  // i = 15, then 8 and 8.5 y50; p by the static curve.
  std::vector<double> y(18), p(18);
  // Spacing grows with the cube of i, which makes p rise in equal steps under the cube root. Row 2
  // has y / y50 = 0.00237 and p = 47.84 lb/in; row 15 reaches 6.504 y50.
  for (int i = 1; i <= 15; ++i) y[i] = kY50 * std::pow(2.0 * (i - 1) / 15.0, 3);
  y[16] = 8 * kY50;
  y[17] = 8.5 * kY50;
  for (int i = 1; i <= 17; ++i) {
    // Print mode gives p = 0 below 1e-5 y50, which here applies to the first row, y = 0.
    p[i] = y[i] < 1e-5 * kY50 ? 0.0 : std::min(kPu, 0.5 * kPu * std::cbrt(y[i] / kY50));
  }
  const auto rows = Lines(report.substr(block.size()));
  ASSERT_GE(rows.size(), 17u);
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0], "  1.2000000E+02   17" + std::string(119 - 20, ' ') +
                         "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
  for (int i = 1; i <= 17; ++i) {
    const auto row = Numbers(rows[i - 1], 2);
    // Half a unit in the fifth decimal place, the most that rounding to five decimals can change.
    EXPECT_NEAR(row[0], y[i], 0.5e-5) << "row " << i;
    EXPECT_NEAR(row[1], p[i], 0.5e-5) << "row " << i;
    EXPECT_EQ(rows[i - 1].size(), 32u);
    const std::string& record = plot[i];
    const auto values = Numbers(record, 2);
    // Plot records carry more digits than the table, so the bound is relative. The added 1e-300
    // keeps it above zero for the first record, where y and p are 0.
    EXPECT_NEAR(values[0], y[i], 1e-7 * y[i] + 1e-300) << "record " << i;
    EXPECT_NEAR(values[1], p[i], 1e-7 * p[i] + 1e-300) << "record " << i;
    EXPECT_EQ(record.substr(119), "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for soft clay");
  }
}

TEST(SoftClay, PrintedCurvesOnSlopingGroundHaveTwoDirections) {
  auto mp = Soft_Clay();
  Model& m = *mp;
  // Setting a number of cycles is enough to get the cyclic heading here; the test does not set
  // b_Cyclic.
  m.NumCycles = 5.0;
  m.GroundSlopeAngle = 0.2;
  m.EffectiveSlopeAngle = 0.2;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, 60.0);
  Place_Output_Depth(m, 2, kDepth);
  // Only the second output depth is run, yet its curves are numbered 3 and 4. The number depends
  // on the position of the depth in the list, two per depth, and not on how many curves this call
  // prints.
  m.CurFirstNode = 2;
  m.CurLastNode = 2;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 2;
  Compute_PY_Curve_Soft_Clay(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  // The direction counter is left on the model at the last direction printed.
  EXPECT_EQ(m.i_PYDirection, 2);
  const std::string report = sinks.report();
  const double A = 1.0 / (1.0 + std::tan(0.2));
  const double B = 1.0 / (1.0 - std::tan(0.2));
  EXPECT_TRUE(test::Contains(report, "for Cyclic Loading\n"));
  EXPECT_TRUE(test::Contains(report, "Direction of movement                                  =     Positive\n"));
  EXPECT_TRUE(test::Contains(report, "Direction of movement                                  =     Negative\n"));
  EXPECT_TRUE(test::Contains(report, "Number of cycles of loading                            =           5. cycles\n"));
  const std::string factor = "Sloping Ground Factor                                  =        ";
  EXPECT_TRUE(test::Contains(report, factor + Format_F(A, 5, 3) + "\n"));
  EXPECT_TRUE(test::Contains(report, factor + Format_F(B, 5, 3) + "\n"));
  EXPECT_TRUE(test::Contains(report, "Positive-y, static pu                                  =      " +
                                         Format_F(5.98 * A * 120.0, 7, 3) + " lb/in\n"));
  EXPECT_TRUE(test::Contains(report, "Positive-y, static pu                                  =      " +
                                         Format_F(5.98 * B * 120.0, 7, 3) + " lb/in\n"));
  const auto plot = Lines(sinks.plot());
  // Two curves of one heading record and 17 points each, so the second curve starts at record 18.
  ASSERT_EQ(plot.size(), 36u);
  EXPECT_EQ(plot[0].substr(0, 25), "  1.2000000E+02   17    1");
  EXPECT_EQ(plot[0].substr(119), "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 3");
  EXPECT_EQ(plot[18].substr(0, 25), "  1.2000000E+02   17    2");
  EXPECT_EQ(plot[18].substr(119), "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 4");
}

TEST(SoftClay, PrintedGridStretchesToTheLargestDeflection) {
  auto mp = Soft_Clay();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_ExtendPYCurves = 1;
  // 10.2 / 5.1 = 2, and the whole grid is scaled by that factor, not just its last point: 8 y50 =
  // 4.8 in becomes 9.6 in.
  m.YPYOutDepth[1] = 10.2;  // twice the last grid value 8.5 y50
  Compute_PY_Curve_Soft_Clay(m, 1);
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_NEAR(Numbers(plot[17], 2)[0], 10.2, 1e-6);
  EXPECT_NEAR(Numbers(plot[16], 2)[0], 2 * 8 * kY50, 1e-6);
  m.YPYOutDepth[1] = 1.0;  // below the last grid value: unstretched
  Compute_PY_Curve_Soft_Clay(m, 1);
  const auto again = Lines(sinks.plot());
  // Taking the last record works whether or not the capture still holds the first run's curve.
  EXPECT_NEAR(Numbers(again.back(), 2)[0], 8.5 * kY50, 1e-6);
}

TEST(SoftClay, EmptyRangeChangesNothing) {
  auto mp = Soft_Clay();
  Model& m = *mp;
  // A marker value. The range 2 to 1 is empty, so the routine must leave it as it is even though
  // node 1 is fully set up.
  m.EsNode[1] = 42.0;
  Place_Node(m, 1, kDepth, 0.6);
  m.CurFirstNode = 2;
  m.CurLastNode = 1;
  Compute_PY_Curve_Soft_Clay(m, 1);
  EXPECT_EQ(m.EsNode[1], 42.0);
  EXPECT_EQ(m.i_Error_Code, 0);
}

}  // namespace
}  // namespace tarvo
