// A whole run of the elastic-subgrade example with every special analysis asked
// for: deflection against length, p-y curves at output depths, stiffness matrix,
// pushover and buckling, in the order of the plot file, ending normally.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Example_Path;
using test::Read_File;
using test::Replaced;
using test::Run_Input;

TEST(SpecialAnalysesRun, EveryAnalysisOfTheElasticSubgradeExample) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
  input = Replaced(input, "ComputePushover NO", "ComputePushover YES");
  input = Replaced(input, "ComputePileBuckling NO", "ComputePileBuckling YES");
  input = Replaced(input, "PrintPYCurves NO", "PrintPYCurves YES");
  // The sixth value 0 asks for deflection against length (1 turns it off).
  input.erase(input.rfind("\nEND"));  // the data sections go before the closing END
  input += std::string(
                   "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1  2.0\n2  5.0\n"
                   "FOUNDATION STIFFNESS\n0\n3\n1\n"
                   "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.03\n0.01\n0.0\n"
                   "DATA PILE BUCKLING ANALYSIS\n0\n4\n100.0\n0.0\n0.0\n0.0\n0.0\n20000.0\nEND\n");
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_TRUE(Contains(run.messages, "The analysis ended normally.")) << run.messages;
  const std::string& plot = run.plot;
  const char* const order[] = {"Line 6 ", "Line 11a", "Line 12", "Line 13", "Line 14", "Line 15",
                               "Line 16po", "Line 9po", "Line 10po", "Line 16:", "Line 17:", "Line 17a",
                               "Line 18: axial"};
  std::size_t at = 0;
  for (const char* label : order) {
    const auto found = plot.find(label, at);
    ASSERT_NE(found, std::string::npos) << label;
    at = found;
  }
  EXPECT_TRUE(Contains(run.report, "Summary of Pile-head Responses for Conventional Analyses"));
  EXPECT_TRUE(Contains(run.report, "Computed Pile-head Stiffness Matrix Values"));
  EXPECT_TRUE(Contains(run.report, "Results of Push-over Analysis"));
  EXPECT_TRUE(Contains(run.report, "Results of Pile Buckling Analysis"));
  EXPECT_TRUE(Contains(run.report, "p-y Curves Reported for Specified Depths"));
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The soft-clay example on ground sloping at 10 degrees with curves at 5 and 30 ft,
// both in soft clay: each depth has a (+) and a (-) curve, so "Line 6" announces
// four curves and four follow, whether they are printed before the load cases or,
// extended to the largest deflections, after them.
TEST(SpecialAnalysesRun, PYCurvesOnSlopingGroundCountTwoPerSoftClayDepth) {
  for (bool extended : {false, true}) {
    std::string input = Read_File(Example_Path("softclay_us.inp"));
    input = Replaced(input, "PrintPYCurves NO",
                     extended ? "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES" : "PrintPYCurves YES");
    input = Replaced(input, "PILE BATTER AND SLOPE\n0.0\n0.0", "PILE BATTER AND SLOPE\n10.0\n0.0");
    input.erase(input.rfind("\nEND"));
    input += "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1  5.0\n2  30.0\nEND\n";
    auto mp = Make_Model();
    const auto run = Run_Input(*mp, input);
    // The example's series of deflection against pile length stop early: warning -415.
    EXPECT_EQ(run.status, -415) << extended << run.messages;
    const std::string& plot = run.plot;
    EXPECT_EQ(Count(plot, "    4" + std::string(114, ' ') + "Line 6 : number of output p-y curves\n"), 1) << extended;
    EXPECT_EQ(Count(plot, "Line 7:  (+) Soft clay"), 2) << extended;
    EXPECT_EQ(Count(plot, "Line 7:  (-) Soft clay"), 2) << extended;
    EXPECT_EQ(Count(plot, "Line 7"), 4) << extended;
    EXPECT_EQ(Count(plot, "Line 8("), 4 * 17) << extended;
    // Extended curves come after the load cases' records.
    EXPECT_EQ(plot.find("Line 6 ") > plot.find("Line 9:"), extended) << extended;
    EXPECT_EQ(Count(run.report, "p-y Curves Reported for Specified Depths"), 1) << extended;
  }
}

// The soft-clay example with a deflection limit of 1 in and stiffness method 2
// stepping the head deflection 0.5, 1.0, 1.5, 2.0 in: the step at 1.0 in stops
// the matrix, so only the 0.5 in row is a stiffness.
TEST(SpecialAnalysesRun, StiffnessMatrixStoppedByTheDeflectionLimitShowsOnlySolvedRows) {
  std::string input = Read_File(Example_Path("softclay_us.inp"));
  input = Replaced(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
  input = Replaced(input, "MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n1.0");
  input = Replaced(input, "LOADING\n3\n", "LOADING\n2\n");
  input = Replaced(input, "3 1 30000.0 0.0 50000.0 1 1\n", "");
  input.erase(input.rfind("\nEND"));
  input += "\nFOUNDATION STIFFNESS\n2\n4\n1\n2.0\n0.01\nEND\n";
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_EQ(mp->Num_Converged_Cases, 2);
  // The series of deflection against pile length stop early as well (-415).
  EXPECT_EQ(mp->Warning_Count[410], 1);
  EXPECT_EQ(mp->Warning_Count[415], 2);
  EXPECT_EQ(run.status, -300);
  EXPECT_TRUE(Contains(run.messages, "The analysis ended with one or more warning messages."));
  EXPECT_TRUE(Contains(run.report, "**** Warning - Incomplete Pile-head Stiffness Matrix ****"));
  const std::string dashes =
      "  -----------  -----------  -----------  -----------  -----------  -----------\n";
  const std::string stop =
      "Loading step 2 reached the maximum allowable deflection; no later step was solved.\n";
  const auto first = run.report.find(dashes);
  ASSERT_NE(first, std::string::npos);
  // One row, the prescribed 0.5 in, then the stop line; the rotation table has no row.
  const auto row_end = run.report.find('\n', first + dashes.size());
  EXPECT_EQ(run.report.substr(first + dashes.size(), 13), "    0.5000000");
  EXPECT_EQ(run.report.substr(row_end + 1, stop.size()), stop);
  // The stopped step imposed a head deflection of 1.0 in and no slope.
  EXPECT_TRUE(Contains(run.report, "\nLoading step = 2\nIteration Count = 6\n\nDeflection =         1.00000 in\n"
                                   "Slope      =         0.00000\n\n"))
      << run.report;
  const auto second = run.report.find(dashes, row_end);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(run.report.substr(second + dashes.size(), stop.size()), stop);
  EXPECT_FALSE(Contains(run.report, "Not-a-Numbe"));
  EXPECT_TRUE(Contains(run.plot, "    0" + std::string(114, ' ') +
                                     "Line 14: Number of stiffness matrix K-values computed\n"));
  EXPECT_FALSE(Contains(run.plot, "Line 15"));
}

// The elastic-subgrade example with a deflection limit of 0.09 m and stiffness
// method 2 in two steps: deflections of 0.01 and 0.02 m, then rotations of 0.08
// and 0.16 rad at zero head deflection. A long pile turned by a slope s at a
// head held in place deflects most at beta x = pi / 4, by (s / beta) exp(-pi / 4)
// sin(pi / 4): 0.073 m and 0.146 m with beta = (Es / 4 EI)^(1/4) = 0.354 / m.
// The springs are linear, so the fourth step converges, at the sixth solution,
// beyond the limit at depth while its head stays at zero: that is the matrix's
// deflection-limit stop, not a stiffness.
TEST(SpecialAnalysesRun, StiffnessMatrixStepBeyondTheLimitAtDepthStopsTheMatrix) {
  const double Es = 20000.0 * 0.6, EI = 30.0e6 * 6361725123.5e-12;
  const double beta = std::pow(Es / (4.0 * EI), 0.25);
  const double peak = std::exp(-std::acos(-1.0) / 4.0) * std::sqrt(0.5) / beta;
  ASSERT_LT(0.08 * peak, 0.09);
  ASSERT_GT(0.16 * peak, 0.09);
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
  input = Replaced(input, "MaxDeflectionLimit\n2.54", "MaxDeflectionLimit\n0.09");
  input.erase(input.rfind("\nEND"));
  input += "\nFOUNDATION STIFFNESS\n2\n2\n1\n0.02\n0.16\nEND\n";
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_EQ(run.status, -410) << run.messages;
  EXPECT_EQ(mp->Num_Kmatrix_Cases_Solved, 3);
  EXPECT_EQ(mp->i_Kmatrix_Stop_Reason, i_Kmatrix_Stop_Deflection_Limit);
  // The step imposed a rotation at a head held in place.
  EXPECT_TRUE(Contains(run.report,
                       "\nLoading step = 4\nIteration Count = 6\n\nDeflection =         0.00000 m\n"
                       "Slope      =         0.16000\n\n"));
  EXPECT_TRUE(Contains(
      run.report, "\nLoading step 4 reached the maximum allowable deflection; no later step was solved.\n"));
  EXPECT_TRUE(Contains(run.report, "**** Warning - Incomplete Pile-head Stiffness Matrix ****"));
  EXPECT_EQ(mp->i_Error_Code, 0);
}

// Fixed-head pushover steps of 0.05 and 0.12 m on the elastic-subgrade example
// with a deflection limit of 0.09 m: linear springs converge at any deflection,
// but the second step's solution is beyond the limit, so it is the pushover's
// failed step (runtime error 248) and no results table is printed.
TEST(SpecialAnalysesRun, PushoverStepConvergedBeyondTheLimitEndsTheAnalysis) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "ComputePushover NO", "ComputePushover YES");
  input = Replaced(input, "MaxDeflectionLimit\n2.54", "MaxDeflectionLimit\n0.09");
  input.erase(input.rfind("\nEND"));
  input += "\nPILE PUSHOVER ANALYSIS DATA\n1\n2\n2\n0.05\n0.12\n0.0\nEND\n";
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_EQ(mp->Num_Converged_Cases, 1);
  EXPECT_TRUE(Contains(run.report, "\n**** Runtime Error No. 248 ****\n")) << run.report;
  EXPECT_TRUE(Contains(run.messages, "The analysis ended due to runtime error No. 48."));
  EXPECT_FALSE(Contains(run.report, "Results of Push-over Analysis"));
  EXPECT_EQ(Count(run.plot, "Line 9po"), 1);  // the first step only
}

// The elastic-subgrade example (sqrt(Es EI) = sqrt(12000 kPa x 190852 kN-m2) =
// 47,856 kN) with buckling steps at 0 and 55,000 kN: the second step is past
// buckling and left out, named by a warning, so no capacity can be estimated.
TEST(SpecialAnalysesRun, BucklingPastTheBucklingLoadReportsNoCapacity) {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "ComputePileBuckling NO", "ComputePileBuckling YES");
  input.erase(input.rfind("\nEND"));
  input += "\nDATA PILE BUCKLING ANALYSIS\n0\n2\n100.0\n0.0\n0.0\n0.0\n0.0\n55000.0\nEND\n";
  auto mp = Make_Model();
  const auto run = Run_Input(*mp, input);
  EXPECT_EQ(run.status, -300) << run.messages;
  ASSERT_EQ(mp->Num_Buckling_Points, 1);
  EXPECT_TRUE(Contains(run.report, "WARNING:  Pile buckling trial 2 is past a buckling load of the pile at an axial\n"
                                   "          thrust of 5.5000E+04 kN: its solution is no state the pile can stand\n"
                                   "          in.\n"))
      << run.report;
  EXPECT_TRUE(Contains(run.report, "\nNo pile buckling capacity is reported.\n"));
  EXPECT_TRUE(Contains(run.report, "**** Warning - No Pile Buckling Capacity ****"));
  EXPECT_TRUE(Contains(run.report, "**** Warning - Pile Past Its Buckling Load ****"));
  EXPECT_FALSE(Contains(run.report, "Axial Buckling capacity is limited"));
  EXPECT_TRUE(Contains(run.plot, "    1   Not-a-Number   Not-a-Number   Not-a-Number "));
}

}  // namespace
}  // namespace tarvo
