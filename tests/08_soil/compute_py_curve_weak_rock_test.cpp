// Weak rock: curve points from the formulas evaluated by hand (b = 24 in,
// qu = 300 psi, RQD = 40 %, Eir = 50,000 psi, k_rm = 0.0001), the depth into
// the rock over rock layers above, the warnings, every error block, the
// property functions at layer boundaries, and one printed curve.
#include "08_soil/compute_py_curve_weak_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "08_soil/fn_eir_at_depth_x.h"
#include "08_soil/fn_k_rm_at_depth_x.h"
#include "08_soil/fn_rqd_at_depth_x.h"
#include "criterion_test_model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Place_Node;
using test::Place_Output_Depth;
using test::Set_Layer_Values;

// Deflections, moduli and loads are compared at this relative tolerance. The hand depths below
// carry an extra 1e-8 in, which at xr = 36 in shifts pur and kir by about 2e-10 of their value,
// well inside it.
constexpr double kRoundOff = 1e-9;  // relative, for values computed the same way by hand
constexpr double kB = 24.0;
constexpr double kQu = 300.0;
// Strength reduction for RQD = 40 %: 1 - 0.2667 = 0.7333, printed as Alpha_r = 0.733 in the last
// test.
constexpr double kAlpha = 1.0 - 0.006666666667 * 40.0;
constexpr double kEir = 50000.0;
// Reference deflection k_rm b = 0.0024 in. The quarter-power curve reaches pur at 16 times this,
// 0.0384 in, because 16^0.25 = 2 cancels the factor 0.5.
constexpr double kYrm = 0.0001 * kB;

// The compressive strength of rock travels in UndrainedCohesion. The arrays set through
// Set_Layer_Values hold a top and a bottom entry for each layer in one sequence (entries 2 and 3
// meet at the first boundary), while SubgradeKTop and SubgradeKBottom are indexed by the layer
// number itself.
void Fill_Rock(Model& m, int layer, double qu_top, double qu_bottom) {
  Set_Layer_Values(m.UndrainedCohesion, layer, qu_top, qu_bottom);
  Set_Layer_Values(m.EffUnitWeight, layer, 0.04, 0.04);
  Set_Layer_Values(m.RQD, layer, 40.0, 40.0);
  Set_Layer_Values(m.k_rm, layer, 0.0001, 0.0001);
  m.SubgradeKTop[layer] = kEir;
  m.SubgradeKBottom[layer] = kEir;
}

std::unique_ptr<Model> Weak_Rock(int units = i_Units_USCS) {
  auto mp = test::One_Layer_Model(units, test::kWeakRock, kB, 1200.0);
  Fill_Rock(*mp, 1, kQu, kQu);
  return mp;
}

// Secant modulus p / y at one node, got by narrowing the node range to node 1 and turning printing
// off. Each call overwrites node 1, so a model can be reused at another depth or deflection. Error
// tests ignore the result and read i_Error_Code.
double Modulus_At(Model& m, double y, double depth, int layer = 1) {
  Place_Node(m, 1, depth, y);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Weak_Rock(m, layer);
  return m.EsNode[1];
}

// The curve's constants at a depth xr into the rock.
struct Hand_Curve {
  double pur, Mir, yA;
  // Both depth rules change at xr = 3 b = 72 in and are continuous there: kir reaches 500 and 1 +
  // 1.4 * 3 = 5.2. For xr = 36 in, kir = 300, pur = 5280 * 3.1 = 16368 lb/in, Mir = 1.5e7 psi and
  // yA = 3.34e-4 in.
  explicit Hand_Curve(double xr) {
    const double kir = xr <= 3 * kB ? 100.0 + 400.0 * xr / (3 * kB) : 500.0;
    pur = xr <= 3 * kB ? kAlpha * kQu * kB * (1.0 + 1.4 * xr / kB) : 5.2 * kAlpha * kQu * kB;
    Mir = kir * kEir;
    yA = std::pow(pur / (2.0 * std::pow(kYrm, 0.25) * Mir), 1.333);
  }
  // The strict comparison puts y = yA on the quarter-power branch. The branches do not meet
  // exactly, since yA uses the exponent 1.333 and not 4/3: at xr = 36 in they give about 4997 and
  // 5005 lb/in.
  double P(double y) const {
    return y < yA ? Mir * y : std::min(pur, 0.5 * pur * std::pow(y / kYrm, 0.25));
  }
};

// The tolerance scales with the expected value, so an expected value of zero would demand an exact
// match.
void Expect_Relative(double actual, double expected, const std::string& why) {
  EXPECT_NEAR(actual, expected, kRoundOff * std::fabs(expected)) << why;
}

TEST(WeakRock, CurveNearTheSurfaceAndDeep) {
  // 36 in lies above the 72 in limit, where strength and stiffness still grow with depth; 120 in
  // lies below it, where both are constant.
  const Hand_Curve near(36.0 + 1e-8);
  const Hand_Curve deep(120.0 + 1e-8);
  EXPECT_NEAR(near.pur, 16368.0, 1e-3);
  EXPECT_EQ(deep.Mir, 500.0 * kEir);
  // The deflections visit each branch: half of yA is on the initial line, 0.002 and 0.01 in are on
  // the quarter-power curve, and 0.05 and 1.0 in are past 0.0384 in, where p stays at pur.
  for (double y : {0.5 * near.yA, 0.002, 0.01, 0.05, 1.0}) {
    auto mp = Weak_Rock();
    const double expected = y < near.yA ? near.Mir : near.P(y) / y;
    Expect_Relative(Modulus_At(*mp, y, 36.0), expected, "near, y = " + std::to_string(y));
    // The negative deflection must give the same positive modulus as its mirror image. The deep
    // curve has its own, slightly larger yA, so the branch is chosen again here.
    Expect_Relative(Modulus_At(*mp, -y, 120.0), y < deep.yA ? deep.Mir : deep.P(y) / y,
                    "deep, y = " + std::to_string(y));
    EXPECT_EQ(mp->i_Error_Code, 0);
  }
  // From 16 yrm on the quarter-power curve is capped at pur.
  auto mp = Weak_Rock();
  Expect_Relative(Modulus_At(*mp, 16 * kYrm, 36.0), near.pur / (16 * kYrm), "16 yrm");
}

TEST(WeakRock, InitialSlopeCarriesNoMultiplierAndSoilMovementLoadsTheNode) {
  auto mp = Weak_Rock();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  // Both rows of the modifier table hold the same pair, so the multipliers are 0.5 and 2 at any
  // depth between them and the expected values need no interpolation.
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 1200.0;
  for (int r = 1; r <= 2; ++r) {
    m.PMultiplier[r] = 0.5;
    m.YMultiplier[r] = 2.0;
  }
  const Hand_Curve near(36.0 + 1e-8);
  // At zero deflection the modulus is the plain Mir. Scaling the initial line as well would give
  // 0.5 / 2 = 0.25 of it.
  Expect_Relative(Modulus_At(m, 0.0, 36.0), near.Mir, "first iteration: Mir");
  // With ym = 2 the curve is read at 0.02 / 2 = 0.01 in, its p is halved, and the secant still
  // divides by the actual 0.02 in, giving about 292,300 psi.
  Expect_Relative(Modulus_At(m, 0.02, 36.0), 0.5 * near.P(0.01) / 0.02, "pm p(y / ym) / y");
  m.b_SoilMoveOne = true;
  m.SoilMoveNode[1] = 0.005;
  // The pile moves 0.025 in and the soil 0.005 in, so the curve sees the same 0.02 in as above and
  // must return the same modulus.
  const double es = Modulus_At(m, 0.025, 36.0);  // relative 0.02
  Expect_Relative(es, 0.5 * near.P(0.01) / 0.02, "relative deflection");
  // The soil movement goes into the node's load as Es times the movement, here about 1,460 lb/in.
  Expect_Relative(m.PLoadNode[1], 0.005 * es, "load term, no distributed load");
}

TEST(WeakRock, DepthIntoRockCountsRockLayersDirectlyAbove) {
  struct Case {
    int upper;
    double xr;
  };
  // The node is 60 in deep and 12 in below the boundary. A rock layer above counts toward xr, a
  // clay layer does not, so pur is 5280 * 4.5 = 23760 or 5280 * 1.7 = 8976 lb/in.
  const Case cases[] = {{test::kVuggyLS, 60.0}, {test::kMassRock, 60.0}, {test::kSoftClay, 12.0}};
  for (const auto& c : cases) {
    auto mp = test::One_Layer_Model(i_Units_USCS, c.upper, kB, 48.0);
    Model& m = *mp;
    Fill_Rock(m, 1, kQu, kQu);
    test::Add_Layer(m, test::kWeakRock, 48.0, 1200.0);
    // One_Layer_Model ended the pile and its section at 48 in, so both are extended to reach the
    // node in the second layer.
    m.PileLength = 1200.0;
    m.XSectionPoint[2] = 1200.0;
    Fill_Rock(m, 2, kQu, kQu);
    const Hand_Curve hand(c.xr + 1e-8);
    Expect_Relative(Modulus_At(m, 0.01, 60.0, 2), hand.P(0.01) / 0.01, "upper type " +
                                                                            std::to_string(c.upper));
  }
}

TEST(WeakRock, Warnings) {
  struct Case {
    int units;
    double qu, k_rm;
    int code;
  };
  // The strengths lie just outside 100 to 500 psi in either unit system: 689 and 3448 kPa are
  // about 99.93 and 500.09 psi. A k_rm of 0.01 still only warns; the error for k_rm speaks of
  // values greater than 0.01.
  const Case cases[] = {
      {i_Units_USCS, 99.0, 1e-4, 3071},  {i_Units_USCS, 501.0, 1e-4, 3072},
      {i_Units_SI, 689.0, 1e-4, 3073},   {i_Units_SI, 3448.0, 1e-4, 3074},
      {i_Units_USCS, 300.0, 4e-5, 316},  {i_Units_USCS, 300.0, 0.01, 317},
  };
  for (const auto& c : cases) {
    auto mp = Weak_Rock(c.units);
    Model& m = *mp;
    Set_Layer_Values(m.UndrainedCohesion, 1, c.qu, c.qu);
    Set_Layer_Values(m.k_rm, 1, c.k_rm, c.k_rm);
    Modulus_At(m, 0.0, c.units == i_Units_SI ? 1.0 : 36.0);
    // A warning must be counted once for the single node and must leave the error code at zero.
    EXPECT_EQ(m.i_Error_Code, 0) << c.code;
    EXPECT_EQ(m.Warning_Count[c.code], 1) << c.code;
  }
}

TEST(WeakRock, ZeroNumberOfCyclesBecomesOne) {
  auto mp = Weak_Rock();
  mp->NumCycles = 0.0;
  // First node after last node means no node is computed, so the replacement of the cycle count
  // cannot depend on the loop over nodes.
  mp->CurFirstNode = 2;
  mp->CurLastNode = 1;  // even an empty range
  Compute_PY_Curve_Weak_Rock(*mp, 1);
  EXPECT_EQ(mp->NumCycles, 1.0);
}

TEST(WeakRock, NonPositiveStrengthOffAnInterface) {
  auto mp = Weak_Rock();
  Model& m = *mp;
  Set_Layer_Values(m.UndrainedCohesion, 1, 0.0, 0.0);
  // The sinks are attached before the call, since they have to be in place when the error block is
  // written.
  test::CapturedSinks sinks(m);
  Modulus_At(m, 0.0, 36.0);
  EXPECT_EQ(m.i_Error_Code, 162);
  // Zero strength also counts as low strength, so the warning is recorded besides the error.
  EXPECT_EQ(m.Warning_Count[3071], 1);
  const std::string block =
      "**** Input Data Error No. 62 ****\n\n"
      "Problem:   The input value for compressive strength is less than or equal to zero.\n\n"
      "Solution:  Check the input values for layer 1\n";
  EXPECT_TRUE(test::Contains(sinks.messages(), block));
  EXPECT_TRUE(test::Contains(sinks.report(), block));
  EXPECT_TRUE(test::Contains(sinks.report(), "INP00062"));
}

TEST(WeakRock, ZeroStrengthAtAnInterfaceBelowTheFirstEntry) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kWeakRock, kB, 120.0);
  Model& m = *mp;
  // Strength falls to zero at 120 in from above and starts from zero below, so neither side of the
  // interface offers a positive value. This case ends in error 116, not the 162 raised inside a
  // layer.
  Fill_Rock(m, 1, 100.0, 0.0);
  test::Add_Layer(m, test::kWeakRock, 120.0, 1200.0);
  Fill_Rock(m, 2, 0.0, 100.0);
  m.PileLength = 1200.0;
  m.XSectionPoint[2] = 1200.0;
  test::CapturedSinks sinks(m);
  // Two nodes share the interface depth, so the only difference between the two calls below is how
  // far the node range extends.
  Place_Node(m, 1, 120.0, 0.0);
  Place_Node(m, 2, 120.0, 0.0);
  m.CurFirstNode = 1;  // the first entry at the interface passes
  m.CurLastNode = 1;
  Compute_PY_Curve_Weak_Rock(m, 1);
  EXPECT_EQ(m.i_Error_Code, 0);
  m.CurLastNode = 2;
  Compute_PY_Curve_Weak_Rock(m, 1);
  EXPECT_EQ(m.i_Error_Code, 116);
  EXPECT_TRUE(test::Contains(
      sinks.report(),
      "**** Input Data Error No. 16 ****\n\n"
      "An error was detected when computing the p-y curve for weak rock.\n"
      "Problem:   The input value for the compressive strength of a weak rock was \n"
      "           input as negative or zero (0).\n\n"
      "Solution:  Check the depth values for soil layering and soil shear strength \n"
      "           values and correct the input data.\n\n"));
}

TEST(WeakRock, StrainFactorOutOfRangeListsTheProfile) {
  auto mp = Weak_Rock();
  Model& m = *mp;
  // Zero at top and bottom makes the interpolated k_rm zero at any depth, and both values reappear
  // in the profile listed in the report.
  Set_Layer_Values(m.k_rm, 1, 0.0, 0.0);
  test::CapturedSinks sinks(m);
  Modulus_At(m, 0.0, 36.0);
  EXPECT_EQ(m.i_Error_Code, 163);
  const std::string head =
      "**** Input Data Error No. 63 ****\n\n"
      "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
      "          or greater than 0.01 at depth = 36.000 in \n";
  EXPECT_TRUE(test::Contains(sinks.messages(), head));
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(
      report,
      head +
          "Solution: Check the input values for layer 1\n\n"
          "The input data are:\n\n"
          "   Depth        k_rm   \n"
          "   in \n"
          "----------   ----------\n"
          "      0.00         0.00\n"
          "     1200.         0.00\n\n"));
}

TEST(WeakRock, ZeroWidthStopsWithRuntimeError22) {
  auto mp = Weak_Rock();
  Model& m = *mp;
  // k_rm stays at 0.0001; the zero width alone makes the product k_rm b zero. Both section points
  // are cleared so that the width interpolated at 36 in is zero too.
  m.WidthPoint[1] = m.WidthPoint[2] = 0.0;
  test::CapturedSinks sinks(m);
  Modulus_At(m, 0.0, 36.0);
  EXPECT_EQ(m.i_Error_Code, 222);
  const std::string block =
      "**** Runtime Error No. 22 ****\n\n"
      "An error was detected when computing the p-y curve for weak rock. \n"
      "Problem:  The input value for k_rm is less than or equal to zero. \n"
      "Solution: Check the input values for weak rock properties in soil layer 1\n\n";
  EXPECT_TRUE(test::Contains(sinks.report(), block));
  EXPECT_TRUE(test::Contains(sinks.messages(), block));
}

TEST(WeakRock, RqdOutsideItsRange) {
  auto mp = Weak_Rock();
  Model& m = *mp;
  Set_Layer_Values(m.RQD, 1, 120.0, 120.0);
  test::CapturedSinks sinks(m);
  Modulus_At(m, 0.0, 36.0);
  EXPECT_EQ(m.i_Error_Code, 149);
  EXPECT_TRUE(test::Contains(sinks.report(), "The interpolated value of RQD =   1.2000E+02 %\n"));
  EXPECT_TRUE(test::Contains(sinks.messages(), "**** Input Data Error No. 49 ****\n"));
}

TEST(WeakRock, RqdBelowTheDeepestPoint) {
  auto mp = Weak_Rock();
  test::CapturedSinks sinks(*mp);
  // 1300 in is below the layer bottom at 1200 in, so no layer holds the depth: the function
  // returns zero and sets the error code.
  EXPECT_EQ(fn_RQD_at_Depth_X(*mp, 1300.0), 0.0);
  EXPECT_EQ(mp->i_Error_Code, 131);
  const std::string line = "Problem:  The value for a pile station depth is   1.3000E+03\n";
  EXPECT_TRUE(test::Contains(sinks.report(), line));
  EXPECT_TRUE(test::Contains(sinks.messages(), line));
}

TEST(WeakRock, PropertiesAtALayerBoundary) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kWeakRock, kB, 120.0);
  Model& m = *mp;
  test::Add_Layer(m, test::kWeakRock, 120.0, 240.0);
  m.PileLength = 240.0;
  struct Case {
    double a, c, rqd;
  };
  // RQD at a boundary is the mean of the two sides, (30 + 50) / 2 = 40, unless one side is zero;
  // then the other side is used alone.
  for (const Case& k : {Case{30.0, 50.0, 40.0}, Case{0.0, 50.0, 50.0}, Case{30.0, 0.0, 30.0}}) {
    m.RQD[2] = k.a;
    m.RQD[3] = k.c;
    EXPECT_EQ(fn_RQD_at_Depth_X(m, 120.0), k.rqd) << k.a << " over " << k.c;
  }
  m.RQD[1] = 10.0;
  m.RQD[2] = 30.0;
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(m, 60.0), 20.0);
  Set_Layer_Values(m.k_rm, 1, 1e-4, 2e-4);
  Set_Layer_Values(m.k_rm, 2, 3e-4, 5e-4);
  // Unlike RQD, k_rm is not averaged here: the mean would be 2.5e-4. At 240 in no layer follows,
  // so layer 2 gives its own bottom value.
  EXPECT_EQ(fn_k_rm_at_Depth_X(m, 120.0, 1), 3e-4) << "the lower layer's top value";
  EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(m, 60.0, 1), 1.5e-4);
  EXPECT_EQ(fn_k_rm_at_Depth_X(m, 240.0, 2), 5e-4);
  m.k_rm[3] = 0.0;
  EXPECT_EQ(fn_k_rm_at_Depth_X(m, 120.0, 1), 2e-4) << "a zero top value below is passed over";
  m.SubgradeKTop[2] = 1000.0;
  m.SubgradeKBottom[2] = 3000.0;
  // 150 in is a quarter of the way from 120 to 240 in, so Eir = 1000 + 0.25 * 2000. This function
  // takes the layer before the depth, the reverse of fn_k_rm_at_Depth_X, and swapped arguments
  // would still compile.
  EXPECT_DOUBLE_EQ(fn_Eir_at_Depth_X(m, 2, 150.0), 1500.0);
  EXPECT_EQ(m.i_Error_Code, 0);
}

TEST(WeakRock, LayerOfZeroThicknessHasNoEir) {
  auto mp = Weak_Rock();
  Model& m = *mp;
  // Equal top and bottom leave no thickness to interpolate over, so the result is zero with an
  // error code.
  m.XLayerBottom[1] = m.XLayerTop[1];
  test::CapturedSinks sinks(m);
  EXPECT_EQ(fn_Eir_at_Depth_X(m, 1, 0.0), 0.0);
  EXPECT_EQ(m.i_Error_Code, 220);
  const std::string block =
      "**** Runtime Error No. 20 ****\n\n"
      "Problem:  The top and bottom elevations for weak rock layer are equal.\n"
      "Solution: Correct the input data for elevations defining weak rock layer.\n\n";
  EXPECT_TRUE(test::Contains(sinks.report(), block));
  EXPECT_TRUE(test::Contains(sinks.messages(), block));
}

// Empty lines are kept, but a final newline adds no extra entry; the row counts of the printed
// curve rely on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads the two leading numbers of a record and ignores the label after them. A value that cannot
// be read stays zero.
std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v(2);
  in >> v[0] >> v[1];
  return v;
}

TEST(WeakRock, PrintedCurveAtOneDepth) {
  auto mp = Weak_Rock();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, 36.0);
  // In print mode the range counts output depths, not pile nodes.
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  Compute_PY_Curve_Weak_Rock(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  // The inputs return in print units: 36 in as 3 ft, and 0.04 pci * 1728 = 69.12 pcf.
  const std::string block =
      "\n\np-y Curve Computed Using Weak Rock Criteria\n\n"
      "Soil Layer Number                                      =            1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =        3.000 ft\n"
      "Depth of p-y curve below ground surface                =        3.000 ft\n"
      "Pile diameter                                          =       24.000 in\n"
      "Average effective unit weight                          =       69.120 pcf  \n"
      "Unconfined compressive strength                        =      300.000 psi \n"
      "Eir                                                    =       50000. psi \n"
      "RQD                                                    =       40.000 %\n"
      "k_rm                                                   =      0.00010\n"
      "Alpha_r                                                =        0.733\n"
      "Xr                                                     =       36.000 in \n"
      "kir                                                    =         300.\n"
      "Mir                                                    =  1.50000E+07 psi \n"
      "Yu                                                     =      0.90000 in \n"
      "Yrm                                                    =      0.00240 in \n"
      "Y_A                                                    =  3.33655E-04 in \n"
      "Pu                                                     =    16368.000 lb/in\n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  // A mismatch must end the test here, because taking the rest of a report shorter than the block
  // would throw.
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto rows = Lines(report.substr(block.size()));
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(rows[17], "") << "one empty line after the table";
  const auto plot = Lines(sinks.plot());
  // One heading record and 17 points, so plot[i] is point i. The label of each record starts at
  // character 119.
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119), "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1");
  const Hand_Curve hand(36.0 + 1e-8);
  // Indexed by point number: only entries 3 to 15 are used, as fractions of the way from yA to 16
  // yrm. Point 8 is at 0.000334 + 0.2 * 0.038066 = 0.00795 in.
  const double f[18] = {0, 0, 0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
  for (int i = 1; i <= 17; ++i) {
    const double y = i == 1 ? 0.0 : i == 2 ? hand.yA : i == 16 ? 16 * kYrm : i == 17 ? 20 * kYrm
                                                   : hand.yA + f[i] * (16 * kYrm - hand.yA);
    // The point at yA also comes from the quarter-power formula, not from Mir yA. Points 16 and 17
    // both lie on the cap pur.
    const double p = i == 1 ? 0.0 : std::min(hand.pur, 0.5 * hand.pur * std::pow(y / kYrm, 0.25));
    const auto values = Numbers(plot[i]);
    // The tolerance allows for printed digits and is zero for the first point, which must
    // therefore read exactly zero.
    EXPECT_NEAR(values[0], y, 1e-7 * y) << "record " << i;
    EXPECT_NEAR(values[1], p, 1e-7 * p) << "record " << i;
    EXPECT_EQ(plot[i].substr(119), "Line 8(" + std::to_string(i) + "): y(in), p(lb/in), for weak rock");
  }
}

}  // namespace
}  // namespace tarvo
