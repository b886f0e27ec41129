// LRFD performance checks: the moment capacity interpolated in the thrust list,
// a ratio of exactly 1 failing, an elastic section without capacity, the count
// of failed combinations with warning -400, the governing cell, a section
// without a shear capacity, and a combination without a solution.
#include "06_analyses/print_lrfd_results_by_load_combination.h"

#include <gtest/gtest.h>

#include <string>

#include "06_analyses/print_summary_pile_head_responses.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Section 1 has moment-curvature curves at 10 and 30 kips with nominal moments
// 1e6 and 2e6 in-lb; section 2 is elastic. phi_M = 0.9 for both combinations.
// Combination 1: P = 18000 lbs lies between 0.9 x 10 and 0.9 x 30 kips, so the
// capacity is 0.9e6 + (18000 - 9000) (2e6 - 1e6) / (30000 - 10000) = 1.35e6,
// and a developed moment of 1.35e6 is a ratio of exactly 1: it fails.
// Combination 2: P = 5000 lbs, below 0.9 x 10 kips: capacity 0.9e6, moment
// -450000, ratio 0.5.
void Set_Two_Combinations(Model& m) {
  m.IUNITS = i_Units_USCS;
  Set_Unit_Labels(m, m.IUNITS);
  m.b_UseLRFD = true;
  m.NumLoadCases = 2;
  m.Num_Pile_Sections = 2;
  m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
  m.Pile_Sections[2].Section_Type_Code = kSectionElastic;
  m.NumLRFDThrusts = 2;
  m.LRFDThrust[1] = 10.0, m.LRFDThrust[2] = 30.0;
  m.StoreNominalMoment[1][1] = 1.0e6, m.StoreNominalMoment[1][2] = 2.0e6;
  for (int j = 1; j <= 2; ++j) {
    m.LRFD_MomentResistanceFactor[j] = 0.9;
    m.LRFD_ShearResistanceFactor[j] = 0.75;
    m.LRFD_CombinationName[j] = "Combination " + std::to_string(j);
    m.b_CaseConverged[j] = true;
  }
  m.FactoredAxial[1] = 18000.0;
  m.FactoredAxial[2] = 5000.0;
  m.MaxMomentBySection[1][1] = 1.35e6;
  m.MaxMomentBySection[2][1] = -450000.0;
  m.MaxMomentBySection[1][2] = 777.0;
  m.MaxShearBySection[1][1] = 100.0;
}

TEST(LRFDPerformanceChecks, InterpolatedCapacityAndTheRatioOfOne) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Two_Combinations(m);
  Print_Summary_Pile_Head_Responses(m);  // wide report: sets the column list and prints both blocks
  EXPECT_NEAR(m.FactoredMomentCapacity[1][1], 1.35e6, 1e-6);
  EXPECT_NEAR(m.FactoredMomentCapacity[2][1], 0.9e6, 1e-6);
  EXPECT_NEAR(m.MomentFraction[2][1], 0.5, 1e-12);
  EXPECT_EQ(m.MomentFraction[1][2], 0.0);  // elastic: no capacity
  EXPECT_EQ(m.i_WorstMomentCombination, 1);
  EXPECT_EQ(m.i_WorstMomentSection, 1);
  EXPECT_EQ(m.Warning_Count[400], 1);

  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "LRFD Performance by Load Case Combination"));
  EXPECT_EQ(Count(report, "    FAIL    "), 1);
  EXPECT_EQ(Count(report, "    Pass    "), 1);
  EXPECT_EQ(Count(report, "  Infinite  "), 2);     // the elastic section in both combinations
  EXPECT_EQ(Count(report, "     N/A    "), 4);     // its fraction and pass/fail cells
  EXPECT_TRUE(Contains(report, "\n1 LRFD load combinations have failed the moment capacity check.\n"));
  EXPECT_FALSE(Contains(report, "shear capacity check"));  // no shear check in this table
  // Case and section cells: the case number on the first section's row only.
  EXPECT_TRUE(Contains(report, "\n  1     1      "));
  EXPECT_TRUE(Contains(report, "\n        2      "));
  EXPECT_TRUE(Contains(report, "\nLRFD Load Case No.                    = 1\nPile Section No.                      = 1\n"));
}

TEST(LRFDPerformanceChecks, InputMPhiSectionInterpolatesInItsOwnThrusts) {
  // Section 1 is an input M-EI section whose curves lie at 20, 40 and 60 kips
  // (nominal moments 3e6, 5e6, 9e6 in-lb), not at the LRFD thrusts 10 and 30.
  // Combination 1, P = 45000 lbs, phi = 0.9: 0.9 x 40 kips = 36000 < P <= 0.9 x
  // 60 kips = 54000, so the capacity is 0.9 x 5e6 + (45000 - 36000) (9e6 - 5e6)
  // / (60000 - 40000) = 4.5e6 + 1.8e6 = 6.3e6. Combination 2, P = 5000 lbs,
  // lies below 0.9 x 20 kips: 0.9 x 3e6 = 2.7e6.
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Two_Combinations(m);
  m.Pile_Sections[1].Section_Type_Code = kSectionInputMPhi;
  m.StoreThrustList[1].Num = 3;
  const double thrust[4] = {0.0, 20.0, 40.0, 60.0}, moment[4] = {0.0, 3.0e6, 5.0e6, 9.0e6};
  for (int t = 1; t <= 3; ++t) {
    m.StoreThrustList[1].Thrust[t] = thrust[t];
    m.StoreNominalMoment[1][t] = moment[t];
  }
  m.FactoredAxial[1] = 45000.0;
  Print_Summary_Pile_Head_Responses(m);
  constexpr double kRoundOff = 1e-6;
  EXPECT_NEAR(m.FactoredMomentCapacity[1][1], 6.3e6, kRoundOff);
  EXPECT_NEAR(m.FactoredMomentCapacity[2][1], 2.7e6, kRoundOff);
}

TEST(LRFDPerformanceChecks, NarrowReportWithShearCapacityPrintsTwoTables) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Two_Combinations(m);
  m.b_PrintNarrowReport = true;
  m.Pile_Sections[1].b_ShearCapacityGiven = true;
  m.Pile_Sections[1].ShearCapacity = 1000.0;  // combination 1: 100 / 750, combination 2: 0
  Print_Summary_Pile_Head_Responses(m);
  const std::string report = sinks.report();
  // Each table's line speaks of its own check: the moment table's failure does
  // not make the shear table's pass untrue, nor the reverse.
  EXPECT_EQ(Count(report, "LRFD load combinations have"), 2);
  // Section 2, elastic, has neither capacity: it is named as not checked.
  const auto moment_line = report.find(
      "\n\n1 LRFD load combinations have failed the moment capacity check.\n"
      "Pile section 2 has no moment capacity to check and was not checked.\n\n");
  const auto shear_line = report.find(
      "\n\nAll LRFD load combinations have passed the shear capacity check for pile section 1.\n"
      "Pile section 2 has no shear capacity to check and was not checked.\n");
  ASSERT_NE(moment_line, std::string::npos) << report;
  ASSERT_NE(shear_line, std::string::npos) << report;
  EXPECT_LT(moment_line, shear_line);
  EXPECT_NEAR(m.ShearFraction[1][1], 100.0 / 750.0, 1e-12);
  EXPECT_EQ(m.Warning_Count[400], 1);  // the moment table's failure only
  EXPECT_TRUE(Contains(report, "The load case and pile section with the greatest level of developed shear \ncapacity:\n"));
}

TEST(LRFDPerformanceChecks, CombinationWithoutSolutionIsNotChecked) {
  // Combination 1 ended with runtime error 10 while its cells still hold the
  // moments of the fixture, which would fail at a ratio of exactly 1. It is not
  // checked: no failure, no warning, and combination 2 governs.
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Two_Combinations(m);
  m.b_CaseConverged[1] = false;
  m.i_CaseRuntimeError[1] = 10;
  Print_Summary_Pile_Head_Responses(m);
  EXPECT_EQ(m.Warning_Count[400], 0);
  EXPECT_EQ(m.DevelopedMoment[1][1], 0.0);
  EXPECT_EQ(m.i_WorstMomentCombination, 2);
  const std::string report = sinks.report();
  EXPECT_EQ(Count(report, "    FAIL    "), 0);
  EXPECT_EQ(Count(report, "    Pass    "), 1);
  EXPECT_EQ(Count(report, "  Infinite  "), 1);  // the elastic section of combination 2 only
  // Both sections of combination 1: their numbers, phi_M = 0.9, blank value
  // cells and "No solution" for the moment check, the name.
  const std::string blank(12, ' ');
  auto row = [&](const std::string& head) {
    return head + " " + "    0.90    " + " " + blank + " " + blank + " " + blank + " " + " No solution" + " " +
           blank + " " + blank + " " + blank + " " + "Combination 1" + std::string(32, ' ') + "\n";
  };
  EXPECT_TRUE(Contains(report, "\n" + row("  1     1   ") + row("        2   "))) << report;
  EXPECT_TRUE(Contains(report,
                       "\n\nLRFD Load Case No. 1 has no solution due to runtime error No. 10 and was not checked.\n"
                       "The other LRFD load combinations have passed the moment capacity check for pile section 1.\n"
                       "Pile section 2 has no moment capacity to check and was not checked.\n"))
      << report;
  EXPECT_TRUE(Contains(report, "\nLRFD Load Case No.                    = 2\n"));

  // With neither solved no section is checked and no cell governs.
  auto none_mp = Make_Model();
  CapturedSinks none_sinks(*none_mp);
  Set_Two_Combinations(*none_mp);
  none_mp->b_CaseConverged[1] = none_mp->b_CaseConverged[2] = false;
  Print_Summary_Pile_Head_Responses(*none_mp);
  const std::string none = none_sinks.report();
  EXPECT_EQ(Count(none, "has no solution and was not checked."), 2);
  EXPECT_FALSE(Contains(none, "have passed")) << none;
  EXPECT_FALSE(Contains(none, "greatest level")) << none;
  EXPECT_TRUE(Contains(none, "\n\n\nNo LRFD load combination has a solution: no pile section was checked.\n"))
      << none;
}

TEST(LRFDPerformanceChecks, SectionWithoutShearCapacityHasNoShearCheck) {
  // Three drilled-shaft sections: 1 (nodes 1-29) and 3 (nodes 61-101) with shear
  // capacities of 1000 and 800 lbs, 2 (nodes 30-60) without one. phi_V = 0.75.
  // Combination 1: shears 100 (section 1), 5000 (section 2) and 400 lbs at node 70
  // (section 3, ratio 400 / 600 = 2/3, the greatest). Moments are small.
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Two_Combinations(m);
  m.Num_Pile_Sections = 3;
  const int first[4] = {0, 1, 30, 61}, last[4] = {0, 29, 60, 101};
  const double capacity[4] = {0.0, 1000.0, 0.0, 800.0};
  for (int s = 1; s <= 3; ++s) {
    Section_Record& r = m.Pile_Sections[s];
    r.Section_Type_Code = kSectionDrilledShaft;
    r.ShearCapacity = capacity[s];
    r.b_ShearCapacityGiven = capacity[s] > 0.0;
    m.i_FirstNodeInSection[s] = first[s];
    m.i_LastNodeInSection[s] = last[s];
    m.StoreNominalMoment[s][1] = 1.0e6, m.StoreNominalMoment[s][2] = 2.0e6;
    for (int j = 1; j <= 2; ++j) m.MaxMomentBySection[j][s] = 1000.0;
  }
  for (int n = 1; n <= 101; ++n) m.XNode[n] = 12.0 * (n - 1);
  m.MaxShearBySection[1][1] = 100.0, m.NodeOfMaxShearBySection[1][1] = 1;
  m.MaxShearBySection[1][2] = 5000.0, m.NodeOfMaxShearBySection[1][2] = 45;
  m.MaxShearBySection[1][3] = -400.0, m.NodeOfMaxShearBySection[1][3] = 70;
  Print_Summary_Pile_Head_Responses(m);  // wide, with the shear columns of section 1
  EXPECT_EQ(m.ShearFraction[1][2], 0.0);
  EXPECT_EQ(m.Warning_Count[400], 0);
  EXPECT_EQ(m.i_WorstShearCombination, 1);
  EXPECT_EQ(m.i_WorstShearSection, 3);
  const std::string report = sinks.report();
  EXPECT_EQ(Count(report, "    FAIL    "), 0);
  // Section 2's capacity, fraction and pass/fail cells in both combinations.
  EXPECT_EQ(Count(report, "     N/A    "), 6);
  EXPECT_TRUE(Contains(report,
                       "\nAll LRFD load combinations have passed the moment capacity check for all pile sections.\n"
                       "All LRFD load combinations have passed the shear capacity check for pile sections 1 and 3.\n"
                       "Pile section 2 has no shear capacity to check and was not checked.\n"));
  // The section's own node of largest shear, 69 ft below the head.
  EXPECT_TRUE(Contains(report, "Pile Section No.                      = 3\n"
                               "Node Number of Maximum Shear Force    = 70\n"
                               "Depth of Maximum Developed Shear      = 69.00 ft\n"
                               "Maximum Developed Shear Force         = -400.00 lbs\n"
                               "Factored Shear Capacity at Node       = 600.00 lbs\n"
                               "Fraction of Allowable Shear Capacity  = 0.6667\n"))
      << report;
}

}  // namespace
}  // namespace tarvo
