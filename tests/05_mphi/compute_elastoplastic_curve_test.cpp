#include "05_mphi/compute_elastoplastic_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "05_mphi/store_mphi_curves.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// One computed curve (thrust 1) of a reinforced-concrete section in US units
// with the elastoplastic option: `points` points of curvature phi(p) and moment
// M(p), the first-yield point `first_yield` (0: none).
template <class Curvature, class Moment>
void Set_One_Curve(Model& m, int points, int first_yield, Curvature phi, Moment M) {
  m.SectionUnitsCode = 1;
  m.i_CurrentSection = 1;
  m.Material_Model_Code = 2;
  m.b_CALTRANS_Curve = true;
  m.NumMPhiThrusts = 1;
  m.NumCurvePoints[1] = points;
  m.FirstYieldPoint[1] = first_yield;
  for (int p = 1; p <= points; ++p) {
    m.CurvaturePt[1][p] = phi(p);
    m.MomentPt[1][p] = M(p);
    m.EIPt[1][p] = M(p) / phi(p);
  }
}

// A reinforced-concrete curve that never yields has no anchor for the
// idealisation: the report says so under the heading, and the computed curve
// is the one stored.
TEST(ElastoplasticCurve, CurveWithoutAnAnchorKeepsTheComputedCurveAndSaysSo) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Set_One_Curve(m, 5, 0, [](int p) { return 1e-5 * p; }, [](int p) { return 100.0 * p; });
  Compute_Elastoplastic_Curve(m, 1);
  Store_MPhi_Curves(m);
  EXPECT_TRUE(Contains(sinks.report(),
                       "The equivalent elastoplastic curve could not be determined for this axial thrust;\n"
                       "the computed moment-curvature curve is used.\n"))
      << sinks.report();
  EXPECT_EQ(m.StoreNumPoints[1][1], 5);
  EXPECT_EQ(m.StoreHingeCheck[1][1], 0);
  EXPECT_EQ(m.StoreMoment[1][1][5], 500.0);
  EXPECT_FALSE(Contains(sinks.plot(), "Line 4ace"));
}


// The bending-properties run of a 24 x 24 in confined rectangle (f'c 4 ksi,
// eight 1 in bars of 60 ksi under 2 in of cover, ties of 0.2 in^2 at 4 in) or a
// 36 in shaft (twelve 1 in^2 bars under 3 in of cover, unconfined), with the
// elastoplastic option, at the thrusts given in pounds.
std::string Elastoplastic_Run(bool rectangle, const std::vector<double>& thrusts) {
  std::ostringstream v;
  v.precision(17);
  v << "TARVOP11\nTITLE\nElastoplastic curves\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\n"
       "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
       "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
       "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
       "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
       "END OPTIONS\n";
  if (rectangle) {
    v << "SECTIONS\n1\n1\n0\n30.0\n0.0\n24.0\n24.0\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
         "Rebar in Rectangular Layout\n60000\n29000000\n8\n1\n3\n3\n8\n1.0\n0.79\n2.0\n0.0\n"
         "Confined Section\n2\n4\n1\n2\n2\n60000\n0.5\n0.2\n4.0\nNo strain hardening\n";
  } else {
    v << "SECTIONS\n1\n1\n1\n30.0\n0.0\n36.0\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
         "Rebar in circle\n60000\n29000000\n12\n1\n9\n1.128\n1.0\n3.0\n0\nUnconfined Section\n";
  }
  v << "Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n"
       "SOIL LAYERS\n2\n1 0.0 20.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n1 20.0 70.0\n50.0 600.0 0.01\n"
       "55.0 1100.0 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\nAXIAL THRUST LOADING\n2\n"
    << thrusts.size() << "\n0\n0\n0\n";
  for (std::size_t k = 0; k < thrusts.size(); ++k) v << k + 1 << " " << thrusts[k] << "\n";
  v << "END\n";
  return v.str();
}

// How an idealisation's Mp was set: by equal areas above or below the anchor's
// moment, or at the elastic branch's moment at the last computed curvature
// where equal areas would need a longer branch than the computed curve.
enum class Fit { kAboveAnchor, kBelowAnchor, kBranchEnd };

// The idealisation of thrust t against the computed curve it replaced: it never
// steps back in curvature nor passes the last computed one, where its point 4
// lies; never rises above Mp; keeps the stiffness of the anchor point on its
// elastic branch; and its Mp encloses the area the computed curve does beyond
// the anchor point, or, where its elastic branch ends at the last computed
// curvature, encloses no more than that area (the computed curve lies above
// the branch). Returns how Mp was set.
Fit Expect_Sound_Idealisation(const Model& m, int t) {
  const auto& C = m.StoreCurvature[1][t];
  const auto& M = m.StoreMoment[1][t];
  const auto& EI = m.StoreEI[1][t];
  EXPECT_EQ(m.StoreNumPoints[1][t], 4);
  const int k = m.Material_Model_Code < 3 ? m.FirstYieldPoint[t] : m.FirstCrackPoint[t];
  const int n = m.NumCurvePoints[t];
  const auto& c = m.CurvaturePt[t];
  const auto& mc = m.MomentPt[t];
  const double mp = M[4], eik = mc[k] / c[k];
  constexpr double kRoundOff = 1e-12;
  EXPECT_EQ(C[1], 0.0);
  EXPECT_EQ(M[1], 0.0);
  for (int q = 1; q < 4; ++q) EXPECT_LE(C[q], C[q + 1]) << "point " << q;
  for (int q = 1; q <= 4; ++q) EXPECT_LE(C[q], c[n]) << "point " << q;
  for (int q = 1; q <= 4; ++q) EXPECT_LE(M[q], mp) << "point " << q;
  EXPECT_EQ(M[3], mp);
  for (int q = 1; q <= 3; ++q) EXPECT_NEAR(EI[q], eik, kRoundOff * eik) << "point " << q;
  for (int q = 2; q <= 3; ++q) EXPECT_NEAR(M[q], eik * C[q], kRoundOff * mp) << "point " << q;
  EXPECT_EQ(C[4], c[n]);
  EXPECT_NEAR(EI[4], mp / c[n], kRoundOff * EI[4]);
  // Equal areas beyond the anchor point, within the fit's tolerance.
  double area = 0.0, difference = 0.0;
  for (int j = k + 1; j < n; ++j) {
    area += 0.5 * (mc[j] + mc[j + 1]) * (c[j + 1] - c[j]);
    const double idealised = std::min(eik * c[j + 1], mp);
    difference += 0.5 * (c[j + 1] - c[j]) * (idealised - mc[j + 1]);
  }
  constexpr double kAreaTolerance = 1e-4;
  const bool branch_end = C[3] == c[n] && mp > mc[k];
  if (branch_end) {
    EXPECT_NEAR(mp, eik * c[n], kRoundOff * mp);
    EXPECT_LT(difference, kAreaTolerance * area);
  } else {
    EXPECT_LT(std::fabs(difference), kAreaTolerance * area);
  }
  const bool below = mp < mc[k];
  if (below) {
    // The elastic branch ends at Mp: point 2 is point 3.
    EXPECT_EQ(C[2], C[3]);
    EXPECT_EQ(M[2], M[3]);
  } else {
    EXPECT_EQ(C[2], c[k]);
    EXPECT_EQ(M[2], mc[k]);
  }
  return branch_end ? Fit::kBranchEnd : below ? Fit::kBelowAnchor : Fit::kAboveAnchor;
}

TEST(ElastoplasticCurve, IdealisedCurvesNeverStepBackNorRiseAboveMp) {
  const struct {
    const char* what;
    bool rectangle;
    std::vector<double> thrusts;  // lbs
    std::vector<Fit> fits;
  } cases[] = {
      // At 600 and 1000 kips the equal-area Mp (7305 and 7723 in-kip) lies
      // below the first-yield moment (7584 and 8673 in-kip).
      {"confined rectangle",
       true,
       {0.0, 400000.0, 600000.0, 1000000.0},
       {Fit::kAboveAnchor, Fit::kAboveAnchor, Fit::kBelowAnchor, Fit::kBelowAnchor}},
      {"unconfined shaft", false, {0.0, 500000.0}, {Fit::kAboveAnchor, Fit::kAboveAnchor}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    const auto run = test::Run_Input(m, Elastoplastic_Run(c.rectangle, c.thrusts));
    ASSERT_EQ(run.status, 0) << run.messages;
    ASSERT_TRUE(m.b_Elastoplastic_Curves);
    for (std::size_t t = 1; t <= c.thrusts.size(); ++t) {
      SCOPED_TRACE(c.thrusts[t - 1]);
      EXPECT_EQ(Expect_Sound_Idealisation(m, static_cast<int>(t)), c.fits[t - 1]);
    }
    EXPECT_FALSE(Contains(run.report, "Phi p  =    -")) << run.report;
  }
}

// A computed curve flat at the first-yield moment beyond it: Mp is that moment,
// and point 3 repeats point 2, the end of the elastic branch.
TEST(ElastoplasticCurve, CurveFlatPastFirstYieldEndsItsElasticBranchAtThatPoint) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Set_One_Curve(m, 8, 3, [](int p) { return 1e-4 * p; }, [](int p) { return 1000.0 * std::min(p, 3); });
  Compute_Elastoplastic_Curve(m, 1);
  Store_MPhi_Curves(m);
  EXPECT_EQ(Expect_Sound_Idealisation(m, 1), Fit::kAboveAnchor);
  EXPECT_EQ(m.StoreMoment[1][1][4], 3000.0);
  EXPECT_DOUBLE_EQ(m.StoreCurvature[1][1][3], m.StoreCurvature[1][1][2]);
}

// A computed curve whose secant stiffens past the anchor (M = 100 p^2 at the
// curvature 1e-4 p, anchor at point 2: EIk = 400 / 2e-4 = 2e6): the anchor's
// elastic branch stays below it to the last curvature, 6e-4, where it reaches
// 2e6 x 6e-4 = 1200 in-kip. No Mp on that
// branch within the curve encloses its area; Mp is the branch's moment at the
// last curvature, and points 3 and 4 lie there, not past it.
TEST(ElastoplasticCurve, CurveAboveItsElasticBranchEndsTheBranchAtTheLastCurvature) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Set_One_Curve(m, 6, 2, [](int p) { return 1e-4 * p; }, [](int p) { return 100.0 * p * p; });
  Compute_Elastoplastic_Curve(m, 1);
  Store_MPhi_Curves(m);
  EXPECT_EQ(Expect_Sound_Idealisation(m, 1), Fit::kBranchEnd);
  EXPECT_DOUBLE_EQ(m.StoreMoment[1][1][4], 1200.0);
  EXPECT_EQ(m.StoreCurvature[1][1][3], m.CurvaturePt[1][6]);
  EXPECT_TRUE(Contains(sinks.report(), "     Phi yi =     0.0006000 rad/in \n     Phi p  =       0.00000 rad/in \n"))
      << sinks.report();
}

}  // namespace
}  // namespace tarvo
