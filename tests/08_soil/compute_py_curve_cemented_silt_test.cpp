// Cemented c-phi soil: b = 24 in, c = 10 psi, phi = 33 degrees, gamma' =
// 0.06 pci, static loading, 5 ft deep (x/b = 2.5: A = 1.23, B = 0.86). The
// cohesive part is c b (3 + gamma' x / c + J x / b) = 240 (3 + 0.36 + 1.25) =
// 1106.4 lb/in; the wedge resistance Pu,phi = 805.7346407709813 lb/in was
// evaluated by hand from its formula (a separate script). The default k for
// these values is 500 + 90 = 590 pci.
#include "08_soil/compute_py_curve_cemented_silt.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The hand curve below goes through powers and logarithm-like exponents, so exact equality with
// the code is out of reach; agreement to nine digits is what the tests ask.
constexpr double kRoundOff = 1e-9;  // relative, for values computed the same way by hand
// In inches. The A of 1.23 and the initial slope k x 60 used by the hand curve hold at this depth
// alone, so changing it means reworking kPs, kPuc and that factor.
constexpr double kDepth = 60.0;
// Pu,phi on level ground for static loading. It enters the curve twice: times A = 1.23 as the
// final resistance Pu = 991.054 lb/in, and times 1.5 in the peak Pm.
constexpr double kPs = 805.7346407709813;
// Pu,c on level ground. It raises the peak but not the final resistance: Pm = 1.5 x 805.735 +
// 1106.4 = 2315.002 lb/in, so cohesion is lost between the peak and the plateau.
constexpr double kPuc = 1106.4;

// Leaving out both k values gives zeros, which ask for the default modulus. Properties are equal
// at top and bottom, so a test that needs them to vary with depth overrides one end.
std::unique_ptr<Model> Cemented_Silt(double k_top = 0.0, double k_bottom = 0.0) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kCemSilt, 24.0, 1200.0);
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, 10.0, 10.0);
  Set_Layer_Values(m.FrictionAngle, 1, 33.0, 33.0);
  Set_Layer_Values(m.EffUnitWeight, 1, 0.06, 0.06);
  m.SubgradeKTop[1] = k_top;
  m.SubgradeKBottom[1] = k_bottom;
  return mp;
}

// Runs the criterion in analysis mode for a single node and returns its secant modulus. First and
// last node are both 1, which keeps the run to the node just placed, and printing is switched off
// in case the model was used for a table before. The error code is left for the caller to check.
double Modulus_At(Model& m, double y, double depth = kDepth) {
  Place_Node(m, 1, depth, y);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Cemented_Silt(m, 1);
  return m.EsNode[1];
}

// The curve through the characteristic points for an initial slope kx.
struct Hand_Curve {
  // yu = 3b/80 = 0.9 in and ymc = b/60 = 0.4 in for the 24 in pile. The remaining members are
  // filled in the constructor, in the order in which they depend on each other.
  double kx, Pu, Pm, yu = 0.9, ymc = 0.4, slope, q, n, S, yk, ymu, yur;
  int type;
  // Builds the curve from an initial line of slope kx, a peak at (ymc, Pm) and a plateau from (yu,
  // Pu). The slope between them is (991.054 - 2315.002) / 0.5 = -2647.9, so the curve falls after
  // the peak, and q = 3374.2 is where that line would meet the p axis.
  explicit Hand_Curve(double k) : kx(k * kDepth), Pu(1.23 * kPs), Pm(1.5 * kPs + kPuc) {
    slope = (Pu - Pm) / (yu - ymc);
    q = Pm - slope * ymc;
    // The exponent makes the parabola's slope at ymc, Pm / (n ymc), equal in size to the falling
    // line's slope: 2315.002 / (2647.9 x 0.4) = 2.1857. S then puts the parabola through the peak.
    n = Pm / (std::fabs(slope) * ymc);
    S = Pm / std::pow(ymc, 1.0 / n);
    // The deflection where the initial line meets the parabola, from kx y = S y^(1/n). For k =
    // 590, kx = 35400 and yk = 0.0142 in. The exponent n / (n - 1) needs n different from 1.
    yk = std::pow(S / kx, n / (n - 1.0));
    // Where the initial line meets the falling line: kx y = q + slope y. The next value, yur, is
    // where it meets the plateau. Together they tell which part of the curve the initial line
    // reaches first.
    ymu = q / (kx - slope);
    yur = Pu / kx;
    // k = 590 gives ymu = 0.089 and yur = 0.028 in, both short of the peak, hence type 1 with the
    // parabola. k = 50 gives ymu = 0.597, between 0.4 and 0.9, hence type 2, which skips the
    // parabola. k = 5 gives yur = 3.30, beyond yu, hence type 3 with just the line and the
    // plateau.
    type = ymc <= ymu && ymu < yu ? (yur >= yu ? 3 : 2) : yur >= yu ? 3 : 1;
  }
  // Takes a deflection of zero or more. The pieces meet at their ends, so which side of a boundary
  // includes the equal sign does not change p.
  double P(double y) const {
    if (type == 1) {
      if (y < yk) return kx * y;
      if (y <= ymc) return S * std::pow(y, 1.0 / n);
      return y <= yu ? slope * (y - ymc) + Pm : Pu;
    }
    // Type 2 follows the initial line past ymc and joins the falling line at ymu, so the peak Pm
    // is not reached: for k = 50 the largest p is 3000 x 0.597 = 1792 lb/in.
    if (type == 2) return y < ymu ? kx * y : y >= yu ? Pu : q + slope * y;
    return y < yur ? kx * y : Pu;
  }
};

TEST(CementedSilt, ThreeCurveShapes) {
  struct Case {
    double k;
    int type;
  };
  // The three moduli are chosen to land in the three shapes, and the assertion on the hand type
  // guards that choice before the code is compared.
  for (const Case c : {Case{590.0, 1}, Case{50.0, 2}, Case{5.0, 3}}) {
    const Hand_Curve hand(c.k);
    ASSERT_EQ(hand.type, c.type);
    // The deflections reach the pieces of each shape. For type 1, 0.005 in is on the initial line,
    // 0.02 to 0.3 on the parabola, 0.5 and 0.8 on the falling line and the rest on the plateau.
    // Type 3 needs the 10 in, as its line runs to 3.30 in.
    for (double y : {0.005, 0.02, 0.1, 0.3, 0.5, 0.8, 1.2, 10.0}) {
      auto mp = Cemented_Silt(c.k, c.k);
      const double es = Modulus_At(*mp, y);
      EXPECT_NEAR(es, hand.P(y) / y, kRoundOff * hand.P(y) / y) << "k " << c.k << ", y " << y;
      EXPECT_EQ(mp->i_Error_Code, 0);
    }
  }
}

// At no deflection the modulus is the initial slope kx, which makes the default k directly
// visible: 590 x 60 = 35400 for static loading.
TEST(CementedSilt, DefaultSubgradeModulusAndFirstIteration) {
  auto mp = Cemented_Silt();
  EXPECT_NEAR(Modulus_At(*mp, 0.0), 590.0 * kDepth, kRoundOff * 590.0 * kDepth);
  // The cyclic table: 200 + 90.
  mp->b_Cyclic = true;
  // The model is used again without resetting it. The cyclic value 290 x 60 = 17400 can come out
  // just because the static default was not stored in the layer, which the check of the top k
  // confirms.
  EXPECT_NEAR(Modulus_At(*mp, 0.0), 290.0 * kDepth, kRoundOff * 290.0 * kDepth);
  EXPECT_EQ(mp->SubgradeKTop[1], 0.0);
}

// Unlike two zeros, a zero bottom k beside a given top k does not ask for the default. The top
// value is copied down and written back to the model, so k is constant over the layer.
TEST(CementedSilt, ZeroBottomModulusBecomesTheTopOne) {
  auto mp = Cemented_Silt(590.0, 0.0);
  Modulus_At(*mp, 0.0);
  EXPECT_EQ(mp->SubgradeKBottom[1], 590.0);
}

// Relative deflection is 0.6 - 0.1 = 0.5 in. With k = 5 this lies on the initial line, so the
// modulus is 300 and the load that stands for the soil's movement is 0.1 x 300 = 30 lb/in.
TEST(CementedSilt, SoilMovementLoadTerm) {
  auto mp = Cemented_Silt(5.0, 5.0);
  Model& m = *mp;
  m.b_SoilMoveOne = true;
  m.SoilMoveNode[1] = 0.1;
  const Hand_Curve hand(5.0);
  const double es = Modulus_At(m, 0.6);  // relative 0.5
  EXPECT_NEAR(es, hand.P(0.5) / 0.5, kRoundOff * es);
  EXPECT_NEAR(m.PLoadNode[1], 0.1 * es, kRoundOff * es);
}

// A final line break does not yield an extra entry, but an empty line does. The row counts below
// therefore also detect a stray blank line after a table.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads the first two fields of a record and ignores the label that follows. A field that cannot
// be read leaves a zero, so the vector has two entries in either case.
std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v(2);
  in >> v[0] >> v[1];
  return v;
}

// Print mode takes its depth from the output depths instead of a pile node, and generates its own
// deflections. The default k of 590 pci makes this the type 1 shape, the one with the most
// parameters to print.
TEST(CementedSilt, PrintedTypeOneCurve) {
  auto mp = Cemented_Silt();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Cemented_Silt(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using the Static Criteria for Cemented Silt\n\n"
      "Soil Layer Number                                      =            1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =        5.000 ft\n"
      "Depth of p-y curve below ground surface                =        5.000 ft\n"
      "Equiv. depth of top of Layer 1 below pile head         =        0.000 ft\n"
      "Equiv. depth of top of Layer 1 below ground surface    =        0.000 ft\n"
      "Equiv. depth of p-y curve below ground surface         =        5.000 ft\n"
      "Pile diameter                                          =       24.000 in\n"
      "Avg. eff. unit weight to depth                         =      0.06000 pci  \n"
      "Average Effective Unit Weight                          =      103.680 pcf  \n"
      "Undrained cohesion                                     =       10.000 psi \n"
      "Undrained cohesion                                     =     1440.000 psf \n"
      "Angle of friction, phi                                 =       33.000 deg.\n"
      "k (interp. from input)                                 =      590.000 pci  \n"
      "Ground slope angle                                     =        0.000 degrees\n"
      "Pile batter angle                                      =        0.000 degrees\n"
      "Effective slope angle                                  =        0.000 degrees\n"
      "x/B ratio                                              =        2.500\n"
      "A parameter = fn(x/B)                                  =      1.23000\n"
      "B parameter = fn(x/B)                                  =      0.86000\n"
      "ym = b/60                                              =      0.40000 in \n"
      "yu = 3b/80                                             =      0.90000 in \n"
      "Pu,phi                                                 =      805.735 lb/in\n"
      "Pu,c                                                   =     1106.400 lb/in\n"
      "Pm = 1.5 Pu,phi + 1.0 Pu,c                             =     2315.002 lb/in\n"
      "Pu = A Pu,phi                                          =      991.054 lb/in\n"
      "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.\n"
      "Slope m from point m to point u                        =  -2647.89671\n"
      "Parabola exponent n                                    =      2.18570\n"
      "S                                                      =   3520.60014\n"
      "yk                                                     =      0.01420 in \n"
      "Pk                                                     =      502.597 lb/in\n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  // The header block is compared in full above, so what remains of the report must be the 17 rows
  // and nothing else.
  EXPECT_EQ(Lines(report.substr(block.size())).size(), 17u) << "no empty line after the rows";
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
  const Hand_Curve hand(590.0);
  for (int i = 1; i <= 17; ++i) {
    // The points follow the shape rather than an even grid: the origin, then yk and 12 steps of
    // (ymc - yk) / 13 = 0.0297 in along the parabola, the peak at 0.4, the end of the falling line
    // at 0.9 and one point at 0.945 to show the plateau.
    const double y = i == 1    ? 0.0
                     : i <= 14 ? hand.yk + (i - 2) * (hand.ymc - hand.yk) / 13.0
                     : i == 15 ? hand.ymc
                     : i == 16 ? hand.yu
                               : 1.05 * hand.yu;
    const auto values = Numbers(plot[i]);
    EXPECT_NEAR(values[0], y, 1e-7 * y) << "record " << i;
    EXPECT_NEAR(values[1], hand.P(y), 1e-7 * hand.P(y)) << "record " << i;
    EXPECT_EQ(plot[i].substr(119), "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for cemented c-phi");
  }
}

// On a slope the resistance depends on the direction of movement, so both curves are printed. At
// 0.1 rad the cohesive part is 1106.4 / 1.1003 = 1005.5 lb/in down the slope and 1106.4 / 0.8997 =
// 1229.8 lb/in up it.
TEST(CementedSilt, SlopingGroundPrintsBothDirections) {
  auto mp = Cemented_Silt();
  Model& m = *mp;
  const double t = 0.1;
  m.GroundSlopeAngle = m.EffectiveSlopeAngle = t;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 2;
  Compute_PY_Curve_Cemented_Silt(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string report = sinks.report();
  const std::string puc = "Pu,c                                                   = ";
  // Down the slope 1 / (1 + tan t), up the slope 1 / (1 - tan t).
  EXPECT_TRUE(test::Contains(report, puc + Format_F(kPuc / (1.0 + std::tan(t)), 12, 3) + " lb/in\n"));
  EXPECT_TRUE(test::Contains(report, puc + Format_F(kPuc / (1.0 - std::tan(t)), 12, 3) + " lb/in\n"));
  // The wedge with the divisor E = 1 + tan(beta) tan(t) down the slope and
  // 1 - tan(beta) tan(t) up it (hand values, as Pu,phi on level ground).
  EXPECT_TRUE(test::Contains(report, "Pu,phi                                                 =      636.709 lb/in\n"));
  EXPECT_TRUE(test::Contains(report, "Pu,phi                                                 =     1058.702 lb/in\n"));
  EXPECT_TRUE(test::Contains(report, "Direction of movement                                  =     Positive\n"));
  EXPECT_TRUE(test::Contains(report, "Direction of movement                                  =     Negative\n"));
  const auto plot = Lines(sinks.plot());
  // Two curves of one header and 17 points each make 36 records. The second header is therefore at
  // index 18, and it carries the next curve number.
  ASSERT_EQ(plot.size(), 36u);
  EXPECT_EQ(plot[0].substr(119), "Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[18].substr(119), "Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2");
}

// Up a slope steep enough that 1 - tan(beta) tan(t) <= 0 the wedge grows
// without bound and the flow around the pile governs: Pu,phi is
// x gamma' b (K0 tan(phi) tan^4(beta) + Ka0 (tan^8(beta) - 1)) = 8998.400 lb/in
// for phi = 40 degrees.
TEST(CementedSilt, SteepSlopeUpwardsTakesTheFlowResistance) {
  auto mp = Cemented_Silt();
  Model& m = *mp;
  Set_Layer_Values(m.FrictionAngle, 1, 40.0, 40.0);
  m.GroundSlopeAngle = m.EffectiveSlopeAngle = 3.141592653589793 / 6.0;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 2;
  Compute_PY_Curve_Cemented_Silt(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string report = sinks.report();
  // The positive direction prints a Pu,phi too. Searching from the negative heading onwards ties
  // the expected value to the upslope curve.
  const std::size_t negative = report.find("=     Negative");
  ASSERT_NE(negative, std::string::npos);
  EXPECT_TRUE(test::Contains(report.substr(negative),
                             "Pu,phi                                                 =     8998.400 lb/in\n"));
}

// On sloping ground the sign of the deflection picks the wedge divisor E (at
// eps = 1e-14) and the cohesive factor Fc (at eps = 1e-20); a deflection of
// exactly eps takes the neutral E = 1 or Fc = 1, which lie strictly between the
// values of the two sides. The soil moves by -0.5 in, so each of these tiny
// deflections is the same relative deflection of 0.5 in, on the curve's line
// from Pm to Pu where p grows with both the wedge and the cohesive part.
TEST(CementedSilt, SlopeSignExactlyAtEpsilonTakesTheNeutralFactor) {
  // Builds a new model for each deflection and returns its modulus. The relative deflection is Ys
  // + 0.5, between the peak at 0.4 and yu at 0.9, so a change in either factor shows in p.
  auto Es_At = [](double Ys) {
    auto mp = Cemented_Silt(590.0, 590.0);
    Model& m = *mp;
    m.EffectiveSlopeAngle = 10.0 * 3.141592653589793 / 180.0;
    m.b_SoilMoveAll = true;
    m.SoilMoveNode[1] = -0.5;
    m.b_UseOppositeDirection = false;  // the sign is the deflection's own
    const double es = Modulus_At(m, Ys);
    EXPECT_EQ(m.i_Error_Code, 0);
    return es;
  };
  struct Case {
    const char* factor;
    double below, at, above;
  };
  // Each triple changes one factor alone. The deflections for E are all above 1e-20, so Fc stays
  // on its positive side; those for Fc are all below 1e-14, so E stays on its own. The middle
  // value of each sits exactly on the threshold.
  for (const Case c : {Case{"E", 1e-15, 1e-14, 2e-14}, Case{"Fc", 0.0, 1e-20, 2e-20}}) {
    // Far beyond what the deflections' last digits move the relative deflection.
    constexpr double kFactorChange = 1e-6;
    const double lo = Es_At(c.below), mid = Es_At(c.at), hi = Es_At(c.above);
    // The product is positive just when mid lies strictly between the other two, whichever of them
    // is larger. The two checks that follow require real gaps, far above the 4e-14 by which the
    // deflections alone could shift the result.
    EXPECT_GT((lo - mid) * (mid - hi), 0.0) << c.factor << ": " << lo << " " << mid << " " << hi;
    EXPECT_GT(std::fabs(lo - mid), kFactorChange * mid) << c.factor;
    EXPECT_GT(std::fabs(mid - hi), kFactorChange * mid) << c.factor;
  }
}

// Each row changes a valid model in one respect through a lambda without captures, which is why a
// plain function pointer can hold it. The same text must reach both the messages and the report.
TEST(CementedSilt, ErrorBlocks) {
  struct Case {
    const char* what;
    void (*set)(Model&);
    double depth;
    int number;
    const char* block;
  };
  const Case cases[] = {
      {"zero cohesion below the top", [](Model& m) { Set_Layer_Values(m.UndrainedCohesion, 1, 0.0, 0.0); },
       kDepth, 148,
       "**** Input Data Error No. 48 ****\n\n"
       "Problem:  A negative or zero value of cohesion was input for Layer 1,\n"
       "          a soil defined as cemented silt.\n\n"
       "          Layer = 1, Depth = 60.000 in , c = 0.0000 psi \n\n"
       "Solution: Please revise and correct the input data. \n"
       "          Both cohesion and friction angle should be non-zero for cemented silt.\n"},
      {"zero friction angle", [](Model& m) { Set_Layer_Values(m.FrictionAngle, 1, 0.0, 0.0); }, kDepth,
       110,
       "**** Input Data Error No. 10 ****\n\n"
       "Problem:  A negative or zero value was input for the friction angle for a silt.\n\n"
       "Solution:  Please revise and correct the input data. \n"
       "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n"},
      {"slope steeper than friction", [](Model& m) { m.EffectiveSlopeAngle = -0.6; }, kDepth, 223,
       "**** Runtime Error No. 23 ****\n\n"
       "A runtime error occurred due to the input ground slope angle being greater \n"
       "than the angle of friction for cemented silt for layer 1.\n\n"
       "Problem:  The angle of the ground slope can not be greater than the angle of \n"
       "          friction for cemented silt.\n\n"
       "Solution: Set the value for slope angle to be less than the angle of friction \n"
       "          or convert the layer into an equivalent strength clay layer.\n\n"},
      {"slope at the friction angle without cohesion",
       [](Model& m) {
         // Cohesion runs from 0 at the top to 10 at the bottom, and the node is at depth 0, so
         // this point has none and gets past the cohesion check. A slope equal to the friction
         // angle is then already refused.
         Set_Layer_Values(m.UndrainedCohesion, 1, 0.0, 10.0);
         Set_Layer_Values(m.FrictionAngle, 1, 30.0, 30.0);
         m.EffectiveSlopeAngle = 30.0 * 3.141592653589793 / 180.0;
       },
       0.0, 111,
       "**** Input Data Error No. 11 ****\n\n"
       "An error was detected in the input data when computing a p-y.\n"
       "curve using the criteria for silt for layer 1.\n\n"
       "Problem:  The angle of the ground slope can not be greater \n"
       "than the internal friction angle of cohesionless silt.\n\n"
       "Solution:  Set the value for slope angle to be less than \n"
       "the angle of friction.\n\n"},
  };
  for (const auto& c : cases) {
    auto mp = Cemented_Silt();
    c.set(*mp);
    test::CapturedSinks sinks(*mp);
    Modulus_At(*mp, 0.0, c.depth);
    EXPECT_EQ(mp->i_Error_Code, c.number) << c.what;
    EXPECT_TRUE(test::Contains(sinks.messages(), c.block)) << c.what;
    EXPECT_TRUE(test::Contains(sinks.report(), c.block)) << c.what;
  }
}

// Zero cohesion at the layer's top point is accepted there. At the ground
// surface that point has neither a frictional part (x = 0) nor a cohesive one:
// its curve is p = 0 at every deflection, printed and used.
TEST(CementedSilt, NoCohesionAtTheGroundSurfaceGivesTheCurveOfZeroResistance) {
  // Both sources of k are tried because kx is zero at the surface whichever is used. The
  // deflections include zero, where the modulus comes from kx rather than from p / y.
  for (double k : {0.0, 590.0}) {  // the default k, and an input one
    for (double y : {0.0, 0.1, 0.5, 2.0}) {
      auto mp = Cemented_Silt(k, k);
      Set_Layer_Values(mp->UndrainedCohesion, 1, 0.0, 10.0);
      EXPECT_EQ(Modulus_At(*mp, y, 0.0), 0.0) << "k " << k << ", y " << y;
      EXPECT_EQ(mp->i_Error_Code, 0);
    }
    auto mp = Cemented_Silt(k, k);
    Model& m = *mp;
    Set_Layer_Values(m.UndrainedCohesion, 1, 0.0, 10.0);
    test::CapturedSinks sinks(m);
    Place_Output_Depth(m, 1, 0.0);
    m.CurFirstNode = m.CurLastNode = 1;
    m.i_PrintPYCurves = 1;
    m.i_PYCurveDirections = 1;
    Compute_PY_Curve_Cemented_Silt(m, 1);
    ASSERT_EQ(m.i_Error_Code, 0);
    const std::string report = sinks.report();
    // Looks for an undefined number among the printed parameters; the following check fixes n and
    // S at zero.
    EXPECT_FALSE(test::Contains(report, "Not-a-Number")) << report;
    EXPECT_TRUE(test::Contains(report,
                               "Parabola exponent n                                    =      0.00000\n"
                               "S                                                      =      0.00000\n"));
    const auto plot = Lines(sinks.plot());
    ASSERT_EQ(plot.size(), 18u);
    for (int i = 1; i <= 17; ++i) {
      const auto values = Numbers(plot[i]);
      // Deflections need to be finite as well as the resistances zero, since a point spacing
      // derived from 0 / 0 would spoil the plot even with p = 0.
      EXPECT_TRUE(std::isfinite(values[0])) << "record " << i;
      EXPECT_EQ(values[1], 0.0) << "record " << i;
    }
  }
}

// Above the ground surface (x < 0) the curve has no shape: Pu = 0 and the
// initial line never meets it.
TEST(CementedSilt, NoCurveShapeAboveTheGroundSurface) {
  auto mp = Cemented_Silt(590.0, 590.0);
  Model& m = *mp;
  // The layer's top, its property point and its unit weight point move down together with the
  // ground, so that they stay consistent. The node at 6 in is then 6 in above the surface, at x =
  // -6.
  m.XLayerTop[1] = m.XLayerPoint[1] = m.XUnitWeight[1] = 12.0;
  m.HeadAboveGround = 12.0;
  test::CapturedSinks sinks(m);
  Modulus_At(m, 0.0, 6.0);
  // Cohesion still gives a peak of 240 x (3 - 0.125) = 690 lb/in, while Pu is zero and kx is
  // negative, so none of the three shapes fits and the run reports runtime error 46.
  EXPECT_EQ(m.i_Error_Code, 246);
  EXPECT_TRUE(test::Contains(
      sinks.report(),
      "\n\n**** Runtime Error No. 46 ****\n\n"
      "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
      "Solution: Check the input data for the cemented c-phi soil layers.\n\n"
      "Soil Layer Number                                      =            1\n"
      "Depth of top of Layer 1 below pile head                =        1.000 ft\n"
      "Depth of p-y curve below pile head                     =        0.500 ft\n"
      "Depth of p-y curve below ground surface                =       -0.500 ft\n"
      "Equiv. depth of p-y curve below ground surface         =       -0.500 ft\n"));
  // c b (3 + J x / b) with x = -6 in.
  EXPECT_TRUE(test::Contains(
      sinks.report(),
      "Pu,c                                                   =      690.000 lb/in\n"
      "Pm = 1.5 Pu,phi + 1.0 Pu,c                             =      690.000 lb/in\n"
      "Pu = A Pu,phi                                          =        0.000 lb/in\n"));
  // The messages need the error heading, while the report also has to carry the tag RUN00046 in
  // addition to the curve's parameters.
  EXPECT_TRUE(test::Contains(sinks.messages(), "\n\n**** Runtime Error No. 46 ****\n"));
  EXPECT_TRUE(test::Contains(sinks.report(), "RUN00046"));
}

}  // namespace
}  // namespace tarvo
