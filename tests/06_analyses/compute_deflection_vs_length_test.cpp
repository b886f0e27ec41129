// Pile-head deflection against pile length on a linear elastic pile: a pile longer
// than a few 1/beta has the head deflection of an infinitely long one, shorter
// piles deflect more; the trial lengths, the records and the restored pile.
#include "06_analyses/compute_deflection_vs_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "06_analyses/elastic_soil_fixture.h"
#include "06_analyses/seam_pile_input.h"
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
  EXPECT_TRUE(Contains(report, "\n    feet         inches        in-lbs          lbs \n"));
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

// A shorter trial pile whose nodes miss the seam would leave the seam's soil out
// of that trial; the series ends there with a warning, the trials before it are
// reported and the run goes on to its end. With 100 increments the 20 m pile has
// a node at 10.00 m, the 19 m pile at 9.88 and 10.07 m, the 18 m pile at 9.90 and
// 10.08 m.
TEST(DeflectionVsLengthRun, TrialLengthWhoseNodesMissASeamEndsTheSeries) {
  struct Case {
    const char* name;
    bool us;
    int decimal_mode;              // 2: decimal commas in the report and the message file
    double seam_top, seam_bottom;  // m
    int rows;                      // trials reported before the cut
    std::string warning;
  } cases[] = {
      {"seam 9.99-10.05 m, cut at 19 m", false, 1, 9.99, 10.05, 1,
       "WARNING:  Soil layer 2 holds no nodal point at the trial pile length of 19.000 m,\n"
       "          where the pile increment length is 0.190 m with 100 pile increments.\n"},
      {"seam 9.995-10.075 m, cut at 18 m", false, 1, 9.995, 10.075, 2,
       "WARNING:  Soil layer 2 holds no nodal point at the trial pile length of 18.000 m,\n"
       "          where the pile increment length is 0.180 m with 100 pile increments.\n"},
      // 19 m = 62.336 ft, 0.19 m = 7.480 in.
      {"US twin, cut at 62.336 ft", true, 1, 9.99, 10.05, 1,
       "WARNING:  Soil layer 2 holds no nodal point at the trial pile length of 62.336 ft,\n"
       "          where the pile increment length is 7.480 in with 100 pile increments.\n"},
      {"decimal commas, cut at 19 m", false, 2, 9.99, 10.05, 1,
       "WARNING:  Soil layer 2 holds no nodal point at the trial pile length of 19,000 m,\n"
       "          where the pile increment length is 0,190 m with 100 pile increments.\n"},
  };
  const std::string advice =
      "          No shorter pile length was analysed. Increase the number of pile increments\n"
      "          to extend the pile-head deflection vs. pile length results.\n";
  double si_head = 0.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run =
        test::Run_Input(*mp, test::Seam_Pile_Input(c.us, 20.0, c.seam_top, c.seam_bottom), c.decimal_mode);
    EXPECT_EQ(run.status, -412) << run.messages;
    EXPECT_FALSE(Contains(run.report, "Runtime Error")) << run.report;
    EXPECT_TRUE(Contains(run.report, "\nThe analysis ended normally. \n")) << run.report;
    EXPECT_TRUE(Contains(run.messages, "The analysis ended with one or more warning messages."));
    EXPECT_TRUE(Contains(run.report, "Summary of Pile-head Responses for Conventional Analyses"));
    EXPECT_TRUE(Contains(run.report, "**** Warning - Incomplete Pile-head Deflection vs. Pile Length ****"));
    // One warning, in each file, after the announcement of the trial it ends.
    EXPECT_EQ(Count(run.report, c.warning + advice), 1) << run.report;
    EXPECT_EQ(Count(run.messages, c.warning + advice), 1) << run.messages;
    const std::string cut_trial =
        "Computing lateral response of pile for load case number 1, trial length " + std::to_string(c.rows + 1);
    EXPECT_LT(run.messages.find(cut_trial), run.messages.find(c.warning));
    EXPECT_EQ(Count(run.messages, "Computing lateral response of pile for load case number 1, trial length "),
              c.rows + 1);
    // The rows reported are those solved, the warning right after the last one.
    ASSERT_EQ(mp->Num_DL_Points[1], c.rows);
    const double unit = c.us ? 1.0 / test::kMetersPerInch : 1.0;  // inches or meters per meter
    for (int j = 1; j <= c.rows; ++j)
      EXPECT_NEAR(mp->DL_Length[j], (1.0 - (j - 1) * 0.05) * 20.0 * unit, 1e-9 * unit) << j;
    EXPECT_EQ(Count(run.plot, c.us ? "Line 12: pile length (in)" : "Line 12: pile length (m)"), c.rows);
    const std::string dashes = "------------  ------------  ------------  ------------\n";
    const auto table = run.report.find(dashes);
    const auto warning = run.report.find(c.warning);
    ASSERT_NE(table, std::string::npos);
    ASSERT_NE(warning, std::string::npos);
    EXPECT_EQ(Count(run.report.substr(table + dashes.size(), warning - table - dashes.size()), "\n"), c.rows + 1);
    // The trial at the pile's own length solves the load case again.
    const double kTrialTolerance = 1e-6;
    EXPECT_NEAR(mp->DL_HeadDefl[1] / mp->HeadY_ByCase[1], 1.0, kTrialTolerance);
    // The pile's own length is back for the rest of the run.
    EXPECT_NEAR(mp->PileLength, 20.0 * unit, 1e-9 * unit);
    EXPECT_EQ(mp->HInc, mp->PileLength / 100);
    if (!c.us && c.rows == 1 && c.decimal_mode == 1) si_head = mp->DL_HeadDefl[1];
    if (c.us) {
      EXPECT_NEAR(mp->DL_HeadDefl[1] * test::kMetersPerInch / si_head, 1.0, kTrialTolerance);
    }
  }
}

// At the pile's own length a seam without a node stays the load case's runtime
// error 29: the run ends before any series.
TEST(DeflectionVsLengthRun, SeamMissedAtThePilesOwnLengthIsRuntimeError29) {
  for (bool us : {false, true}) {
    SCOPED_TRACE(us ? "US customary" : "SI");
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, test::Seam_Pile_Input(us, 19.0, 9.99, 10.05));
    EXPECT_EQ(run.status, 229) << run.report;
    EXPECT_TRUE(Contains(run.report, "**** Runtime Error No. 29 ****\n\n"
                                     "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n"));
    EXPECT_FALSE(Contains(run.messages, "Computing top deflection vs. pile embedment length"));
    EXPECT_FALSE(Contains(run.report, "holds no nodal point at the trial pile length"));
    EXPECT_FALSE(Contains(run.report, "The analysis ended normally."));
  }
}

}  // namespace
}  // namespace tarvo
