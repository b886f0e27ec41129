// Pile-head deflection against pile length on a linear elastic pile: a pile longer
// than a few 1/beta has the head deflection of an infinitely long one, shorter
// piles deflect more; the trial lengths, the records and the restored pile.
#include "06_analyses/compute_deflection_vs_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "06_analyses/elastic_soil_fixture.h"
#include "06_analyses/round_bar_input.h"
#include "06_analyses/seam_pile_input.h"
#include "06_analyses/sectioned_shaft_input.h"
#include "11_services/fortran_fields.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;

// x as the warnings write a deflection: ES12.4 without its leading blanks.
std::string Format_ES_Text(double x) {
  std::string text = Format_ES(x, 12, 4);
  return text.substr(text.find_first_not_of(' '));
}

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
  EXPECT_TRUE(m.b_PrintSummaryOnly);  // the user's choice stays for the load cases after this one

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

// An SI run of the free-head elastic pile of the seam runs (20 m, 100
// increments) in two elastic subgrade layers meeting at `interface_m`, the
// upper of modulus `upper_k` (kN/m3), the lower of 20000 kN/m3; `loads` are the
// lines of the LOADING section, `extra` follows them before END.
std::string Two_Layer_Pile_Input(const std::string& summary_only, double interface_m, double upper_k,
                                 const std::vector<std::string>& loads, const std::string& extra = "",
                                 bool buckling = false) {
  std::string text = test::Replaced(test::Seam_Pile_Input(false, 20.0, 9.99, 10.05), "PrintSummaryOnly NO",
                                    "PrintSummaryOnly " + summary_only);
  if (buckling) text = test::Replaced(text, "ComputePileBuckling NO", "ComputePileBuckling YES");
  const std::string interface = std::to_string(interface_m);
  const std::string upper = "18.0 " + std::to_string(upper_k) + "\n";
  text = text.substr(0, text.find("SOIL LAYERS\n")) + "SOIL LAYERS\n2\n16 0.0 " + interface + "\n" + upper +
         upper + "16 " + interface + " 30.0\n18.0 20000.0\n18.0 20000.0\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n" +
         std::to_string(loads.size()) + "\n";
  for (const std::string& line : loads) text += line + "\n";
  return text + extra + "END\n";
}

// The series of one load case leaves the report as the user asked it for the
// cases after it: a summary-only run prints no case heading, head conditions,
// output verification or output summary for any case, wherever the series stands.
TEST(DeflectionVsLengthRun, SummaryOnlyRunStaysSummaryOnlyAfterTheSeries) {
  struct Case {
    const char* name;
    bool summary_only;
    int series_case;
  } cases[] = {
      {"summary only, series in case 1", true, 1},
      {"summary only, series in case 2", true, 2},
      {"full report, series in case 1", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> loads;
    for (int k = 1; k <= 3; ++k)
      loads.push_back(std::to_string(k) + " 1 " + std::to_string(50 * k) + ".0 0.0 0.0 " +
                      (k == c.series_case ? "0" : "1") + " 1");
    auto mp = Make_Model();
    const test::RunResult run =
        test::Run_Input(*mp, Two_Layer_Pile_Input(c.summary_only ? "YES" : "NO", 10.0, 20000.0, loads));
    ASSERT_EQ(run.status, 0) << run.report;
    EXPECT_EQ(Count(run.report, "Pile-head Deflection vs. Pile Length for Load Case "), 1);
    const int per_case = c.summary_only ? 0 : 1;
    EXPECT_EQ(Count(run.report, "Computed Values of Pile Loading and Deflection"), 3 * per_case);
    EXPECT_EQ(Count(run.report, "Pile-head conditions are Shear and Moment (Loading Type 1)"), 3 * per_case);
    EXPECT_EQ(Count(run.report, "Output Verification:"), 3 * per_case);
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(Count(run.report, "Output Summary for Load Case No. " + std::to_string(k) + ":"), per_case) << k;
    EXPECT_TRUE(Contains(run.report, "Summary of Pile-head Responses for Conventional Analyses"));
    EXPECT_EQ(mp->b_PrintSummaryOnly, c.summary_only);
  }
}

// A shorter pile that reaches no soil that resists is singular (runtime error
// 11). The upper 6 m of subgrade have no modulus: the 20 m pile and its trials
// down to 7 m stand, the trial of 6 m (the 15th) fails. The second case's
// series ends there with a warning instead of the error; the first case's, of
// twice the shear, ends a trial earlier, where the 7 m pile converges beyond
// the deflection limit: that trial is left out, the 6 m one still tried and
// failed, and both are named; and the run goes on: the second case and its
// series, the summary and the buckling analysis. The pile is linear: the second case, of
// half the shear, deflects half as much at every length.
TEST(DeflectionVsLengthRun, ShorterTrialThatFailsEndsItsSeriesNotTheRun) {
  const std::vector<std::string> loads = {"1 1 100.0 0.0 0.0 0 1", "2 1 50.0 0.0 0.0 0 1"};
  const std::string buckling = "DATA PILE BUCKLING ANALYSIS\n0\n3\n100.0\n0.0\n0.0\n0.0\n0.0\n1000.0\n";
  auto mp = Make_Model();
  const test::RunResult run =
      test::Run_Input(*mp, Two_Layer_Pile_Input("NO", 6.0, 0.0, loads, buckling, true));
  EXPECT_EQ(run.status, -300) << run.report;  // warnings -414 and -415
  EXPECT_EQ(mp->Warning_Count[414], 2);
  EXPECT_EQ(mp->Warning_Count[415], 1);
  EXPECT_FALSE(Contains(run.report, "Runtime Error")) << run.report;
  EXPECT_FALSE(Contains(run.messages, "Runtime Error")) << run.messages;
  EXPECT_FALSE(Contains(run.report, "ended prematurely"));
  EXPECT_TRUE(Contains(run.report, "\nThe analysis ended normally. \n")) << run.report;
  EXPECT_TRUE(Contains(run.messages, "The analysis ended with one or more warning messages."));
  const int rows[] = {0, 13, 14};
  const std::string left_out = "          The results end with the pile length solved before it.\n";
  const std::string ending =
      "          No shorter pile length was analysed: the results list the lengths\n"
      "          analysed before it.\n";
  const std::string failed =
      "WARNING:  Load case 2 failed at the trial pile length of 6.000 m\n"
      "          with runtime error 11:\n"
      "          The soil gives no lateral resistance at any node of the pile: the soil modulus\n"
      "          is zero at every node, so nothing holds the pile against the pile-head\n"
      "          loading of loading type 1.\n" +
      ending;
  const std::string passed =
      "WARNING:  Load case 1 passed the maximum deflection limit of 2.5400E+00 m at the\n"
      "          trial pile length of 7.000 m: the pile-head deflection reached\n          ";
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const std::string warning = k == 1 ? passed : failed;
    EXPECT_EQ(Count(run.report, warning), 1) << run.report;
    EXPECT_EQ(Count(run.messages, warning), 1) << run.messages;
    // The warning follows the trial it ends.
    const std::string trial = "Computing lateral response of pile for load case number " + std::to_string(k) +
                              ", trial length ";
    EXPECT_LT(run.messages.find(trial + std::to_string(rows[k] + 1) + "\n"), run.messages.find(warning));
    EXPECT_EQ(Count(run.messages, trial), 15);
    EXPECT_EQ(mp->Num_DL_Points[k], rows[k]);
  }
  // The first case's 6 m trial failed as the second case's did, after it.
  const std::string also_failed = "WARNING:  Load case 1 failed at the trial pile length of 6.000 m\n";
  EXPECT_EQ(Count(run.report, also_failed), 1) << run.report;
  EXPECT_LT(run.report.find(passed), run.report.find(also_failed));
  EXPECT_LT(run.messages.find(passed), run.messages.find(also_failed));
  // The first case, of twice the shear, deflects at 7 m twice as much as the
  // second case's last row.
  const auto at = run.report.find(passed);
  ASSERT_NE(at, std::string::npos);
  const std::string reached = run.report.substr(at + passed.size(), 16 + left_out.size());
  EXPECT_NEAR(std::stod(reached) / (2.0 * mp->DL_HeadDefl[14]), 1.0, 1e-4) << reached;
  EXPECT_EQ(reached.substr(reached.find(' '), 4 + left_out.size()), " m.\n" + left_out);
  EXPECT_GT(std::stod(reached), 2.54);
  // The rows solved before the failure are reported, the pile's own length first.
  std::vector<std::array<double, 4>> records;
  std::istringstream plot(run.plot);
  for (std::string line; std::getline(plot, line);) {
    if (!Contains(line, "Line 12: pile length (m)")) continue;
    std::array<double, 4>& r = records.emplace_back();
    std::istringstream(line) >> r[0] >> r[1] >> r[2] >> r[3];
  }
  ASSERT_EQ(records.size(), 27u);
  const double kPlotPrecision = 1e-7;  // ES15.7
  for (int j = 0; j < 14; ++j) {
    const auto& second = records[13 + j];
    EXPECT_NEAR(second[0], 20.0 - j, 1e-6) << j;
    EXPECT_NEAR(mp->DL_Length[j + 1], 20.0 - j, 1e-9) << j;
    if (j == 13) break;
    const auto& first = records[j];
    EXPECT_EQ(first[0], second[0]) << j;
    for (int v = 1; v <= 3; ++v) EXPECT_NEAR(second[v] / first[v], 0.5, kPlotPrecision) << j << " " << v;
  }
  EXPECT_NEAR(mp->DL_HeadDefl[1] / mp->HeadY_ByCase[2], 1.0, 1e-6);
  EXPECT_EQ(mp->PileLength, 20.0);
  EXPECT_EQ(mp->HInc, 20.0 / 100);
  EXPECT_TRUE(Contains(run.report, "Summary of Pile-head Responses for Conventional Analyses"));
  EXPECT_TRUE(Contains(run.report, "Results of Pile Buckling Analysis"));
  EXPECT_TRUE(Contains(run.report, "A trial length of the pile-head deflection vs. pile length analysis failed"));
}

// The soft clay example's pipe shortened to 30 ft, under its first load case
// alone (10 kips of shear, 50 kips of thrust), with `from` replaced by `to`.
std::string Thirty_Foot_Pipe(const std::string& from, const std::string& to) {
  std::string text = test::Read_File(test::Example_Path("softclay_us.inp"));
  text = test::Replaced(text, "4\n60.0\n", "4\n30.0\n");
  text = test::Replaced(text, "LOADING\n3\n", "LOADING\n1\n");
  text = test::Replaced(text, "2 1 20000.0 0.0 100000.0 0 1\n3 1 30000.0 0.0 50000.0 1 1\n", "");
  return from.empty() ? text : test::Replaced(text, from, to);
}

// A shorter trial that passes the deflection limit (16.5 ft, beyond 0.5 in) or
// runs out of iterations (18 ft, within 30 iterations) ends the series with a
// warning naming the load case, the length and the cause, in the report below
// the rows kept and in the message file after the trial, counted in the closing
// summary and the status. The rows kept are those of the same series without
// the limit, and the rest of the run is as before.
TEST(DeflectionVsLengthRun, ShorterTrialThatIsNotSolvedEndsItsSeriesWithAWarning) {
  auto free_mp = Make_Model();
  const test::RunResult free_run = test::Run_Input(*free_mp, Thirty_Foot_Pipe("", ""));
  // Without a limit in reach, the series goes down to 12 ft, 13 rows.
  ASSERT_GE(free_mp->Num_DL_Points[1], 13) << free_run.report;
  const double defl_16_5 = free_mp->DL_HeadDefl[10];
  ASSERT_NEAR(free_mp->DL_Length[10], 16.5 * 12.0, 1e-9);
  struct Case {
    const char* name;
    std::string from, to;
    int rows;  // 30 ft down to 18 ft, or to 19.5 ft
    std::string warning;
  } cases[] = {
      {"deflection limit", "MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n0.5\n", 9,
       "WARNING:  Load case 1 passed the maximum deflection limit of 5.0000E-01 in at\n"
       "          the trial pile length of 16.500 ft: the pile-head deflection reached\n"
       "          "},
      {"iterations limit", "IterationsLimit\n100\n", "IterationsLimit\n30\n", 8,
       "WARNING:  Load case 1 did not converge at the trial pile length of 18.000 ft\n"
       "          within the limit of 30 iterations.\n"},
  };
  const std::string ending = "          The results end with the pile length solved before it.\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, Thirty_Foot_Pipe(c.from, c.to));
    EXPECT_EQ(run.status, -415) << run.messages;
    EXPECT_TRUE(Contains(run.report, "\nThe analysis ended normally. \n"));
    EXPECT_TRUE(Contains(run.messages, "The analysis ended with one or more warning messages."));
    EXPECT_FALSE(Contains(run.report, "No error or warning messages were generated"));
    EXPECT_EQ(Count(run.report, c.warning), 1) << run.report;
    EXPECT_EQ(Count(run.messages, c.warning), 1) << run.messages;
    const auto at = run.report.find(c.warning);
    ASSERT_NE(at, std::string::npos);
    std::string rest = run.report.substr(at + c.warning.size());
    if (c.rows == 9) {
      // The head deflection of the iteration that passed the limit: beyond it,
      // and short of where the trial converges without the limit.
      const double reached = std::stod(rest);
      EXPECT_GT(reached, 0.5);
      EXPECT_LE(reached, defl_16_5);
      EXPECT_EQ(rest.substr(0, 15), Format_ES_Text(reached) + " in.\n");
      rest = rest.substr(15);
    }
    EXPECT_EQ(rest.substr(0, ending.size()), ending);
    // The closing summary counts it once.
    EXPECT_TRUE(Contains(run.report,
                         "The following warning was reported 1 times\n\n\n"
                         "**** Warning - Incomplete Pile-head Deflection vs. Pile Length ****\n\n"
                         "A trial length of the pile-head deflection vs. pile length analysis did not \n"
                         "converge within the iterations limit or passed the maximum deflection limit. \n"))
        << run.report;
    // In the message file right after the trial it ends.
    const std::string trial = "Computing lateral response of pile for load case number 1, trial length ";
    EXPECT_EQ(Count(run.messages, trial), c.rows + 1);
    EXPECT_TRUE(Contains(run.messages, trial + std::to_string(c.rows + 1) + "\n\n" + c.warning));
    // In the report right after the last row kept.
    const std::string last_row = c.rows == 9 ? "\n   18.00000 " : "\n   19.50000 ";
    const auto row = run.report.find(last_row);
    ASSERT_NE(row, std::string::npos);
    EXPECT_EQ(run.report.find("\n\n" + c.warning, row), run.report.find('\n', row + 1));
    // The rows kept are the series' own, and the pile's own length is back.
    ASSERT_EQ(mp->Num_DL_Points[1], c.rows);
    EXPECT_EQ(Count(run.plot, "Line 12: pile length (in)"), c.rows);
    for (int j = 1; j <= c.rows; ++j) {
      EXPECT_EQ(mp->DL_Length[j], free_mp->DL_Length[j]) << j;
      EXPECT_EQ(mp->DL_HeadDefl[j], free_mp->DL_HeadDefl[j]) << j;
    }
    EXPECT_EQ(mp->PileLength, 360.0);
    EXPECT_EQ(mp->HInc, 3.6);
    EXPECT_TRUE(Contains(run.report, "Summary of Pile-head Responses for Conventional Analyses"));
    EXPECT_NEAR(mp->HeadDefl[1], free_mp->HeadDefl[1], 1e-12);
  }
}

// A slender bar 20 ft above the ground under 45 kips of thrust, near its
// buckling load: shortening the embedded part lowers that load. The 30 ft pile
// converges beyond a deflection limit of 5 in, and the 28 ft pile and the
// shorter ones are past buckling, within the limit or not: each is named below
// the last row, with its length and the reason, and left out; the rows are
// those of the same series with a limit of 1000 in.
TEST(DeflectionVsLengthRun, LengthsBeyondTheLimitOrPastBucklingAreNamed) {
  auto free_mp = Make_Model();
  const test::RunResult free_run = test::Run_Input(*free_mp, test::Round_Bar_Input(1000.0, true, 45000.0, ""));
  ASSERT_EQ(free_mp->Num_DL_Points[1], 6) << free_run.report;  // 40 ft down to 30 ft
  EXPECT_EQ(free_run.status, -417) << free_run.messages;
  auto mp = Make_Model();
  const test::RunResult run = test::Run_Input(*mp, test::Round_Bar_Input(5.0, true, 45000.0, ""));
  EXPECT_EQ(run.status, -300) << run.messages;
  ASSERT_EQ(mp->Num_DL_Points[1], 5) << run.report;
  for (int j = 1; j <= 5; ++j) {
    EXPECT_EQ(mp->DL_Length[j], free_mp->DL_Length[j]) << j;
    EXPECT_EQ(mp->DL_HeadDefl[j], free_mp->DL_HeadDefl[j]) << j;
  }
  ASSERT_EQ(free_mp->DL_Length[6], 30.0 * 12.0);
  std::string past;
  for (const char* length : {"28", "26", "24", "22"})
    past += std::string("          Load case 1 is past a buckling load of the pile at the trial pile\n"
                        "          length of ") + length + ".000 ft: its solution is no state the pile can stand in.\n";
  const std::string warning =
      "WARNING:  Load case 1 passed the maximum deflection limit of 5.0000E+00 in at\n"
      "          the trial pile length of 30.000 ft: the pile-head deflection reached\n"
      "          " + Format_ES_Text(free_mp->DL_HeadDefl[6]) + " in.\n" + past +
      "          The results end with the pile length solved before the first of them.\n";
  EXPECT_EQ(Count(run.messages, warning), 1) << run.messages;
  // Below the last row.
  const auto last_row = run.report.find("\n   32.00000 ");
  ASSERT_NE(last_row, std::string::npos) << run.report;
  EXPECT_EQ(run.report.find("\n\n" + warning), run.report.find('\n', last_row + 1)) << run.report;
  EXPECT_TRUE(Contains(run.report, "**** Warning - Incomplete Pile-head Deflection vs. Pile Length ****\n"));
  EXPECT_TRUE(Contains(run.report, "**** Warning - Pile Past Its Buckling Load ****\n"));
  // The pile's own length stands below its buckling load: the load case has no warning.
  EXPECT_FALSE(Contains(run.report, "Load case 1 is past a buckling load of the pile at an axial thrust"));
}

// The same bar over 110 pci under 60 kips is past its buckling load (near 52
// kips) at its own length: the load case keeps its results with a warning, and
// every length of the series, its own included, is named and left out.
TEST(DeflectionVsLengthRun, SeriesOfAPilePastBucklingAtItsOwnLengthNamesEveryLength) {
  auto mp = Make_Model();
  const test::RunResult run =
      test::Run_Input(*mp, test::Round_Bar_Input({40.0, 20.0, 110.0}, 1000.0, true, 60000.0, ""));
  EXPECT_EQ(run.status, -417) << run.messages;
  EXPECT_EQ(mp->Num_Converged_Cases, 1);
  EXPECT_EQ(mp->Num_DL_Points[1], 0);
  EXPECT_EQ(Count(run.report, "Load case 1 is past a buckling load of the pile at an axial thrust of"), 1);
  std::string named;
  for (int ft = 40; ft >= 22; ft -= 2)
    named += "          Load case 1 is past a buckling load of the pile at the trial pile\n"
             "          length of " + std::to_string(ft) + ".000 ft: its solution is no state the pile can stand in.\n";
  named.replace(0, 10, "WARNING:  ");
  EXPECT_EQ(Count(run.report, named + "          No pile length was solved before the first of them.\n"), 1)
      << run.report;
  EXPECT_TRUE(Contains(run.plot, "    0  ")) << run.plot;
}


// The 6 in elastic round bar, `feet` long in 40 increments, over an elastic
// subgrade of 100 pci from 5 ft below its head; a head shear of 100 lbs, the
// series asked for where `series` is set. Lengths of 8 and 10 ft put a node on
// the top of the soil (60 in = 25 x 2.4 in = 20 x 3 in).
std::string Bar_With_Soil_From_Five_Feet(double feet, bool series) {
  std::ostringstream v;
  v.precision(17);
  v << "TARVOP11\nTITLE\nElastic round bar 6 in across, soil from 5 ft\n\n\n\n\nOPTIONS\nUnits USCS\n"
       "UseLRFD NO\nLoading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseTipMoment NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
       "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n40\nIterationsLimit\n100\n"
       "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\n"
       "PrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n1\n1\n11\n"
    << feet << "\n2\n" << test::kRoundBarModulus << "\n6.0\n6.0\n28.274334\n28.274334\n" << test::kRoundBarInertia
    << "\n" << test::kRoundBarInertia
    << "\nSOIL LAYERS\n1\n16 5.0 60.0\n110.0 100.0\n110.0 100.0\nPILE BATTER AND SLOPE\n0.0\n0.0\n"
       "LOADING\n1\n1 1 100.0 0.0 0.0 "
    << (series ? "0 1" : "1 1") << "\nEND\n";
  return v.str();
}

// Every row of the series is the pile of the length it prints, as an input of
// that length gives it: 0.4 x 240 in is 95.99999999999997 in, whose node meant
// for the top of the soil lands a hair above it and takes no spring, and the
// row deflected a quarter more than the 8 ft pile does.
TEST(DeflectionVsLengthRun, EachRowIsThePileOfTheLengthItPrints) {
  auto series_mp = Make_Model();
  const test::RunResult series = test::Run_Input(*series_mp, Bar_With_Soil_From_Five_Feet(20.0, true));
  ASSERT_EQ(series.status, 0) << series.messages;
  ASSERT_EQ(series_mp->Num_DL_Points[1], 14) << series.report;  // 20 ft down to 7 ft
  // Rows by their trial: 20 ft, 13 ft (0.65 x 240 is 155.99999999999997 in),
  // 10 ft, 9 ft (107.99999999999999 in) and 8 ft.
  for (const int j : {1, 8, 11, 12, 13}) {
    const double feet = 21 - j;
    SCOPED_TRACE(feet);
    auto mp = Make_Model();
    const test::RunResult own = test::Run_Input(*mp, Bar_With_Soil_From_Five_Feet(feet, false));
    ASSERT_EQ(own.status, 0) << own.messages;
    EXPECT_EQ(series_mp->DL_Length[j], mp->PileLength);
    EXPECT_EQ(series_mp->DL_Length[j], 12.0 * feet);
    // The same equations solved from another start: equal within the convergence tolerance.
    constexpr double kConvergence = 1e-5;
    EXPECT_NEAR(series_mp->DL_HeadDefl[j], mp->HeadDefl[1], kConvergence);
    EXPECT_NEAR(series_mp->DL_HeadDefl[j], mp->YNode[1], kConvergence);
  }
}


// One shaft in two input forms, 20 m in SI and 65.6168 ft in US customary
// units, with a layer boundary at 6 m. The row of 30 % is a pile whose tip is
// that boundary in both: in feet its length, 19.685039... ft, runs past the
// print (19.68504), and the trial is the fraction of the pile, not the printed
// rounding of it (which put the tip into the layer below, a row 0.5 % off).
TEST(DeflectionVsLengthRun, RowWhoseLengthRunsPastThePrintIsTheFractionOfThePile) {
  auto si_mp = Make_Model();
  const test::RunResult si = test::Run_Input(*si_mp, test::Read_File(test::Example_Path("sand_shaft_si.inp")));
  auto us_mp = Make_Model();
  const test::RunResult us = test::Run_Input(*us_mp, test::Read_File(test::Example_Path("sand_shaft_us.inp")));
  ASSERT_LE(si.status, 0) << si.messages;
  ASSERT_LE(us.status, 0) << us.messages;
  constexpr int kThirtyPercent = 15;
  constexpr double kInchesPerMeter = 1000.0 / 25.4;
  for (const int k : {1, 2}) {
    SCOPED_TRACE(k);
    ASSERT_GE(si_mp->Num_DL_Points[k], kThirtyPercent);
    ASSERT_GE(us_mp->Num_DL_Points[k], kThirtyPercent);
  }
  // The rows of the latest series, load case 2.
  EXPECT_EQ(si_mp->DL_Length[kThirtyPercent], 6.0);
  EXPECT_NEAR(us_mp->DL_Length[kThirtyPercent], 6.0 * kInchesPerMeter, 1e-12 * us_mp->DL_Length[kThirtyPercent]);
  // The twins agree within the US run's convergence tolerance (1e-5 in).
  constexpr double kConvergence = 1e-5;
  EXPECT_NEAR(us_mp->DL_HeadDefl[kThirtyPercent], kInchesPerMeter * si_mp->DL_HeadDefl[kThirtyPercent], kConvergence);
}

// A shaft of 0.6 m over 47.3 m and 1.2 m below, 50 m in all: the trial pile of
// 47.5 m ends in the lower section with the node above it in the upper one, so
// the solver's tip rows are not symmetric there. Each length of the series is
// named past buckling where the full determinant of its own equations, found
// here, has a critical load below the thrust, and only there: at 5,000 kN every
// length but 47.5 m (whose first critical load is above 7,000 kN); at 9,000 kN
// every length, 47.5 m past two.
TEST(DeflectionVsLengthRun, LengthsEndingInAnotherSectionAreNamedPastEachCriticalLoad) {
  const test::Sectioned_Shaft shaft{{{47.3, 0.6, 25.0e6}, {2.7, 1.2, 25.0e6}}, 100.0, 100};
  for (const double thrust : {5000.0, 9000.0}) {
    SCOPED_TRACE(thrust);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, test::Sectioned_Shaft_Input(shaft, {thrust}, 2, 20.0, 0.0, true));
    ASSERT_EQ(mp->Num_Converged_Cases, 1) << run.report;
    // The warning's paragraph as one line.
    std::string report = run.report;
    for (auto at = report.find("\n          "); at != std::string::npos; at = report.find("\n          ", at))
      report.replace(at, 11, " ");
    int asymmetric = 0;
    for (int t = 1; t <= 19; ++t) {
      const double length = 50.0 * (1.0 - 0.05 * (t - 1));
      SCOPED_TRACE(length);
      const test::FD_Pile p = test::Sectioned_Shaft_System(shaft, 2, length);
      if (p.EI[p.N] != p.EI[p.N - 1]) ++asymmetric;
      const int below = test::FD_Critical_Loads_Below(test::FD_Critical_Loads(p, thrust, 300), thrust);
      if (length == 47.5) {
        EXPECT_EQ(below, thrust == 5000.0 ? 0 : 2);
      }
      char named[120];
      std::snprintf(named, sizeof named, "Load case 1 is past a buckling load of the pile at the trial pile length of %.3f m",
                    length);
      EXPECT_EQ(Contains(report, named), below > 0) << run.report;
    }
    EXPECT_EQ(asymmetric, 1);
  }
}

}  // namespace
}  // namespace tarvo
