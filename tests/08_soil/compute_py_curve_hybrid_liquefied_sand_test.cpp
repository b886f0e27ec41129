// Hybrid liquefied sand: a 24 in pile, 0.0361 pci, (N1)60-cs = 10 (residual
// strength 247.807 psf from the blow count, e50 = 0.1537 exp(-2.29)). At 5 ft
// the curves cross once (code 2: dilative, then residual); at 10 ft twice
// (code 4). Values worked from the formulas independently of the code.
#include "08_soil/compute_py_curve_hybrid_liquefied_sand.h"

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

constexpr double kRoundOff = 1e-9;       // relative, values worked the same way by hand
constexpr double kUnitTwin = 1e-6;       // relative, US and SI runs of one problem
constexpr double kMeter = 0.0254;        // per inch
constexpr double kKPa = 6.894757293168;  // per psi (lb/in per in)

// Builds a one-layer model with the same values at the layer's top and bottom, so depth does not
// change the inputs. A zero Sr or e50 makes the computation derive that value from the blow count
// N. For SI, lengths and unit weight are converted here, but Sr is stored as given and must
// already be in the model's units.
std::unique_ptr<Model> Hybrid(double N = 10.0, double Sr = 0.0, double e50 = 0.0,
                              int units = i_Units_USCS) {
  const bool si = units == i_Units_SI;
  const double scale = si ? kMeter : 1.0;
  auto mp = test::One_Layer_Model(units, test::kHyLiqSnd, 24.0 * scale, 1200.0 * scale);
  Model& m = *mp;
  // The SI unit weight is 0.0361 x 271.447 = 9.799 kN/m3, the same soil as the US model.
  const double gamma = si ? 0.0361 * 271.4471312 : 0.0361;
  Set_Layer_Values(m.EffUnitWeight, 1, gamma, gamma);
  Set_Layer_Values(m.SPTBlowcount, 1, N, N);
  Set_Layer_Values(m.ResidualStrength, 1, Sr, Sr);
  Set_Layer_Values(m.Epsilon50, 1, e50, e50);
  return mp;
}

// Takes y before x, the reverse of the helper it calls; swapping two doubles would compile without
// complaint.
double Es(Model& m, double y, double x) {
  return test::Sand_Modulus_At(m, Compute_PY_Curve_Hybrid_Liquefied_Sand, x, y);
}

// Each modulus is the lower curve's p divided by y, so the plateaus can be checked by hand: at 120
// in and y = 10, 31.8132 x 10 = 318.132 lb/in, the dilative Pu. With 3 psi given, the residual
// curve rises above the dilative one, and y = 4 is already on that same plateau: 318.132 / 4 =
// 79.533. With N = 4 the residual curve is zero, and so is the lower of the two.
TEST(HybridLiquefiedSand, LowerOfTheTwoCurves) {
  const struct {
    double x, y, es, N, Sr;
    const char* why;
  } cases[] = {
      {60.0, 0.5, 4.442213836672964, 10.0, 0.0, "code 2: dilative below the crossing"},
      {60.0, 6.0, 35.24630112182307, 10.0, 0.0, "code 2: residual parabola beyond it"},
      {60.0, 10.0, 22.751391370833336, 10.0, 0.0, "code 2: residual plateau"},
      {120.0, 0.5, 23.843738052050206, 10.0, 0.0, "code 4: dilative"},
      {120.0, 4.0, 67.21882074627972, 10.0, 0.0, "code 4: residual parabola"},
      {120.0, 10.0, 31.813212754530184, 10.0, 0.0, "code 4: dilative plateau"},
      {120.0, 4.0, 79.53303188632546, 10.0, 3.0, "input residual strength of 3 psi"},
      {120.0, 0.0, 0.0, 10.0, 0.0, "no initial stiffness"},
      {120.0, 4.0, 0.0, 4.0, 0.0, "N below 5: no residual strength"},
  };
  // A fresh model for each case keeps results and node data of one case out of the next.
  for (const auto& c : cases) {
    auto mp = Hybrid(c.N, c.Sr);
    Expect_Relative(Es(*mp, c.y, c.x), c.es, kRoundOff, c.why);
    EXPECT_EQ(mp->i_Error_Code, 0);
  }
}

// At 60 in the curves cross at about 5.02 in, so deflections 0.5 and 2 test the dilative branch
// and 6 the residual parabola in both unit systems. The tolerance is looser than for the
// hand-worked values because two separately converted runs are compared.
TEST(HybridLiquefiedSand, SiTwinAndSoilMovement) {
  auto us = Hybrid();
  auto si = Hybrid(10.0, 0.0, 0.0, i_Units_SI);
  for (double y : {0.5, 2.0, 6.0}) {
    Expect_Relative(Es(*si, y * kMeter, 60.0 * kMeter), Es(*us, y, 60.0) * kKPa, kUnitTwin,
                    "y = " + std::to_string(y));
  }
  auto sp = Hybrid();
  Model& s = *sp;
  s.b_SoilMoveOne = true;
  // The pile deflects 1.0 and the soil 0.5, so the curve is entered at 0.5 and must return the
  // modulus of the first case above. The load is that modulus times the soil movement, 0.5 x
  // 4.4422 = 2.221 lb/in.
  s.SoilMoveNode[1] = 0.5;
  const double es = Es(s, 1.0, 60.0);
  Expect_Relative(es, 4.442213836672964, kRoundOff, "relative deflection 0.5");
  Expect_Relative(s.PLoadNode[1], 0.5 * es, kRoundOff, "load term");
}

// The printed values support one another: Yu on the residual curve is 8 x Y50 = 8 x 0.93388 =
// 7.471 in. The second crossing lies beyond the dilative Yu of 3.862 in, so its p equals the
// dilative Pu, 318.132, which is also the upper limit.
TEST(HybridLiquefiedSand, PrintedCurveCrossingTwiceWithItsNote) {
  auto mp = Hybrid();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Print_Curve_At(m, Compute_PY_Curve_Hybrid_Liquefied_Sand, 120.0);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string block =
      "\n\np-y Curve Computed Using the Hybrid Model for Liquefied Sand\n" + std::string(60, '-') +
      "\n\n"
      "Depth of top of Layer 1 below pile head                =        0.000 ft\n"
      "Depth of p-y curve below pile head                     =       10.000 ft\n"
      "Depth of p-y curve below ground surface                =       10.000 ft\n"
      "Pile Diameter                                          =       24.000 in\n"
      "Pile Diameter in meters                                =        0.610 m\n"
      "Average Effective Unit Weight                          =      0.03610 pci  \n"
      "Average Effective Unit Weight                          =       62.381 pcf  \n"
      "Input value for SPT blowcount (N1)60-cs                =         10.0 bl/ft\n"
      "Computed value for residual shear strength             =     247.8069 psf \n"
      "Value of Epsilon_50 computed from STP blowcount        =       0.0156\n"
      "A Coefficient                                          =     0.001416\n"
      "B Coefficient                                          =     3.265536\n"
      "C Coefficient                                          =     1.606483\n"
      "Diameter Factor Pd                                     =     3.714232\n"
      "Y50 on Residual Curve                                  =      0.93388 in \n"
      "Yu on Residual Curve                                   =      7.47103 in \n"
      "Pu on Residual Curve                                   =      331.124 lb/in\n"
      "Yu on Dilative Curve                                   =      3.86177 in \n"
      "Pu on Dilative Curve                                   =      318.132 lb/in\n"
      "Number of intersection points between curves           =            2\n"
      "First intersection point y_1i                          =      3.35278 in \n"
      "First intersection point p_1i                          =      253.513 lb/in\n"
      "Second intersection point y_2i                         =      6.62567 in \n"
      "Second intersection point p_2i                         =      318.132 lb/in\n"
      "Upper limit for Pu                                     =      318.132 lb/in\n"
      "p-multiplier                                           =      1.00000\n"
      "y-multiplier                                           =      1.00000\n"
      "\n"
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n";
  const std::string report = sinks.report();
  ASSERT_EQ(report.substr(0, block.size()), block);
  const auto rows = Lines(report.substr(block.size()));
  // Rows 0 to 16 are the 17 curve points, row 17 is blank and rows 18 to 24 hold the seven-line
  // note.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[17], "");
  EXPECT_EQ(rows[18], "NOTE: The dilative and residual stress curves used to compute this p-y curve ");
  EXPECT_EQ(rows[24], "liquefied sand. The intersection points of the two curves are detailed above.");
  // Eight steps up to y_1i, seven to y_2i, then 1.5 y_2i.
  const double y1 = 3.3527840127771085, y2 = 6.625672105787571, pu = 318.13212754530184;
  // Point 1 is the origin, so eight steps of y1 / 8 = 0.419 in end at point 9 and seven of (y2 -
  // y1) / 7 = 0.468 in end at point 16. Point 17 lies at 1.5 x 6.62567 = 9.939 in, on the plateau.
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(119),
            "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1");
  // A p of 0.0 here means that p is not checked, not that zero is expected: points 5 and 9 carry
  // load, and the load at point 9 is compared after the loop.
  const struct {
    int i;
    double y, p;
  } points[] = {{1, 0.0, 0.0},
                {5, 0.5 * y1, 0.0},
                {9, y1, 0.0},
                {16, y2, pu},
                {17, 1.5 * y2, pu}};
  for (const auto& pt : points) {
    const auto v = Numbers(plot[pt.i], 2);
    // The plot file carries eight significant digits, so reading a value back can be off by up to
    // 5e-8 relative. The tiny added term keeps the tolerance above zero for the point at y = 0.
    EXPECT_NEAR(v[0], pt.y, 1e-7 * pt.y + 1e-300) << pt.i;
    if (pt.p > 0) {
      EXPECT_NEAR(v[1], pt.p, 1e-7 * pt.p) << pt.i;
    }
    EXPECT_EQ(plot[pt.i].substr(119),
              "Line 8(" + std::to_string(pt.i) + "): y(in), p(lb/in), hybrid model for liquefied sand");
  }
  EXPECT_NEAR(Numbers(plot[9], 2)[1], 253.5131, 1e-3) << "p at the first crossing";
}

// The two depths fall into different cases, and the shallower one is handled last, so the note
// shows whether it follows the order of handling or the greatest depth.
TEST(HybridLiquefiedSand, OneNoteAfterSeveralDepthsDescribesTheLast) {
  auto mp = Hybrid();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Place_Output_Depth(m, 1, 120.0);  // code 4
  test::Place_Output_Depth(m, 2, 60.0);   // code 2
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Hybrid_Liquefied_Sand(m, 1);
  const std::string report = sinks.report();
  EXPECT_FALSE(test::Contains(report, "NOTE: The dilative and residual stress curves"));
  EXPECT_TRUE(test::Contains(
      report,
      "\nNOTE: The lower section of the p-y curve is defined by dilative curve for \n"
      "liquefied sand and the upper section is defined by residual stress curve.\n"
      "The intersection point of the two curves is detailed above.\n"));
  EXPECT_TRUE(test::Contains(report, "Number of intersection points between curves           =            1\n"
                                     "Intersection point y_i                                 =      5.01791 in \n"));
  // The code-2 grid reaches max(yu_dil, yu_res) = yu_res = 7.47103 in at point 16.
  const auto plot = Lines(sinks.plot());
  // Two curves of one heading and 17 points each. The second starts at index 18, so indices 34 and
  // 35 are its points 16 and 17.
  ASSERT_EQ(plot.size(), 36u);
  EXPECT_NEAR(Numbers(plot[34], 2)[0], 0.18976427603919535 / kMeter, 1e-6);
  EXPECT_NEAR(Numbers(plot[35], 2)[0], 1.5 * 0.18976427603919535 / kMeter, 1e-6);
}

// The blow counts bracket both limits of the strength: 4.9 gives zero and 5 the first nonzero
// value, while 16 and 30 share the cap. The given e50 of 0.004 must be reported as an input, not
// as computed.
TEST(HybridLiquefiedSand, ResidualStrengthFromBlowCountAndInputE50) {
  // N = 16 and any N above give 742.485337 psf; N = 5 gives 87.928907 psf.
  const struct {
    double N;
    const char* line;
  } cases[] = {
      {16.0, "Computed value for residual shear strength             =     742.4853 psf \n"},
      {30.0, "Computed value for residual shear strength             =     742.4853 psf \n"},
      {5.0, "Computed value for residual shear strength             =      87.9289 psf \n"},
      {4.9, "Computed value for residual shear strength             =       0.0000 psf \n"},
  };
  for (const auto& c : cases) {
    auto mp = Hybrid(c.N, 0.0, 0.004);
    test::CapturedSinks sinks(*mp);
    test::Print_Curve_At(*mp, Compute_PY_Curve_Hybrid_Liquefied_Sand, 120.0);
    EXPECT_TRUE(test::Contains(sinks.report(), c.line)) << c.N;
    EXPECT_TRUE(test::Contains(sinks.report(), "Input value for Epsilon_50                             =       0.0040\n"));
  }
  // A given strength of 2 psi replaces the one from the blow count, although e50 is still derived
  // from N. The 12 in depth is 0.3048 m, shallow enough for A to be too small for the fixed
  // six-decimal form.
  auto mp = Hybrid(10.0, 2.0);
  test::CapturedSinks sinks(*mp);
  test::Print_Curve_At(*mp, Compute_PY_Curve_Hybrid_Liquefied_Sand, 12.0);
  EXPECT_FALSE(test::Contains(sinks.report(), "SPT blowcount")) << "an input strength is not printed";
  // A = 3e-7 (1 + 0.3048)^6.05 = 1.5002448e-06 in the report's one scientific form.
  EXPECT_TRUE(test::Contains(sinks.report(), "A Coefficient                                          =  1.50024E-06\n"));
}

// e50 given at the layer's top and 0 at its bottom: the bottom depth takes the
// blow-count default (0.1537 exp(-2.29) for N = 10) whatever depths above it the
// same call handled first, so the printed curve is the one the analysis uses.
TEST(HybridLiquefiedSand, EachDepthTakesTheDefaultE50WhereItsOwnIsZero) {
  const double bottom = 1200.0, y = 4.0;
  auto alone = Hybrid();
  // The reference value: a model with zero e50 throughout, evaluated at the same depth and
  // deflection, takes the default without having handled another depth first.
  const double es_default = Es(*alone, y, bottom);

  auto mp = Hybrid();
  Model& m = *mp;
  // Interpolation gives 0.004 x (1 - 60 / 1200) = 0.0038 at 60 in and exactly 0 at the bottom, so
  // one call needs both the given value and the default.
  Set_Layer_Values(m.Epsilon50, 1, 0.004, 0.0);
  test::Place_Node(m, 1, 60.0, y);
  test::Place_Node(m, 2, bottom, y);
  // The node with the given e50 must come first. In the other order, a value carried over from one
  // node to the next would not reach the bottom node.
  m.CurFirstNode = 1;
  m.CurLastNode = 2;
  m.i_PrintPYCurves = 0;
  m.i_PYCurveDirections = 1;
  Compute_PY_Curve_Hybrid_Liquefied_Sand(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  // Compared exactly, because both runs should go through the same arithmetic at this depth.
  EXPECT_EQ(m.EsNode[2], es_default) << "bottom node after a node with a given e50";

  auto pp = Hybrid();
  Model& p = *pp;
  Set_Layer_Values(p.Epsilon50, 1, 0.004, 0.0);
  // The same layer again, now through the printing path, where the label shows which source of e50
  // was used at each depth.
  test::CapturedSinks sinks(p);
  test::Place_Output_Depth(p, 1, 60.0);
  test::Place_Output_Depth(p, 2, bottom);
  p.CurFirstNode = 1;
  p.CurLastNode = 2;
  p.i_PrintPYCurves = 1;
  p.i_PYCurveDirections = 1;
  Compute_PY_Curve_Hybrid_Liquefied_Sand(p, 1);
  ASSERT_EQ(p.i_Error_Code, 0);
  const std::string report = sinks.report();
  const std::string given = "Input value for Epsilon_50                             =       0.0038\n";
  const std::string computed = "Value of Epsilon_50 computed from STP blowcount        =       0.0156\n";
  // This has to hold before the next check: if the text were absent, find would return npos, and
  // adding the length would wrap round to a position near the start of the report.
  ASSERT_TRUE(test::Contains(report, given));
  // Searching after the first label requires the computed value to belong to a later depth, not to
  // the one at 60 in.
  EXPECT_TRUE(test::Contains(report.substr(report.find(given) + given.size()), computed));
}

TEST(HybridLiquefiedSand, NoResidualStrengthCrossingOncePrintsAFlatCurve) {
  // N = 3: no residual strength, e50 at its cap 0.05, so yu_res = 0.6096 m lies
  // beyond yu_dil and the curves "cross" at the origin (code 2 with pu_res = 0,
  // where the share of the crossing is 0 / 0).
  auto mp = Hybrid(3.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  test::Print_Curve_At(m, Compute_PY_Curve_Hybrid_Liquefied_Sand, 120.0);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_TRUE(test::Contains(sinks.report(), "Number of intersection points between curves           =            1\n"));
  const auto plot = Lines(sinks.plot());
  ASSERT_EQ(plot.size(), 18u);
  // Eight times Y50, with Y50 = 2.5 b e50 in metres: 8 x 2.5 x 0.6096 x 0.05 = 0.6096 m, or 24 in
  // after the division.
  const double yu_res = 8.0 * 2.5 * 0.6096 * 0.05 / kMeter;
  // Starts below zero so that the first point, at y = 0, passes the strict comparison.
  double last = -1.0;
  for (int i = 1; i <= 17; ++i) {
    const auto v = Numbers(plot[i], 2);
    // Strictly rising deflections rule out repeated points, which a crossing at the origin could
    // produce. A NaN in either column fails too, since it is neither greater than nor equal to a
    // number.
    EXPECT_GT(v[0], last) << "the grid rises, point " << i;
    EXPECT_EQ(v[1], 0.0) << i;
    last = v[0];
  }
  // Point 16 must reach the larger of the two Yu values even though the crossing is at zero; point
  // 17 then goes beyond it.
  EXPECT_NEAR(Numbers(plot[16], 2)[0], yu_res, 1e-6);
}

}  // namespace
}  // namespace tarvo
