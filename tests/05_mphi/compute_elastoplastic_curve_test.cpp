#include "05_mphi/compute_elastoplastic_curve.h"

#include <gtest/gtest.h>

#include <string>

#include "05_mphi/store_mphi_curves.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// A reinforced-concrete curve that never yields has no anchor for the
// idealisation: the report says so under the heading, and the computed curve
// is the one stored.
TEST(ElastoplasticCurve, CurveWithoutAnAnchorKeepsTheComputedCurveAndSaysSo) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  m.SectionUnitsCode = 1;
  m.i_CurrentSection = 1;
  m.Material_Model_Code = 2;
  m.b_CALTRANS_Curve = true;
  m.NumMPhiThrusts = 1;
  m.NumCurvePoints[1] = 5;
  m.FirstYieldPoint[1] = 0;
  for (int p = 1; p <= 5; ++p) {
    m.CurvaturePt[1][p] = 1e-5 * p;
    m.MomentPt[1][p] = 100.0 * p;
    m.EIPt[1][p] = 1e7;
  }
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

}  // namespace
}  // namespace tarvo
