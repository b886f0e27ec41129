/*
 * Checks how moment-stiffness curves given as input for a pile section become the denser stored
 * curves used to look up bending stiffness. Input_Curves owns a model, collects curves for section
 * 2 and runs the computation with report and plot captured; the tests then compare stored arrays,
 * text and plot records. Ordinary curves get interpolated points between the given ones, whereas
 * elastic-plastic curves keep theirs. In US customary units thrust, moment and stiffness are
 * stored divided by 1000. Unusable input sets error code 192 and leaves the plot output empty.
 */
#include "04_section/compute_input_mphi_section_ei.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;

// Multiplied by the size of the expected value where that is far from 1, because EXPECT_NEAR takes
// an absolute tolerance.
constexpr double kRoundOff = 1e-9;  // relative: a few ulps of interpolated values

// m and r refer into the model owned by mp. Members are initialised in the order of declaration,
// so mp must stay first, then m, then r.
struct Input_Curves {
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  Section_Record& r = m.Pile_Sections[2];
  std::string report, plot;
  explicit Input_Curves(int units) {
    m.IUNITS = units;
    r.Section_Type_Code = 13;
  }
  // Appends one curve; curves and points count from 1. EI must not be 0 here because the curvature
  // is computed as M / EI, so a test that needs a zero stiffness writes it afterwards.
  void Add_Curve(double thrust, std::initializer_list<std::pair<double, double>> points) {
    const int t = ++r.i_NumMPhiCurves;
    r.InputThrust[t] = thrust;
    int j = 0;
    for (auto [M, EI] : points) {
      ++j;
      r.InputMoment[t][j] = M;
      r.InputEI[t][j] = EI;
      r.InputCurvature[t][j] = M / EI;
    }
    r.i_NumMPhiPoints[t] = j;
  }
  void Go() {
    // The capture ends with this function, so both texts are copied into members for the test to
    // read later.
    CapturedSinks sinks(m);
    Compute_Input_MPhi_Section_EI(m, 2);
    report = sinks.report();
    plot = sinks.plot();
  }
};

TEST(ComputeInputMPhiSectionEI, DensifiesCurvesFromTheOriginAndWithALeadingPoint) {
  Input_Curves in(i_Units_USCS);
  in.Add_Curve(100000.0, {{0, 1e10}, {1e6, 1e10}, {2e6, 8e9}, {2.5e6, 5e9}});
  in.Add_Curve(200000.0, {{1000.0, 2e10}, {1e6, 1e10}, {2e6, 8e9}, {2.5e6, 5e9}});
  in.Go();
  Model& m = in.m;
  // The thrusts are the section's own (kips); the run's list is not touched.
  EXPECT_EQ(m.StoreThrustList[2].Num, 2);
  // 100000 lb becomes 100 kips.
  EXPECT_EQ(m.StoreThrustList[2].Thrust[1], 100.0);
  EXPECT_EQ(m.StoreThrustList[2].Thrust[2], 200.0);
  EXPECT_EQ(m.EI_Thrust_List.Num, 0);

  // From the origin: 3 intervals of (150 - 4) div 3 = 48 points and the last point.
  EXPECT_EQ(m.StoreNumPoints[2][1], 145);
  EXPECT_EQ(m.StoreMoment[2][1][1], 0.0);
  EXPECT_EQ(m.StoreEI[2][1][1], 1e7);
  // The first interval runs from 0 to 1000 in 48 steps, so the second point lies one step of about
  // 20.83 along. Its stiffness is still 1e7, as both ends of the interval have the same value.
  EXPECT_NEAR(m.StoreMoment[2][1][2], 1000.0 / 48.0, kRoundOff);
  EXPECT_NEAR(m.StoreCurvature[2][1][2], 1000.0 / 48.0 / 1e7, kRoundOff * 1e-6);
  EXPECT_NEAR(m.StoreMoment[2][1][49], 1000.0, kRoundOff * 1000);
  // Halfway along the third interval moment and EI are both halfway.
  EXPECT_NEAR(m.StoreMoment[2][1][97 + 24], 2250.0, kRoundOff * 2250);
  // Intervals start at points 1, 49 and 97, and 24 steps are half of 48: (8e6 + 5e6) / 2 = 6.5e6.
  // The curvature is the interpolated moment divided by this stiffness, not a curvature
  // interpolated by itself.
  EXPECT_NEAR(m.StoreEI[2][1][97 + 24], 6.5e6, kRoundOff * 6.5e6);
  EXPECT_NEAR(m.StoreCurvature[2][1][97 + 24], 2250.0 / 6.5e6, kRoundOff * 1e-3);
  EXPECT_EQ(m.StoreMoment[2][1][145], 2500.0);
  EXPECT_EQ(m.StoreCurvature[2][1][145], 2500.0 / 5e6);
  // The nominal moment stays in input units, unlike the stored moment of 2500 for the same point.
  EXPECT_EQ(m.StoreNominalMoment[2][1], 2.5e6);  // lb-in
  EXPECT_EQ(m.StoreHingeCheck[2][1], 0);

  // A first moment of 1000 lb-in: a leading origin point with the first EI,
  // 4 intervals of 146 div 4 = 36 points.
  EXPECT_EQ(m.StoreNumPoints[2][2], 145);
  EXPECT_EQ(m.StoreMoment[2][2][1], 0.0);
  EXPECT_EQ(m.StoreEI[2][2][1], 2e7);
  // The added interval takes up points 1 to 36, so the first input point sits at 37 with 1000 /
  // 1000 = 1. Stiffness is constant up to there.
  EXPECT_EQ(m.StoreMoment[2][2][37], 1.0);
  EXPECT_EQ(m.StoreEI[2][2][37], 2e7);

  EXPECT_EQ(in.report,
            "Moment-Curvature properties for Section 2 were determined from input nonlinear \n"
            "M-EI properties. Bending stiffness values for computations will be determined by \n"
            "interpolation along and in between curves using curvature and axial thrust values. \n"
            "\n");
}

TEST(ComputeInputMPhiSectionEI, LongAndSinglePointCurves) {
  struct Case {
    int points;
    // Whether the first moment is 0. For 76 points, (150 - 76) div 75 is 0, so nothing can be
    // inserted and the count stays at 76, even for a curve that starts off the origin. For 75
    // points, 75 div 74 is 1, which again yields the points as given.
    bool from_origin;
    int stored;
  } cases[] = {{76, true, 76}, {76, false, 76}, {75, true, 75}, {150, true, 150},
               // One point: with a moment, one interval from the origin; without, stored alone.
               {1, false, 150}, {1, true, 1}};
  for (const Case& c : cases) {
    Input_Curves in(i_Units_SI);
    Section_Record& r = in.r;
    r.i_NumMPhiCurves = 1;
    r.i_NumMPhiPoints[1] = c.points;
    for (int j = 1; j <= c.points; ++j) {
      r.InputMoment[1][j] = (c.from_origin ? j - 1 : j) * 10.0;
      r.InputEI[1][j] = 1000.0 - j;
      r.InputCurvature[1][j] = -1.0;  // not used: curvatures are M / EI
    }
    in.Go();
    Model& m = in.m;
    ASSERT_EQ(m.StoreNumPoints[2][1], c.stored) << c.points;
    const int last = c.points;
    // A single point at the origin gives M = 0, which makes the tolerances for both moments below
    // 0 and demands an exact match.
    const double M = (c.from_origin ? last - 1 : last) * 10.0;
    EXPECT_NEAR(m.StoreMoment[2][1][c.stored], M, kRoundOff * M);
    EXPECT_NEAR(m.StoreCurvature[2][1][c.stored], M / (1000.0 - last), kRoundOff);
    EXPECT_NEAR(m.StoreNominalMoment[2][1], M, kRoundOff * M);
  }
}

TEST(ComputeInputMPhiSectionEI, ElasticPerfectlyPlasticCurvesKeepTheirThreePoints) {
  Input_Curves in(i_Units_USCS);
  in.r.b_ElasticPlasticCurves = true;
  in.Add_Curve(0.0, {{0, 4e9}, {2e6, 4e9}, {2e6, 1e6}});
  // Has to follow Add_Curve, which stored 2e6 / 1e6 = 2 for this point. Reading back 0.01 later
  // shows that an elastic-plastic curve keeps its given curvature.
  in.r.InputCurvature[1][3] = 0.01;
  in.Go();
  Model& m = in.m;
  EXPECT_TRUE(m.b_Elastoplastic_Curves);
  EXPECT_EQ(m.StoreNumPoints[2][1], 3);
  EXPECT_EQ(m.StoreHingeCheck[2][1], 1);
  // Point 2 is where the moment reaches its limit of 2e6 and the curve turns flat.
  EXPECT_EQ(m.StorePlasticPoint[2][1], 2);
  EXPECT_EQ(m.StoreMoment[2][1][2], 2000.0);
  EXPECT_EQ(m.StoreEI[2][1][2], 4e6);
  EXPECT_EQ(m.StoreCurvature[2][1][3], 0.01);  // the input curvature
  EXPECT_EQ(m.StoreNominalMoment[2][1], 2e6);
}

TEST(ComputeInputMPhiSectionEI, PlotRecords) {
  Input_Curves in(i_Units_SI);
  in.Add_Curve(500.0, {{0, 50000}, {100, 40000}});
  in.Go();
  // One interval of 148 points and the last point.
  const std::string pad3b = std::string(119 - 5, ' ');
  const std::string head = "    1" + pad3b + "Line 3b : Number of axial thrusts for input M-EI section\n";
  const std::string line4b = "  149" + std::string(10, ' ') + "  5.0000000E+02  1.0000000E+02" + std::string(119 - 45, ' ') +
                             "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
                             "Cap. (kN-m), Section 2\n";
  const std::string label5b = "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=2";
  const std::string first5b = "  0.0000000E+00  5.0000000E+04  0.0000000E+00" + std::string(119 - 45, ' ') +
                              label5b + ", AxLd#=1, CurvPnt#=1\n";
  // The last curvature is 100 / 40000 = 0.0025. SI values are written unscaled.
  const std::string last5b = "  1.0000000E+02  4.0000000E+04  2.5000000E-03" + std::string(119 - 45, ' ') +
                             label5b + ", AxLd#=1, CurvPnt#=149\n";
  EXPECT_EQ(in.plot.substr(0, head.size() + line4b.size() + first5b.size()), head + line4b + first5b);
  // Without this stop a shorter plot would make the unsigned subtraction below wrap around and
  // substr throw.
  ASSERT_GE(in.plot.size(), last5b.size());
  EXPECT_EQ(in.plot.substr(in.plot.size() - last5b.size()), last5b);
  EXPECT_EQ(in.m.StoreThrustList[2].Thrust[1], 500.0);
}

TEST(ComputeInputMPhiSectionEI, CurveWithoutPointsIsRefused) {
  Input_Curves in(i_Units_SI);
  in.Add_Curve(500.0, {{0, 50000}, {100, 40000}});
  // Curve 1 is valid, yet the plot stays empty: the refusal comes before any record is written.
  in.r.i_NumMPhiCurves = 2;
  in.r.i_NumMPhiPoints[2] = 0;
  in.Go();
  EXPECT_EQ(in.m.i_Error_Code, 192);
  EXPECT_TRUE(test::Contains(in.report, "Curve 2 of the input M-EI curves of pile section 2 has no points."));
  EXPECT_EQ(in.plot, "");
}

// A point of zero stiffness would be stored at curvature 0 behind points of
// larger curvature, out of the order the EI lookup needs.
TEST(ComputeInputMPhiSectionEI, PointWithZeroStiffnessIsRefused) {
  Input_Curves in(i_Units_SI);
  in.Add_Curve(500.0, {{0, 50000}, {100, 40000}});
  in.Add_Curve(900.0, {{0, 50000}, {100, 40000}, {120, 1}});
  in.r.InputEI[2][3] = 0.0;
  in.Go();
  EXPECT_EQ(in.m.i_Error_Code, 192);
  EXPECT_TRUE(test::Contains(in.report, "Point 3 of input M-EI curve 2 of pile section 2 has a bending stiffness of 0."))
      << in.report;
  EXPECT_EQ(in.plot, "");
}

}  // namespace
}  // namespace tarvo
