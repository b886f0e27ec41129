// Massive rock: b = 24 in, qu = 1000 psi, mi = 10, GSI = 50, nu = 0.3,
// Ei = 200,000 psi, gamma' = 0.04 pci, EI = 1e10 lb-in^2, node 5 ft below the
// rock surface at the pile head. pu and Ki below were evaluated by hand from
// the Hoek-Brown and wedge formulas (a separate script); the hyperbola gives
// p = pu / 2 at y = pu / Ki, so the secant there is Ki / 2.
#include "08_soil/compute_py_curve_massive_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "08_soil/fn_massrock_prop_at_depth_x.h"
#include "criterion_test_model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Place_Node;
using test::Place_Output_Depth;
using test::Set_Layer_Values;

// The checks below multiply this by kKi even where the expected value is only a part of Ki, so the
// tolerance is relative to the initial slope and not to each result.
constexpr double kRoundOff = 1e-9;  // relative: hand values carry about 15 digits
constexpr double kPu = 4461.605487074414;
constexpr double kKi = 24692.02114030114;
constexpr double kDepth = 60.0;

// Top and bottom values are equal, so interpolation gives the same rock at every depth of the
// layer. The zero rock mass modulus matters: it makes the criterion compute the modulus from Ei
// and GSI, while a positive entry would replace that result.
void Fill_Rock(Model& m, int layer) {
  Set_Layer_Values(m.RockQu, layer, 1000.0, 1000.0);
  Set_Layer_Values(m.EffUnitWeight, layer, 0.04, 0.04);
  Set_Layer_Values(m.HB_mi, layer, 10.0, 10.0);
  Set_Layer_Values(m.GSI, layer, 50.0, 50.0);
  Set_Layer_Values(m.PoissonRatio, layer, 0.3, 0.3);
  Set_Layer_Values(m.IntactRockModulus, layer, 200000.0, 200000.0);
  Set_Layer_Values(m.RockMassModulus, layer, 0.0, 0.0);
}

std::unique_ptr<Model> Massive_Rock() {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kMassRock, 24.0, 1200.0);
  Fill_Rock(*mp, 1);
  // Nodes 1 and 2 serve as computed nodes in the tests below, and node 3 as the first node of a
  // section in the printed curve. Each needs an initial EI, because Ki depends on it.
  for (int n = 1; n <= 3; ++n) mp->EIInitialNode[n] = 1e10;
  return mp;
}

// Runs the criterion for node 1 alone with printing off and returns the secant modulus it stored.
// Nothing here resets the error code or the warning counts, so tests that need a clean state build
// a new model.
double Modulus_At(Model& m, double y, double depth = kDepth, int layer = 1) {
  Place_Node(m, 1, depth, y);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Massive_Rock(m, layer);
  return m.EsNode[1];
}

TEST(MassiveRock, HyperbolaAgainstHandValues) {
  auto mp = Massive_Rock();
  Model& m = *mp;
  // This is 4461.6 / 24692 = 0.1807 in. With the secant Ki / (1 + y / yref), one yref gives Ki / 2
  // and three give Ki / 4. The negative sign in the third check shows that only the size of the
  // deflection counts.
  const double yref = kPu / kKi;
  EXPECT_NEAR(Modulus_At(m, 0.0), kKi, kRoundOff * kKi) << "first iteration: Ki";
  EXPECT_NEAR(Modulus_At(m, yref), kKi / 2.0, kRoundOff * kKi) << "p = pu / 2 at pu / Ki";
  EXPECT_NEAR(Modulus_At(m, -3.0 * yref), kKi / 4.0, kRoundOff * kKi) << "p = 3 pu / 4 at 3 pu / Ki";
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Warning_Count[331], 0) << "Ei / qu = 200 lies in 75..350";
}

// One physical problem in both unit systems: the SI constants (Dref = 0.3048 m,
// 14.23025 for Tau_max) are the US customary ones converted.
TEST(MassiveRock, SameCurveInUsAndSiUnits) {
  constexpr double kUnitTwin = 1e-5;         // relative: the SI constant carries 7 digits
  constexpr double kMeter = 0.0254;          // per inch
  constexpr double kKPa = 6.894757293168;    // per psi
  constexpr double kKN = 4.4482216152605e-3;  // per lb
  auto us = Massive_Rock();
  auto si = test::One_Layer_Model(i_Units_SI, test::kMassRock, 24.0 * kMeter, 1200.0 * kMeter);
  // This fills in the US customary numbers first; the lines below overwrite those that have units.
  // mi, GSI and Poisson's ratio have none, and the zero rock mass modulus is zero in both systems.
  Fill_Rock(*si, 1);
  Set_Layer_Values(si->RockQu, 1, 1000.0 * kKPa, 1000.0 * kKPa);
  Set_Layer_Values(si->IntactRockModulus, 1, 200000.0 * kKPa, 200000.0 * kKPa);
  // Pounds per cubic inch to kN/m3: 0.04 becomes about 10.86.
  const double gamma = 0.04 * kKN / (kMeter * kMeter * kMeter);
  Set_Layer_Values(si->EffUnitWeight, 1, gamma, gamma);
  // lb-in^2 to kN-m^2: 1e10 becomes about 28,698. Only node 1 is set, since it is the only node
  // Modulus_At computes.
  si->EIInitialNode[1] = 1e10 * kKN * kMeter * kMeter;
  // The deflections cover the start of the curve, a point near half of pu (yref is 0.1807 in) and
  // one well past it.
  for (double y : {0.0, 0.05, 0.18, 1.0}) {
    const double es_us = Modulus_At(*us, y);
    const double es_si = Modulus_At(*si, y * kMeter, kDepth * kMeter);
    EXPECT_NEAR(es_si, es_us * kKPa, kUnitTwin * es_us * kKPa) << "y = " << y;
  }
  EXPECT_EQ(si->i_Error_Code, 0);
}

TEST(MassiveRock, MultipliersSoilMovementAndNoLoadTerm) {
  auto mp = Massive_Rock();
  Model& m = *mp;
  m.b_UsePYModifiers = true;
  m.Num_PY_Modifiers = 2;
  m.XPYModifier[2] = 1200.0;
  // Both modifier points carry the same values, so the multipliers do not vary between the pile
  // head and 1200 in.
  for (int r = 1; r <= 2; ++r) {
    m.PMultiplier[r] = 0.5;
    m.YMultiplier[r] = 2.0;
  }
  m.b_SoilMoveAll = true;
  m.SoilMoveNode[1] = 0.01;
  // A marker value: soil movement must change the deflection used on the curve without writing a
  // load term for this criterion.
  m.PLoadNode[1] = 3.0;
  const double yref = kPu / kKi;
  EXPECT_NEAR(Modulus_At(m, 0.01), kKi / 2.0, kRoundOff * kKi) << "no relative deflection: Ki / ym";
  // The relative deflection 2 yref over ym = 2 is yref, where the curve gives pu / 2. Halved by pm
  // and divided by 2 yref, this is Ki / 8, about 3086.5 psi.
  EXPECT_NEAR(Modulus_At(m, 0.01 + 2.0 * yref), 0.5 * (kPu / 2.0) / (2.0 * yref), kRoundOff * kKi)
      << "pm p(y_r) / (ym y_r) at the relative deflection";
  EXPECT_EQ(m.PLoadNode[1], 3.0);
}

// Without a node's initial EI there is no initial slope: the run stops with an
// error naming the node, also at the first node of the range (where no earlier
// EI could stand in).
TEST(MassiveRock, InitialStiffnessNotANumberStopsTheRunAtItsNode) {
  for (int bad : {1, 2}) {
    auto mp = Massive_Rock();
    Model& m = *mp;
    test::CapturedSinks sinks(m);
    // Zero deflection makes the expected modulus of a good node simply Ki.
    Place_Node(m, 1, kDepth, 0.0);
    Place_Node(m, 2, kDepth, 0.0);
    m.EIInitialNode[bad] = std::numeric_limits<double>::quiet_NaN();
    // A modulus the criterion would not produce, so a node that was left untouched can be told
    // from one that was computed.
    m.EsNode[bad] = -1.0;
    m.CurFirstNode = 1;
    m.CurLastNode = 2;
    Compute_PY_Curve_Massive_Rock(m, 1);
    // The code is the printed runtime error number plus 200, where input errors add 100.
    EXPECT_EQ(m.i_Error_Code, 251) << "node " << bad;
    EXPECT_EQ(m.EsNode[bad], -1.0) << "node " << bad << " keeps its modulus";
    // Nodes are handled in order, so a bad second node must not undo the first one's result, which
    // is already stored when the run stops.
    if (bad == 2) {
      EXPECT_NEAR(m.EsNode[1], kKi, kRoundOff * kKi);
    }
    const std::string block = "**** Runtime Error No. 51 ****\n\n"
                              "Problem:  The initial bending stiffness of the pile at node " +
                              std::to_string(bad) + " in massive rock layer 1 is not a number,\n";
    EXPECT_TRUE(test::Contains(sinks.report(), block)) << sinks.report();
    EXPECT_TRUE(test::Contains(sinks.messages(), block)) << sinks.messages();
    EXPECT_TRUE(test::Contains(sinks.report(), "RUN00051"));
  }
}

TEST(MassiveRock, HoekBrownConstantsAndComputationOptions) {
  struct Case {
    double gsi, Em_in, Ei;
    const char* expect[3];
    int warning;
  };
  // With GSI = 100 the rock is intact: m_b equals mi, s is 1 and a is 0.5. With GSI = 20, a
  // becomes 0.65 - 20 / 200 = 0.55, and Ei / qu = 50 falls below 75, which raises warning 331. The
  // last case enters a rock mass modulus and no Ei, so the input value is used and warning 330 is
  // expected.
  const Case cases[] = {
      {100.0, 0.0, 200000.0,
       {"m_b                                                    =       10.000\n",
        "s                                                      =     1.000000\n",
        "a                                                      =     0.500000\n"},
       0},
      {20.0, 0.0, 50000.0,
       {"a                                                      =     0.550000\n",
        "Rock Mass Modulus (computed)                           =",
        "Computation Option 1: Rock mass modulus value computed internally.\n"},
       331},
      {50.0, 5000.0, 0.0,
       {"Rock Mass Modulus (from input)                         =        5000. psi \n",
        "Intact Rock Modulus                                    =       0.0000 psi \n",
        "Computation Option 2: Input value for rock mass modulus used in computations.\n"},
       330},
  };
  for (const auto& c : cases) {
    auto mp = Massive_Rock();
    Model& m = *mp;
    Set_Layer_Values(m.GSI, 1, c.gsi, c.gsi);
    Set_Layer_Values(m.RockMassModulus, 1, c.Em_in, c.Em_in);
    Set_Layer_Values(m.IntactRockModulus, 1, c.Ei, c.Ei);
    test::CapturedSinks sinks(m);
    Place_Output_Depth(m, 1, kDepth);
    // A printed curve belongs to an output depth and not to a pile node, so the initial EI is
    // taken from the first node of the section, here node 1.
    m.i_FirstNodeInSection[1] = 1;
    m.Num_Pile_Sections = 1;
    m.CurFirstNode = m.CurLastNode = 1;
    m.i_PrintPYCurves = 1;
    Compute_PY_Curve_Massive_Rock(m, 1);
    ASSERT_EQ(m.i_Error_Code, 0);
    const std::string report = sinks.report();
    for (const char* line : c.expect) EXPECT_TRUE(test::Contains(report, line)) << line;
    if (c.warning != 0) {
      // The count must be exactly one, so a warning repeated for the same curve would fail as
      // well.
      EXPECT_EQ(m.Warning_Count[c.warning], 1) << c.warning;
    }
  }
}

// One faulty input: set spoils a good model, depth places the node, number is the expected error
// code (the printed number plus 100) and block is text the report must contain. The lambdas must
// stay without captures to convert to the plain function pointer.
struct Error_Case {
  const char* what;
  void (*set)(Model&);
  double depth;
  int number;
  std::string block;
};

TEST(MassiveRock, InputErrorsAreRecordedWithoutAMessageCode) {
  // Poisson's ratio is rejected at both ends of its range, 0 and 0.5 included. The zero case runs
  // from 0 at the top to 0.2 at the bottom, so its node has to sit at depth 0 to interpolate to
  // exactly zero.
  const Error_Case cases[] = {
      {"both moduli zero",
       [](Model& m) { Set_Layer_Values(m.IntactRockModulus, 1, 0.0, 0.0); }, kDepth, 182,
       "**** Input Data Error No. 82 ****\n\n"
       "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus \n"
       "          for massive rock properties are both equal to zero.\n\n"
       "Solution: Correct the input data so that the input data for either Option \n"
       "          1 or 2 input is valid.\n"},
      {"node below the layer", [](Model&) {}, 1300.0, 183, ""},
      {"Poisson's ratio zero", [](Model& m) { Set_Layer_Values(m.PoissonRatio, 1, 0.0, 0.2); },
       0.0, 185,
       "\n\n***** Input Error No. 85 *****\n\n"
       "The interpolated value for Poisson's ratio is less than or equal to zero for layer 1.\n\n"
       "Interpolated value of Poisson's ratio =  0.000E+00\n"
       "Please revise the input data for this layer.\n\n"},
      {"Poisson's ratio one half", [](Model& m) { Set_Layer_Values(m.PoissonRatio, 1, 0.5, 0.5); },
       kDepth, 186,
       "***** Input Error No. 86 *****\n\n"
       "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 1.\n\n"
       "Interpolated value of Poisson's ratio =  5.000E-01\n"},
      {"negative rock mass modulus",
       [](Model& m) { Set_Layer_Values(m.RockMassModulus, 1, -100.0, -100.0); }, kDepth, 189,
       "***** Input Error No. 89 *****\n\n"
       "The interpolated value for rock mass modulus is less than zero for layer 1.\n\n"
       "Interpolated value of rock mass modulus = -1.000E+02\n"},
  };
  for (const auto& c : cases) {
    auto mp = Massive_Rock();
    Model& m = *mp;
    // Layer 1 is cut to 600 in, and a second rock layer and the pile run on to 1500 in. The node
    // at 1300 in is then a valid point of the pile but lies outside layer 1, which Modulus_At
    // still asks for.
    if (c.number == 183) {
      // A node below the layer's bottom point, inside the rock layer under it.
      m.XLayerBottom[1] = m.XLayerPoint[2] = 600.0;
      test::Add_Layer(m, test::kMassRock, 600.0, 1500.0);
      Fill_Rock(m, 2);
      m.PileLength = m.XSectionPoint[2] = 1500.0;
    }
    c.set(m);
    test::CapturedSinks sinks(m);
    Modulus_At(m, 0.0, c.depth);
    EXPECT_EQ(m.i_Error_Code, c.number) << c.what;
    // These errors leave the usual message code out of the report, unlike the loess cycle error,
    // which does carry one.
    EXPECT_FALSE(test::Contains(sinks.report(), "INP000")) << c.what;
    if (c.number == 183) {
      const std::string block =
          "\n\n***** Input Error No. 83 *****\n\n"
          "The nodal point depth is out-of-range for Poisson's ratio for layer 1.\n\n"
          "Top depth of layer         = ,0.000 in \n"
          "Bottom depth of layer      = ,600.000 in \n"
          "Nodal point depth of layer = ,1300.000 in \n"
          "Please revise the input data for this layer.\n\n";
      EXPECT_TRUE(test::Contains(sinks.report(), block));
      EXPECT_TRUE(test::Contains(sinks.messages(), block));
      continue;
    }
    EXPECT_TRUE(test::Contains(sinks.report(), c.block)) << c.what;
    // Error 82 words its first line differently in the two outputs, so its message text is checked
    // in the next test.
    if (c.number != 182) {
      EXPECT_TRUE(test::Contains(sinks.messages(), c.block)) << c.what;
    }
  }
}

// The message version has a comma after "Intact Rock Modulus" that the report version lacks.
// Sharing one string between the two outputs would break one of these tests.
TEST(MassiveRock, BothModuliZeroMessageLineDiffers) {
  auto mp = Massive_Rock();
  Set_Layer_Values(mp->IntactRockModulus, 1, 0.0, 0.0);
  test::CapturedSinks sinks(*mp);
  Modulus_At(*mp, 0.0);
  EXPECT_TRUE(test::Contains(
      sinks.messages(), "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus \n"));
}

TEST(MassiveRock, IntactModulusAlongTheLayer) {
  auto mp = Massive_Rock();
  Model& m = *mp;
  Set_Layer_Values(m.IntactRockModulus, 1, 100.0, 1300.0);
  // Halfway down the 1200 in layer: 100 + 1200 * 600 / 1200 = 700.
  EXPECT_DOUBLE_EQ(fn_MassRock_Prop_at_Depth_X(m, 1, 600.0), 700.0);
  EXPECT_EQ(m.i_Error_Code, 0);
  // One inch below the layer bottom there is no extrapolation: the result is 0 and the error code
  // is 99, so a caller has to look at the code and not only at the value.
  EXPECT_EQ(fn_MassRock_Prop_at_Depth_X(m, 1, 1201.0), 0.0);
  EXPECT_EQ(m.i_Error_Code, 99);
}

// Splits text with getline, so a final newline adds no empty entry, while a blank line after the
// last row would. The row count in the next test relies on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(MassiveRock, PrintedCurveAtOneDepth) {
  auto mp = Massive_Rock();
  Model& m = *mp;
  m.Num_Pile_Sections = 1;
  // The two EI values differ so that the block shows which one was used: 1.0000E+10 from node 3
  // and not 5 from index 1.
  m.i_FirstNodeInSection[1] = 3;  // the section's first node carries the initial EI
  m.EIInitialNode[1] = 5.0;       // output index 1 is not a node of the section
  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, kDepth);
  m.CurFirstNode = m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  Compute_PY_Curve_Massive_Rock(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  // Several lines can be checked by hand. The stress at a third of the socket is 0.04 * 60 / 3 =
  // 0.8 psi and the one used for p_ud is 0.04 * 60 = 2.4 psi. Theta is half the friction angle,
  // 1.090 / 2 = 0.545, and beta adds pi / 4 to reach 1.330. The smaller of p_us = 32,531 and p_ud
  // = 4462 lb/in becomes p_u, hence the note that deep conditions control.
  const std::string block =
      "\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009\n\n"
      "Soil Layer Number                                      =          1\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =        5.000 ft\n"
      "Depth of p-y curve below ground surface                =        5.000 ft\n"
      "Pile diameter                                          =       24.000 in\n"
      "Bending Stiffness of pile (Initial)                    =   1.0000E+10 lb-in^2\n"
      "Uniaxial compressive strength                          =     1000.000 psi \n"
      "Average Effective Unit Weight                          =       69.120 pcf  \n"
      "Poisson's Ratio                                        =       0.3000\n"
      "Hoek-Brown Material Index, mi                          =         10\n"
      "Geological Strength Index, GSI                         =       50.000\n"
      "Intact Rock Modulus                                    =      200000. psi \n"
      "Blast damage factor                                    =        0.000\n"
      "m_b                                                    =        1.677\n"
      "a                                                      =     0.500000\n"
      "s                                                      =     0.003866\n"
      "Rock Mass Modulus (computed)                           =       20031. psi \n"
      "H_socket                                               =       60.000 in \n"
      "Effective overburden stress at rock surface            =        0.000 psi \n"
      "Sigma at H_socket/3 for p_us                           =        0.800 psi \n"
      "Sigma_1 for p_us                                       =       72.962 psi \n"
      "Sigma_n for p_us                                       =        6.099 psi \n"
      "Tau for p_us                                           =       18.823 psi \n"
      "Effective friction in radians for p_us                 =        1.090 rad\n"
      "Effective friction in degrees for p_us                 =       62.450 deg\n"
      "Effective cohesion for p_us                            =        7.132 psi \n"
      "Theta in radians for p_us                              =        0.545 rad\n"
      "Beta in radians for p_us                               =        1.330 rad\n"
      "Ka for p_us                                            =        0.060\n"
      "Ko for p_us                                            =        0.113\n"
      "Zo for p_us                                            =     1454.554\n"
      "C1                                                     =        2116. lb/in\n"
      "C2                                                     =        9394. lb/in\n"
      "C3                                                     =       27614. lb/in\n"
      "C4                                                     =    38.943479 lb/in\n"
      "C5                                                     =       0.0000 lb/in\n"
      "Sigma_3 used for p_ud                                  =        2.400 psi \n"
      "Sigma_1 for p_ud                                       =       91.227 psi \n"
      "Effective friction angle in radians for p_ud           =        1.057 rad\n"
      "Effective friction angle in degrees for p_ud           =       60.537 deg\n"
      "Effective cohesion for p_ud                            =        7.095 psi \n"
      "Ka for p_ud                                            =        0.069\n"
      "P_active                                               =        0.000 psi \n"
      "Maximum interface shear stress, Tau_max                =      171.376 psi \n"
      "p_us                                                   =    32531.118 lb/in\n"
      "p_ud                                                   =     4461.605 lb/in\n"
      "p_u (deep conditions control)                          =     4461.605 lb/in\n"
      "K_i                                                    =    24692.021 psi \n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n"
      "Computation Option 1: Rock mass modulus value computed internally.\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  EXPECT_EQ(Lines(report.substr(block.size())).size(), 17u) << "no empty line after the rows";
  // The section's EI is used for the printed curve without being copied into the node array, where
  // it would overwrite the value of pile node 1.
  EXPECT_EQ(m.EIInitialNode[1], 5.0);

  // The grid points are where the hyperbola reaches the listed fractions of pu.
  const double fraction[18] = {0,   0,   0.1, 0.2,  0.3, 0.4,   0.5,  0.6,  0.7, 0.8,
                               0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96, 0};
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1");
  // The fraction table shares its index with the plot lines, and plot[0] is the header. Entries 0,
  // 1 and 17 are placeholders, so the first and last curve points are not compared. A fraction f
  // is reached at y = f / (1 - f) * pu / Ki; for f = 0.9 that is 9 yref, about 1.63 in.
  for (int i = 2; i <= 16; ++i) {
    std::istringstream in(plot[i]);
    double y = 0.0, p = 0.0;
    in >> y >> p;
    // The tolerance is a share of pu, so the small resistances at the start of the curve are held
    // to the same absolute error as the large ones.
    EXPECT_NEAR(p, fraction[i] * kPu, 1e-6 * kPu) << "point " << i;
    EXPECT_EQ(plot[i].substr(119), "Line 8(" + std::to_string(i) + "): y (in), p (lb/in), for Massive Rock");
  }

  // Before the first load case no node is mapped to the section: the pile's EI
  // at the depth (here 1e6 psi times 1e4 in^4) stands in, giving the same block.
  m.i_FirstNodeInSection[1] = 0;
  // Equal values at both points make the product 1e6 * 1e4 = 1e10 lb-in^2 at every depth between
  // them, the same EI that node 3 supplied.
  m.ModulusPoint[1] = m.ModulusPoint[2] = 1e6;
  m.InertiaPoint[1] = m.InertiaPoint[2] = 1e4;
  Compute_PY_Curve_Massive_Rock(m, 1);
  EXPECT_EQ(sinks.report().substr(0, block.size()), block);
}

}  // namespace
}  // namespace tarvo
