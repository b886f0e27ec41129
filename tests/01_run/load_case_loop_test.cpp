// The load-case loop on a pile built in the test, with the p-y criteria stubbed:
// convergence after at least six solutions, runtime errors 9, 10 and 28 ending
// only their case, cases that are not run, and the counts of the run.
#include "01_run/load_case_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "11_services/errors.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

constexpr double kSpring = 500.0;  // lb/in per in
constexpr double kEI = 3e6 * 1e4;  // lb-in^2
constexpr double kShear = 10000.0; // lbs

int g_calls = 0;
enum class Soil { kLinear, kAlternating, kNotANumberLater };
Soil g_soil[3] = {Soil::kLinear, Soil::kLinear, Soil::kLinear};  // by load case

// A spring of kSpring; or one that doubles on every other call, so the deflections
// never settle; or one that turns into not-a-number after the first pass.
void Stub_Criterion(Model& m, int) {
  ++g_calls;
  const Soil soil = g_soil[m.i_Current_Load_Case <= 2 ? m.i_Current_Load_Case : 0];
  double es = kSpring;
  if (soil == Soil::kAlternating && g_calls % 2 == 0) es = 2.0 * kSpring;
  if (soil == Soil::kNotANumberLater && g_calls > 1) es = std::numeric_limits<double>::quiet_NaN();
  for (int n = m.CurFirstNode; n <= m.CurLastNode; ++n) m.EsNode[n] = es;
}

std::vector<PY_Criterion_Entry> Stubbed_Table() {
  std::vector<PY_Criterion_Entry> table(PY_Criterion_Table().begin(), PY_Criterion_Table().end());
  for (auto& e : table) e.criterion = Stub_Criterion;
  return table;
}

// A 100-ft elastic pile (EI 3e10 lb-in^2) in one elastic-subgrade layer, 100
// increments, loading type 1 with a head shear of 10 kips, US customary units.
void Build_Pile(Model& m, int cases) {
  const char* const codes[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK",
                                 "Sand",     "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock",
                                 "Vuggy LS", "Piedmont", "MassRock", "KS Loess", "Cem Silt",
                                 "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
  for (int i = 1; i <= 20; ++i) {
    std::string code = codes[i - 1];
    code.resize(10, ' ');
    m.Soil_Type_Code_Table[i] = code;
  }
  m.IUNITS = i_Units_USCS;
  Set_Unit_Labels(m, m.IUNITS);
  m.Num_Pile_Increments = 100;
  m.PileLength = m.PileLengthInput = 1200.0;
  m.Num_Pile_Sections = 1;
  m.Num_Section_Points = 2;
  m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
  m.XSectionPoint[1] = 0.0;
  m.XSectionPoint[2] = 1200.0;
  for (int k = 1; k <= 2; ++k) {
    m.WidthPoint[k] = 24.0;
    m.InertiaPoint[k] = 1e4;
    m.ModulusPoint[k] = 3e6;
    m.AreaPoint[k] = 450.0;
  }
  m.i_Number_of_Layers = 1;
  m.i_SoilLayer_py_Type[1] = 16;
  m.XLayerTop[1] = 0.0;
  m.XLayerBottom[1] = 2400.0;
  m.Max_Iterations = 100;
  m.Convergence_Tolerance = 1e-5;
  m.Max_Deflection_Limit = 100.0;
  m.NumLoadCases = m.Num_Cases_To_Run = cases;
  for (int c = 1; c <= cases; ++c) {
    m.i_LoadType[c] = 1;
    m.Load1[c] = kShear;
    m.Load2[c] = 0.0;
    m.b_RunAnalysis[c] = true;
    m.b_ComputeTopYvsLength[c] = false;
  }
  g_calls = 0;
  g_soil[0] = g_soil[1] = g_soil[2] = Soil::kLinear;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(LoadCaseLoop, LinearSoilConvergesAtTheSixthSolution) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 1);
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_Analysed_Cases, 1);
  EXPECT_EQ(m.Num_Converged_Cases, 1);
  const std::string messages = sinks.messages();
  EXPECT_TRUE(Contains(messages, "Computing lateral response of pile for load number 1\n"));
  // The deflections stop changing after the second solution, but a case needs six.
  EXPECT_TRUE(Contains(messages, "Iteration 6,"));
  EXPECT_FALSE(Contains(messages, "Iteration 7,"));
  EXPECT_TRUE(Contains(messages, "\nThe convergence criteria have been met for load case 1\n"));
  EXPECT_TRUE(Contains(messages, "\nCompleted Analysis for Load Case 1\n\n"));
  // "Iteration 1," padded to column 16, the head deflection from column 17.
  EXPECT_TRUE(Contains(messages, "\nIteration 1,    Y(top) ="));
  EXPECT_TRUE(Contains(sinks.plot(), "Line 11: Num. points on Ytop vs. Length curve for load case 1"));

  // Beam on elastic foundation, long pile: y(0) = 2 V beta / k. The check is of
  // the whole chain; the solver's own tests hold its accuracy.
  const double beta = std::pow(kSpring / (4.0 * kEI), 0.25);
  const double expected = 2.0 * kShear * beta / kSpring;
  constexpr double kWholeChain = 0.05;
  EXPECT_NEAR(m.YNode[1], expected, kWholeChain * expected);
}

TEST(LoadCaseLoop, DeflectionLimitEndsOnlyItsCaseAfterTheTenthSolution) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 2);
  g_soil[1] = Soil::kAlternating;
  // Case 1's head deflection (about 0.32 in) is beyond the limit; case 2 carries
  // a thousandth of its shear and stays within it.
  m.Max_Deflection_Limit = 1e-3;
  m.Load1[2] = kShear / 1000.0;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_Analysed_Cases, 2);
  EXPECT_EQ(m.Num_Converged_Cases, 1);
  const std::string messages = sinks.messages();
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(messages, "Iteration 11,"));
  EXPECT_EQ(Count(messages, "Iteration 12,"), 0);
  EXPECT_TRUE(Contains(report, "\n\n**** Runtime Error No. 9 ****\n\nAn error in the analysis was "
                               "detected by the program. \n\nProblem:  The computed deflection is "
                               "larger than the specified deflection iteration limit.\n\n"));
  EXPECT_TRUE(Contains(report, "          The specified deflection iteration limit is      1.0000E-03 in \n"));
  EXPECT_TRUE(Contains(messages, "accuracy \n\n          and/or increase"));
  EXPECT_FALSE(Contains(report, "accuracy \n\n          and/or increase"));
  EXPECT_TRUE(Contains(report, "Tarvo ended prematurely due to runtime error number RUN00009"));
  for (const auto& text : {messages, report})
    EXPECT_TRUE(Contains(text, "\nThe analysis ended due to runtime error No. 9.\n\n"));
  // The second case still runs and converges; a failed case gets no "Line 11".
  EXPECT_TRUE(Contains(messages, "The convergence criteria have been met for load case 2"));
  EXPECT_EQ(Count(sinks.plot(), "Line 11:"), 1);
}

TEST(LoadCaseLoop, IterationsLimitGivesTheConvergenceReport) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 1);
  g_soil[1] = Soil::kAlternating;
  m.Max_Iterations = 8;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_Analysed_Cases, 1);
  EXPECT_EQ(m.Num_Converged_Cases, 0);
  const std::string report = sinks.report();
  // The last five iterations are repeated, announced before the first of them.
  const auto announce = report.find("Analysis Case 1 has failed to converge within 8 iterations.");
  ASSERT_NE(announce, std::string::npos);
  EXPECT_LT(announce, report.find("\nIteration 4,     Y(top) ="));
  EXPECT_EQ(Count(report, "     Y(top) ="), 5);
  EXPECT_TRUE(Contains(report, "  ****  Runtime Error No. 10  ****  \n"));
  EXPECT_TRUE(Contains(report, "The analysis failed to converge within the limit of 8 iterations.\n"));
  EXPECT_FALSE(Contains(report, "The analysis ended due to"));
  EXPECT_FALSE(Contains(sinks.plot(), "Line 11:"));
}

TEST(LoadCaseLoop, ThreeIterationsRepeatEveryOneWithoutTheAnnouncement) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 1);
  m.Max_Iterations = 3;
  Run_Load_Case_Loop(m, Stubbed_Table());
  const std::string report = sinks.report();
  EXPECT_EQ(Count(report, "     Y(top) ="), 3);
  EXPECT_FALSE(Contains(report, "has failed to converge within"));
  EXPECT_TRUE(Contains(report, "Runtime Error No. 10"));
  EXPECT_EQ(m.Num_Converged_Cases, 0);
}

TEST(LoadCaseLoop, NoIterationsAllowedGoesStraightToTheConvergenceReport) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 1);
  m.Max_Iterations = 0;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.Num_Analysed_Cases, 1);
  EXPECT_FALSE(Contains(sinks.messages(), "Iteration "));
  EXPECT_TRUE(Contains(sinks.report(), "Runtime Error No. 10"));
}

TEST(LoadCaseLoop, DeflectionNotANumberEndsOnlyItsCase) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 2);
  g_soil[1] = Soil::kNotANumberLater;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_Converged_Cases, 1);
  const std::string report = sinks.report();
  const std::string messages = sinks.messages();
  EXPECT_TRUE(Contains(report, "**** Runtime Error No. 28 ****\n\n"));
  EXPECT_TRUE(Contains(report, "is Not-A-Number after iteration 2\n"));
  EXPECT_TRUE(Contains(messages, "Iteration 2, computed soil modulus Es is not-a-number at node 1\n"));
  EXPECT_TRUE(Contains(messages, "Iteration 2, computed soil modulus Es is not-a-number at node 101\n"));
  for (const auto& text : {messages, report})
    EXPECT_TRUE(Contains(text, "\nThe analysis ended due to runtime error No. 28.\n\n"));
  EXPECT_FALSE(Contains(report, "RUN00028"));
}

TEST(LoadCaseLoop, LoadingTypeOutsideOneToFiveIsNamedWithItsCaseInBothFiles) {
  for (int type : {0, 6, -2}) {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    Build_Pile(m, 2);
    m.i_LoadType[2] = type;
    Run_Load_Case_Loop(m, Stubbed_Table());
    EXPECT_EQ(m.Num_Converged_Cases, 1) << type;
    const std::string problem = "**** Runtime Error No. 28 ****\n\nProblem:  Load case 2 has "
                                "pile-head loading type " + std::to_string(type) +
                                ", which is not one of the loading types 1 to 5.\n";
    for (const auto& text : {sinks.report(), sinks.messages()}) {
      EXPECT_TRUE(Contains(text, problem)) << type << "\n" << text;
      EXPECT_TRUE(Contains(text, "\nThe analysis ended due to runtime error No. 28.\n")) << type;
      EXPECT_FALSE(Contains(text, "Not-A-Number")) << type;
    }
  }
}

TEST(LoadCaseLoop, CasesNotRunAreReportedAndNotCounted) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 2);
  m.b_RunAnalysis[1] = m.b_RunAnalysis[2] = false;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.Num_Analysed_Cases, 0);
  EXPECT_EQ(m.Num_Converged_Cases, 0);
  EXPECT_EQ(g_calls, 0);
  const std::string report = sinks.report();
  const std::string heading =
      "\n\n" + std::string(80, '-') + "\n" + std::string(19, ' ') +
      "Lateral Loading Analysis for Load Case Number 2\n" + std::string(80, '-') +
      "\n\nAnalysis was not performed.\n\n";
  EXPECT_TRUE(Contains(report, heading));
  EXPECT_EQ(Count(report, "Analysis was not performed."), 2);
}

TEST(LoadCaseLoop, CriterionNotInTheBuildEndsTheRun) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 2);
  const PY_Criterion_Entry table[] = {{"Elast SG", nullptr, true}};
  Run_Load_Case_Loop(m, table);
  EXPECT_EQ(m.i_Error_Code, 192);
  EXPECT_EQ(m.Num_Analysed_Cases, 1);
  EXPECT_FALSE(Contains(sinks.messages(), "Iteration "));
}

TEST(LoadCaseLoop, EachCaseStartsFromRestWhateverTheLastOneLeft) {
  // Nonlinear bending stiffness with a straight moment-curvature curve (EI 3e10
  // lb-in^2 up to a curvature of 1e-3): the set-up's EI update reads the head
  // image deflection, which must start from rest like the deflections. Two
  // identical cases then iterate identically.
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 2);
  m.i_Analysis_Type = i_Analysis_With_EI;
  m.EI_Thrust_List.Num = 1;
  m.EI_Thrust_List.Thrust[1] = 0.0;
  m.StoreNumPoints[1][1] = 2;
  m.StoreCurvature[1][1][1] = 1e-5;
  m.StoreCurvature[1][1][2] = 1e-3;
  m.StoreMoment[1][1][1] = 300.0;    // kip-in
  m.StoreMoment[1][1][2] = 30000.0;
  m.StoreEI[1][1][1] = m.StoreEI[1][1][2] = 3e7;  // kip-in^2
  // What an earlier case or call might have left.
  m.Y0 = 7.0;
  m.YM1 = -3.0;
  m.DYMax = 99.0;
  m.DeltaDYMax = 42.0;
  m.b_PlasticHingeAtNode[10] = true;
  m.b_HingeFormed = true;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.Num_Converged_Cases, 2);
  EXPECT_FALSE(m.b_PlasticHingeAtNode[10]);
  EXPECT_FALSE(m.b_HingeFormed);
  const std::string messages = sinks.messages();
  const auto first = messages.find("Iteration 1,");
  const auto second = messages.find("Iteration 1,", first + 1);
  ASSERT_NE(second, std::string::npos);
  const auto line_at = [&](std::size_t at) { return messages.substr(at, messages.find('\n', at) - at); };
  EXPECT_EQ(line_at(first), line_at(second));
  EXPECT_DOUBLE_EQ(m.EINode[50], kEI);
}

// The stub spring, and one warning -308 for each call.
void Warning_Stub_Criterion(Model& m, int layer) {
  Stub_Criterion(m, layer);
  Add_Warning(m, -308);
}

TEST(LoadCaseLoop, RockLayersGetTheirInitialSlopesNodeByNode) {
  // Before the first pass, vuggy limestone and massive rock layers get their
  // initial slopes once per node (101 nodes), and the warnings of each of those
  // passes are counted; other layers only in the dispatch passes (the first pass
  // and one after each of the five solutions before convergence). From the
  // second set-up pass on, the rock layer lies below a rock layer.
  struct Case {
    int type;
    int warnings;
    bool below_rock;
  };
  for (const Case c : {Case{16, 6, false}, Case{11, 101 + 6, true}, Case{13, 101 + 6, true},
                       Case{10, 6, false}}) {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    Build_Pile(m, 1);
    m.i_SoilLayer_py_Type[1] = c.type;
    auto table = Stubbed_Table();
    for (auto& e : table) e.criterion = Warning_Stub_Criterion;
    Run_Load_Case_Loop(m, table);
    EXPECT_EQ(m.Num_Converged_Cases, 1) << c.type;
    EXPECT_EQ(m.Warning_Count[308], c.warnings) << c.type;
    EXPECT_EQ(m.b_SkipLayeringCorrection[1], c.below_rock) << c.type;
    EXPECT_DOUBLE_EQ(m.EsNode[50], kSpring) << c.type;
  }
}

TEST(LoadCaseLoop, CaseAskingForDeflectionAgainstLengthStillGetsItsRecords) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 1);
  m.b_ComputeTopYvsLength[1] = true;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.i_Error_Code, 0);
  // The analysis's own trial lines come between the two message lines.
  const std::string messages = sinks.messages();
  const auto asked = messages.find("\nComputing top deflection vs. pile embedment length for load case 1.\n");
  const auto trial = messages.find("Computing lateral response of pile for load case number 1, trial length 1\n");
  const auto completed = messages.find("\nCompleted Analysis for Load Case 1\n\n");
  ASSERT_NE(asked, std::string::npos);
  ASSERT_NE(trial, std::string::npos);
  ASSERT_NE(completed, std::string::npos);
  EXPECT_LT(asked, trial);
  EXPECT_LT(trial, completed);
  EXPECT_EQ(Count(sinks.plot(), "Line 11"), 1);
  EXPECT_EQ(Count(sinks.plot(), "Line 11a: Num. points on Ytop vs. pile length curve for load case 1"), 1);
}

TEST(LoadCaseLoop, LRFDCombinationsAreRefused) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 1);
  m.b_UseLRFD = true;
  Run_Load_Case_Loop(m, Stubbed_Table());
  EXPECT_EQ(m.i_Error_Code, 192);
  EXPECT_EQ(g_calls, 0);
  EXPECT_TRUE(Contains(sinks.report(), "**** Input Data Error No. 92 ****"));
}

TEST(LoadCaseLoop, LargestDeflectionsAreThoseOfThisCallOnly) {
  // Case 1 is not run, so nothing restarts the largest deflections but the call.
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Build_Pile(m, 2);
  m.b_RunAnalysis[1] = false;
  m.MaxAbsYAtNode.fill(99.0);
  Run_Load_Case_Loop(m, Stubbed_Table());
  ASSERT_EQ(m.Num_Converged_Cases, 1);
  EXPECT_DOUBLE_EQ(m.MaxAbsYAtNode[1], std::fabs(m.YNode[1]));
  EXPECT_DOUBLE_EQ(m.MaxAbsYAtNode[50], std::fabs(m.YNode[50]));
}

}  // namespace
}  // namespace tarvo
