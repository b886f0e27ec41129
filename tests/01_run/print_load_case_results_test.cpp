/*
 * Runs Print_Load_Case_Results on small solved piles and checks what it leaves in three places:
 * the report text, the plot text and the result arrays of the Model. A test makes a fresh model,
 * attaches the capturing sinks to it, fills and solves it, and then prints one load case. US_Case
 * and SI_Case set print options as well as loads, so a test that needs another option sets it
 * after the helper and before printing. Whole layouts are compared with golden files, while the
 * other tests look for single lines, columns or stored values.
 */
#include "01_run/print_load_case_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "07_solver/elastic_pile_fixture.h"
#include "07_solver/solve_pile_fd_equations.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Golden_Path(const std::string& name) {
  return std::string(TARVO_SOURCE_DIR) + "/tests/01_run/golden/" + name;
}

// Compares with the golden file; a mismatch leaves the actual text next to the
// build's temporary files for review.
void Expect_Golden(const std::string& actual, const std::string& name) {
  // Binary mode keeps line endings untranslated, so the comparison is byte for byte. A golden file
  // that cannot be opened reads as empty text and so fails against any output that is not empty.
  std::ifstream in(Golden_Path(name), std::ios::binary);
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() != actual) {
    std::ofstream out(std::filesystem::temp_directory_path() / ("actual-" + name), std::ios::binary);
    out << actual;
  }
  EXPECT_EQ(expected.str(), actual) << name;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search resumes one character after the last hit, not after its end, so overlapping matches
  // count too: "aa" is found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A 50 ft, 24 in concrete shaft of elastic stiffness in US customary units, 20
// increments, loading type 1 with an axial thrust.
void US_Case(Model& m) {
  test::Elastic_Pile p;
  p.length = 600.0;
  p.diameter = 24.0;
  p.modulus = 3.6e6;
  p.k = 500.0;
  // 20 increments over 600 in give a spacing of 30 in and 21 nodes; the tests below rely on the 21
  // in the plot header and in the number of node records.
  p.increments = 20;
  test::Set_Up_Elastic_Pile(m, p);
  Set_Unit_Labels(m, i_Units_USCS);
  m.i_Analysis_Type = 3;
  m.i_Print_Increment = 1;
  m.NumLoadCases = 1;
  // Load arrays are indexed from 1. The loads are given twice, here for the printed case and to
  // Set_Head for the solution, and the two must agree or the report would describe loads that the
  // deflections do not belong to.
  m.i_LoadType[1] = 1, m.Load1[1] = 10000.0, m.Load2[1] = 100000.0, m.AxialThrust[1] = 50000.0;
  test::Set_Head(m, 1, 10000.0, 100000.0, 50000.0);
  Solve_Pile_FD_Equations(m, 1);
}

// A 15 m, 0.6 m shaft in SI units, a rotated head (loading type 2), narrow report
// printing every second node.
void SI_Case(Model& m) {
  test::Elastic_Pile p;
  p.length = 15.0;
  p.diameter = 0.6;
  p.modulus = 25.0e6;
  p.k = 20000.0;
  p.increments = 20;
  test::Set_Up_Elastic_Pile(m, p);
  m.IUNITS = i_Units_SI;
  Set_Unit_Labels(m, i_Units_SI);
  m.i_Analysis_Type = 3;
  m.i_Print_Increment = 2;
  m.b_PrintNarrowReport = true;
  m.NumLoadCases = 2;
  // The loads go into slot 2, so this case has to be printed as load case 2; slot 1 is left unset
  // by this helper although NumLoadCases is 2.
  m.i_LoadType[2] = 2, m.Load1[2] = 50.0, m.Load2[2] = -0.0005, m.AxialThrust[2] = 200.0;
  test::Set_Head(m, 2, 50.0, -0.0005, 200.0);
  Solve_Pile_FD_Equations(m, 1);
}

TEST(PrintLoadCaseResults, GoldenReportAndPlotUS) {
  auto mp = Make_Model();
  Model& m = *mp;
  // The sinks are attached before anything is solved or printed, so that the text compared below
  // holds all that the model writes from here on.
  test::CapturedSinks sinks(m);
  US_Case(m);
  Print_Load_Case_Results(m, 1, 6, true, true);
  Expect_Golden(sinks.report(), "us_case.report");
  Expect_Golden(sinks.plot(), "us_case.plot");
}

TEST(PrintLoadCaseResults, GoldenReportAndPlotSI) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  SI_Case(m);
  Print_Load_Case_Results(m, 2, 7, true, true);
  Expect_Golden(sinks.report(), "si_case.report");
  Expect_Golden(sinks.plot(), "si_case.plot");
}

TEST(PrintLoadCaseResults, StoresTheCaseResults) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  US_Case(m);
  Print_Load_Case_Results(m, 1, 6, true, true);
  EXPECT_TRUE(m.b_CaseConverged[1]);
  EXPECT_EQ(m.HeadDefl[1], m.YNode[1]);
  // The head shear is computed back from the solved deflections, so it meets the applied 10000
  // only to rounding. The neighbouring checks are plain copies or repeat the same arithmetic, and
  // can ask for exact equality.
  EXPECT_NEAR(m.HeadShear[1], 10000.0, 1e-6);
  EXPECT_EQ(m.HeadShear_ByCase[1], m.HeadShear[1]);
  EXPECT_EQ(m.HeadY_ByCase[1], m.YNode[1]);
  EXPECT_EQ(m.HeadRotation[1], m.HeadSlope_ByCase[1]);
  // Central difference at the head: node 2 lies one increment below node 1, and Y0 is the value
  // one increment above it, off the pile. With HInc = 30 in the difference is divided by 60 in.
  EXPECT_EQ(m.HeadSlope_ByCase[1], (m.YNode[2] - m.Y0) / (2 * m.HInc));
  EXPECT_EQ(m.MaxMoment[1], m.MaxMomentBySection[1][1]);
  EXPECT_EQ(m.MaxShear[1], m.MaxShearBySection[1][1]);
  // The stored maximum is tied to its place: the node number kept for it must lead to the same
  // depth as DepthMaxMoment.
  EXPECT_EQ(m.XNode[m.NodeOfMaxMomentBySection[1][1]], m.DepthMaxMoment[1]);
  for (int i = 1; i <= m.NumNodes; ++i) {
    EXPECT_EQ(m.YByCase[1][i], m.YNode[i]);
    // The soil reaction opposes the deflection, hence the minus sign on the product of stiffness
    // and deflection.
    EXPECT_EQ(m.PByCase[1][i], -m.EsNode[i] * m.YNode[i]);
    // This array is an envelope over the load cases; after the first case it is simply the
    // absolute deflection of that case.
    EXPECT_EQ(m.MaxAbsYAtNode[i], std::fabs(m.YNode[i]));
    EXPECT_LE(std::fabs(m.MByCase[1][i]), std::fabs(m.MaxMoment[1]));
  }
  // A later case keeps the larger deflections.
  m.YNode[1] = 0.0;
  Print_Load_Case_Results(m, 2, 6, true, true);
  EXPECT_EQ(m.MaxAbsYAtNode[1], std::fabs(m.YByCase[1][1]));
}

TEST(PrintLoadCaseResults, CasesWithoutSolutionGiveOnlyTheirCompletionCode) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  US_Case(m);
  m.NumLoadCases = 3;
  // The two flags choose the completion code. False, false gives 2 (not analyzed) for case 1, and
  // false, true gives 0 (no solution) for case 2; true, true is what the solved cases pass.
  Print_Load_Case_Results(m, 1, 0, false, false);
  Print_Load_Case_Results(m, 2, 100, false, true);
  EXPECT_EQ(sinks.report(), "");
  const std::string plot = sinks.plot();
  // Three integers, each five wide, fill 15 columns, and the blanks carry the line to column 119
  // so that its label starts in column 120. The lines with two integers need 109 blanks for the
  // same reason.
  const std::string pad(119 - 15, ' ');
  // The header line is expected once although two cases are printed, because it comes with case 1
  // only.
  EXPECT_EQ(plot, "    3   21    1" + pad + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI\n"
                  "    1    2" + std::string(109, ' ') +
                  "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed\n"
                  "    2    0" + std::string(109, ' ') +
                  "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed\n");
  EXPECT_FALSE(m.b_CaseConverged[1]);
}

TEST(PrintLoadCaseResults, SummaryOnlyWritesNoReportButEveryRecord) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  US_Case(m);
  m.b_PrintSummaryOnly = true;
  Print_Load_Case_Results(m, 1, 6, true, true);
  EXPECT_EQ(sinks.report(), "");
  // One node record is expected for each of the 21 nodes: the summary option silences the report,
  // not the plot file or the stored results.
  EXPECT_EQ(Count(sinks.plot(), ") : nodal depth(in)"), 21u);
  EXPECT_EQ(m.HeadDefl[1], m.YNode[1]);
}

TEST(PrintLoadCaseResults, PrintIncrementChoosesTheRows) {
  // 100 increments make 101 nodes. A step of 5 prints nodes 1, 6, ... 101, which is 21 rows; a
  // step of 7 prints 1, 8, ... 99, which is 15, with no extra row for the tip. A step of 0 must
  // end after one row instead of looping.
  for (auto [increment, rows] : {std::pair{5, 21}, std::pair{0, 1}, std::pair{7, 15}}) {
    auto mp = Make_Model();
    Model& m = *mp;
    test::CapturedSinks sinks(m);
    test::Elastic_Pile p;
    p.increments = 100;
    test::Set_Up_Elastic_Pile(m, p);
    Set_Unit_Labels(m, i_Units_USCS);
    m.i_Analysis_Type = 3;
    m.i_Print_Increment = increment;
    m.i_LoadType[1] = 1, m.Load1[1] = 1000.0;
    test::Set_Head(m, 1, 1000.0, 0.0, 0.0);
    Solve_Pile_FD_Equations(m, 1);
    Print_Load_Case_Results(m, 1, 6, true, true);
    // Every table row ends with the distributed-load cell and no gap.
    EXPECT_EQ(Count(sinks.report(), " 0.00\n"), static_cast<size_t>(rows)) << increment;
  }
}

TEST(PrintLoadCaseResults, HeadConditionNotesAndZeroDeflectionPoints) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  SI_Case(m);
  // 1e-11 still counts as a zero slope, while the 1e-9 set further down does not, so the two
  // values bracket the limit between the notes.
  m.Load2[2] = 1e-11;
  // Clearing the solved deflections, including the entry beyond the last node, leaves the values
  // set next as the only possible sign changes.
  for (int i = 1; i <= m.NumNodes + 1; ++i) m.YNode[i] = 0.0;
  m.YNode[1] = 0.2, m.YNode[2] = 0.0, m.YNode[3] = -0.1;   // no crossing through an exact zero
  m.YNode[10] = 0.2, m.YNode[11] = -0.1;                    // one crossing
  Print_Load_Case_Results(m, 2, 7, true, true);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "\n(Zero slope for this load indicates fixed-head conditions)\n\n"));
  EXPECT_TRUE(test::Contains(report, "Number of zero deflection points =              1\n"));
  m.Load2[2] = 1e-9;
  Print_Load_Case_Results(m, 2, 7, true, true);
  EXPECT_TRUE(test::Contains(sinks.report(),
                             "(Non-zero slope for this load does indicates rotated pile-head condition)\n"));
}

TEST(PrintLoadCaseResults, LRFDHeadingCarriesTheCombinationName) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  US_Case(m);
  m.b_UseLRFD = true;
  m.LRFD_CombinationName[1] = "Strength I";
  Print_Load_Case_Results(m, 1, 6, true, true);
  // The combination name is padded to 256 characters: the 10 of "Strength I" and 246 blanks.
  EXPECT_TRUE(test::Contains(sinks.report(),
                             "                   for Lateral Loading for LRFD Load Case Number 1\n" +
                                 std::string(80, '-') + "\n\n\nLoad Case No. 1:  Strength I" +
                                 std::string(246, ' ') + "\n\n\n"));
}

TEST(PrintLoadCaseResults, WithoutSectionStiffnessTheTableAndNoteAreLeftOut) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  US_Case(m);
  // Changed only after the solution, so the deflections are those of the other US tests and just
  // the printing differs.
  m.i_Analysis_Type = 0;
  Print_Load_Case_Results(m, 1, 6, true, true);
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "Pile-head conditions are Shear and Moment (Loading Type 1)\n"));
  EXPECT_FALSE(test::Contains(report, "Deflect."));
  EXPECT_FALSE(test::Contains(report, "* The above values"));
  EXPECT_TRUE(test::Contains(report, "Output Summary for Load Case No. 1:\n"));
}

// "Line 10": seven reals as ES15.7, the hinge flag as I3, blanks to column 119 and
// the label from column 120 with the node number as I3.
TEST(PrintLoadCaseResults, NodeRecordColumns) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  US_Case(m);
  m.b_PlasticHingeAtNode[4] = true;
  Print_Load_Case_Results(m, 3, 6, true, true);
  std::istringstream lines(sinks.plot());
  std::string line;
  int node = 0;
  while (std::getline(lines, line)) {
    if (line.find("Line 10(") == std::string::npos) continue;
    ++node;
    ASSERT_GE(line.size(), 120u);
    for (int f = 0; f < 7; ++f) {
      // In an ES15.7 field the sign or a blank precedes one digit, the point is at index 3, seven
      // decimals follow and the E is at index 11.
      const std::string field = line.substr(15 * f, 15);
      EXPECT_EQ(field[11], 'E') << field;
      EXPECT_EQ(field[3], '.') << field;
      std::size_t used = 0;
      (void)std::stod(field, &used);
      // The count includes leading blanks, so 15 means that the number runs to the end of its
      // field with nothing unreadable after it.
      EXPECT_EQ(used, 15u) << field;
    }
    EXPECT_EQ(line.substr(105, 3), node == 4 ? "  1" : "  0");
    EXPECT_EQ(line.substr(108, 11), std::string(11, ' '));
    char label[32];
    std::snprintf(label, sizeof label, "Line 10(%3d) :", node);
    EXPECT_EQ(line.substr(119, 14), label);
  }
  EXPECT_EQ(node, 21);
}


// A pile cap's rotational restraint of 1.6 to 2.5E+10 in-lb/rad is common; it
// printed as twelve asterisks in F12.1. Every value line of the head conditions
// holds its value, read back from the line, and the table's values stay fixed
// point where they fit.
TEST(PrintLoadCaseResults, LargeHeadValuesPrintAsNumbers) {
  // The value 9000000000.0 fills twelve characters exactly and stays in fixed point. 1.6e10 would
  // need thirteen, and so switches to an exponent within the same width.
  const struct {
    int type;
    double load1, load2, thrust;
    const char* label;  // the line read back
    double value;
    const char* field;  // as the line shows it
  } cases[] = {
      {3, 10000.0, 1.6e10, 50000.0, "Rotational stiffness", 1.6e10, "  1.6000E+10 in-lb/rad"},
      {3, 10000.0, 2.0e10, 50000.0, "Rotational stiffness", 2.0e10, "  2.0000E+10 in-lb/rad"},
      {3, 10000.0, 2.5e10, 50000.0, "Rotational stiffness", 2.5e10, "  2.5000E+10 in-lb/rad"},
      {3, 10000.0, 9.0e9, 50000.0, "Rotational stiffness", 9.0e9, "9000000000.0 in-lb/rad"},
      {1, 10000.0, -1.5e10, 50000.0, "Applied moment at pile head", -1.5e10, " -1.5000E+10 in-lbs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto mp = Make_Model();
    Model& m = *mp;
    test::CapturedSinks sinks(m);
    US_Case(m);
    // Only the printed loads are replaced; the pile is not solved again, since the head condition
    // lines are all that is examined.
    m.i_LoadType[1] = c.type, m.Load1[1] = c.load1, m.Load2[1] = c.load2, m.AxialThrust[1] = c.thrust;
    Print_Load_Case_Results(m, 1, 6, true, true);
    const std::string report = sinks.report();
    const std::string label = Label_Equals(c.label);
    const auto at = report.find("\n" + label);
    ASSERT_NE(at, std::string::npos) << report;
    const std::string line = report.substr(at + 1, report.find('\n', at + 1) - at - 1);
    EXPECT_EQ(line, label + c.field);
    // Four decimals in the mantissa round by at most 0.00005, which is 5e-5 of the value or less
    // because the mantissa is at least 1.
    EXPECT_NEAR(std::strtod(line.c_str() + label.size(), nullptr), c.value, 5e-5 * std::fabs(c.value));
    // The search for asterisks stops where the table starts, because the note below the table
    // begins with one of its own.
    const std::string head = report.substr(0, report.find("  Depth "));
    EXPECT_EQ(head.find('*'), std::string::npos) << head;
  }
}

}  // namespace
}  // namespace tarvo
