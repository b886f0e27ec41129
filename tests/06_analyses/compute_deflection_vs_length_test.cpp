// Pile-head deflection against pile length on a linear elastic pile: a pile longer
// than a few 1/beta has the head deflection of an infinitely long one, shorter
// piles deflect more; the trial lengths, the records and the restored pile.
#include "06_analyses/compute_deflection_vs_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "06_analyses/elastic_soil_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

void Set_Case_1(Model& m, double shear) {
  m.NumLoadCases = 1;
  m.i_LoadType[1] = 1;
  m.Load1[1] = shear;
  m.Load2[1] = 0.0;
  m.AxialThrust[1] = 0.0;
}

TEST(DeflectionVsLength, LongPilesDeflectAsAnInfiniteOne) {
  const Elastic_Pile p;  // 1200 in, 1/beta = 208 in
  const double V = 3000.0;
  const double beta = p.Beta(), h = p.length / p.increments;
  const double kDiscretisation = (beta * h) * (beta * h);
  const double y_long = V / (2.0 * p.EI() * beta * beta * beta);  // free head, shear V
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  Set_Case_1(m, V);
  m.b_PrintSummaryOnly = true;
  Compute_Deflection_vs_Length(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);

  // Ground at the head: lengths 100 % .. 10 % (the 5 % trial is not above 0 + 5 %).
  ASSERT_EQ(m.Num_DL_Points[1], 19);
  for (int j = 1; j <= 19; ++j) {
    EXPECT_NEAR(m.DL_Length[j], (1.0 - (j - 1) * 0.05) * p.length, 1e-9);
    if (beta * m.DL_Length[j] >= 4.0) {
      // Beyond four 1/beta the tip is felt by less than e^-4 of the response.
      EXPECT_NEAR(m.DL_HeadDefl[j] / y_long, 1.0, kDiscretisation + std::exp(-4.0) / 4.0) << j;
    }
    if (j > 1) {
      EXPECT_GE(m.DL_HeadDefl[j], m.DL_HeadDefl[j - 1] * (1.0 - 1e-9)) << j;
    }
    EXPECT_NEAR(m.DL_MaxShear[j], V, 1e-6 * V);  // the head shear is the largest shear
  }
  // A short pile is rigid: more than twice the long pile's head deflection.
  EXPECT_GT(m.DL_HeadDefl[19], 2.0 * y_long);

  EXPECT_EQ(m.PileLength, p.length);
  EXPECT_EQ(m.HInc, p.length / p.increments);
  EXPECT_FALSE(m.b_PrintSummaryOnly);

  const std::string plot = sinks.plot();
  EXPECT_TRUE(Contains(plot, "   19" + std::string(114, ' ') +
                                 "Line 11a: Num. points on Ytop vs. pile length curve for load case 1\n"));
  EXPECT_EQ(Count(plot, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)\n"), 19);
  EXPECT_TRUE(Contains(plot, "\n  1.2000000E+03"));
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\n            Pile-head Deflection vs. Pile Length for Load Case 1\n"));
  EXPECT_TRUE(Contains(report, "\nBoundary Condition Type 1, Shear and Moment\n\nShear      =           3000. lbs\n"
                               "Moment     =              0. in-lbs\nAxial Load =              0. lbs\n"));
  EXPECT_TRUE(Contains(report, "\n    feet         inches        ln-lbs          lbs \n"));
  EXPECT_TRUE(Contains(report, "\n  100.00000"));  // 1200 in shown in feet
}

TEST(DeflectionVsLength, GroundBelowTheHeadLimitsTheTrials) {
  // Ground 30 % of the length below the head: lengths 100 % .. 35 %.
  Elastic_Pile p;
  p.length = 100.0 * 12.0;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.HeadAboveGround = 0.3 * p.length;
  m.XLayerTop[1] = m.XLayerPoint[1] = m.HeadAboveGround;
  Set_Case_1(m, 100.0);
  Compute_Deflection_vs_Length(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_DL_Points[1], 14);
  EXPECT_EQ(Count(sinks.messages(), "Computing lateral response of pile for load case number 1, trial length "), 14);
}

TEST(DeflectionVsLength, NoRecordedTrialWritesLine11b) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.Max_Iterations = 3;  // no trial can converge
  Set_Case_1(m, 3000.0);
  Compute_Deflection_vs_Length(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_DL_Points[1], 0);
  EXPECT_TRUE(Contains(sinks.plot(), "    0" + std::string(114, ' ') +
                                         "Line 11b: Num. points on Ytop vs. pile length curve for load case 1\n"));
  EXPECT_TRUE(Contains(sinks.report(),
                       "\n\n\nNo computations for top deflection vs. pile length were successful for this load case.\n"
                       "\nResults of last two iterations:\n\n"));
}

}  // namespace
}  // namespace tarvo
