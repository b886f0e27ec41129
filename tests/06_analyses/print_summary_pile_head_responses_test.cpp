// The summary of pile-head responses: the conventional table of two converged
// cases (a third failed) against hand-derived text, the maxima lines, the
// "Line 13" records, the narrow column set, and the lines below the table that
// name the cases without a solution in every layout.
#include "06_analyses/print_summary_pile_head_responses.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// Case 1: type 1, V = 1000 lbs; case 2 did not converge; case 3: type 4 with
// y = -0.5 in, M = 250000 in-lb and a thrust of 50000 lbs.
void Set_Three_Cases(Model& m) {
  m.IUNITS = i_Units_USCS;
  m.NumLoadCases = 3;
  m.i_LoadType[1] = 1, m.Load1[1] = 1000.0, m.Load2[1] = 0.0, m.AxialThrust[1] = 0.0;
  m.b_CaseConverged[1] = true;
  m.HeadDefl[1] = 0.25, m.HeadRotation[1] = -0.002, m.HeadShear[1] = 1000.0;
  m.MaxMoment[1] = 12345.6, m.MaxShear[1] = 1000.0;
  m.i_LoadType[2] = 2, m.b_CaseConverged[2] = false, m.HeadDefl[2] = 9.0, m.HeadRotation[2] = 9.0;
  m.i_LoadType[3] = 4, m.Load1[3] = -0.5, m.Load2[3] = 250000.0, m.AxialThrust[3] = 50000.0;
  m.b_CaseConverged[3] = true;
  m.HeadDefl[3] = -0.5, m.HeadRotation[3] = 0.004, m.HeadShear[3] = 3000.0;
  m.MaxMoment[3] = -250000.0, m.MaxShear[3] = 3000.0;
}

TEST(SummaryPileHeadResponses, WideConventionalTableOfTwoConvergedCases) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Three_Cases(m);
  Print_Summary_Pile_Head_Responses(m);
  const std::string report = sinks.report();
  // Columns 1, 2, 3, 4, 5, 6, 7, 10, 9, 8, one blank apart, cells of 10.
  const std::string table =
      "Load Load " "            " "   Load   " "            " "   Axial  " "  Pile-head" "  Pile-head"
      "  Max Shear" " Max Moment\n"
      "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile \n"
      " No. " " 1   " "   Load 1  " "     2     " "   Load 2  " "     lbs   " "   inches  " "   radians "
      "     lbs   " "   in-lbs  \n"
      "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------\n"
      "  1  V, lb  1000.0000  M, in-lb        0.00       0.00     0.2500   -0.00200  1000.0000     12346.\n"
      "  3  y, in    -0.5000  M, in-lb     250000.     50000.    -0.5000    0.00400      3000.   -250000.\n"
      "\n\nMaximum pile-head deflection = -0.5000000000 inches\n"
      "Maximum pile-head rotation   = 0.0040000000 radians = 0.229183 deg. \n";
  EXPECT_TRUE(Contains(report, table)) << report;
  EXPECT_TRUE(Contains(report, "Summary of Pile-head Responses for Conventional Analyses"));
  EXPECT_TRUE(Contains(report, "\nLoad Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians\n\n\n"));

  const std::string label =
      "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)\n";
  const std::string pad(119 - 75, ' ');
  EXPECT_EQ(sinks.plot(),
            "  1.0000000E+03  2.5000000E-01  1.2345600E+04  1.0000000E+03 -2.0000000E-03" + pad + label +
                "  3.0000000E+03 -5.0000000E-01 -2.5000000E+05  3.0000000E+03  4.0000000E-03" + pad + label);
}

TEST(SummaryPileHeadResponses, NarrowTableAndTiesKeepTheEarlierCase) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Three_Cases(m);
  m.IUNITS = i_Units_SI;
  m.b_PrintNarrowReport = true;
  m.HeadDefl[3] = -0.25;  // the same magnitude as case 1: case 1 stays
  Print_Summary_Pile_Head_Responses(m);
  const std::string report = sinks.report();
  // Columns 1, 11, 7, 10, 9, 8, three blanks apart, cells of 12: 71 characters.
  EXPECT_TRUE(Contains(report, "\n----   ----   ------------   ------------   ------------   ------------\n"));
  // Every row of the table is as wide as its dash line.
  const auto row = report.find("\n  3      4  ");
  ASSERT_NE(row, std::string::npos) << report;
  EXPECT_EQ(report.find('\n', row + 1) - row - 1, 71u);
  EXPECT_TRUE(Contains(report, "Maximum pile-head deflection = 0.2500000000 meters\n"));
}

// The summary of the three cases with three more that have no row. With
// errors_recorded, case 2 ended with runtime error 10, case 4 with 9 and case 5
// with 28, and case 6 was not run; without, no case has a runtime error recorded.
struct Summary_Text {
  std::string report, plot;
};
// The LRFD performance tables that follow the summary name the cases too; they
// are left out here.
Summary_Text Summary_With_Unsolved_Cases(bool lrfd, bool narrow, bool errors_recorded) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Set_Three_Cases(m);
  m.b_UseLRFD = lrfd;
  m.b_PrintNarrowReport = narrow;
  m.NumLoadCases = 6;
  for (int c = 4; c <= 6; ++c) m.i_LoadType[c] = 1, m.b_CaseConverged[c] = false, m.HeadDefl[c] = 7.0;
  if (errors_recorded) m.i_CaseRuntimeError[2] = 10, m.i_CaseRuntimeError[4] = 9, m.i_CaseRuntimeError[5] = 28;
  Print_Summary_Pile_Head_Responses(m);
  const std::string report = sinks.report();
  return {report.substr(0, report.find("LRFD Performance by Load Case Combination")), sinks.plot()};
}

TEST(SummaryPileHeadResponses, CasesWithoutSolutionAreNamedBelowTheTable) {
  // In every layout the table, the maxima and the plot records stay as they are
  // without the cases' errors; an empty line and one line per analysed case
  // without a solution, in case order, follow the last row. Case 6, not run,
  // gets none.
  const std::string lines = "\nLoad Case No. 2 has no solution due to runtime error No. 10.\n"
                            "Load Case No. 4 has no solution due to runtime error No. 9.\n"
                            "Load Case No. 5 has no solution due to runtime error No. 28.\n";
  struct Layout {
    const char* name;
    bool lrfd, narrow;
  };
  for (const Layout l : {Layout{"wide", false, false}, Layout{"narrow", false, true},
                         Layout{"LRFD wide", true, false}, Layout{"LRFD narrow", true, true}}) {
    const Summary_Text plain = Summary_With_Unsolved_Cases(l.lrfd, l.narrow, false);
    const Summary_Text named = Summary_With_Unsolved_Cases(l.lrfd, l.narrow, true);
    const auto table_end = plain.report.find("\n\nMaximum pile-head deflection = ");
    ASSERT_NE(table_end, std::string::npos) << l.name;
    // The last row of the table is case 3's.
    EXPECT_EQ(plain.report.rfind("\n  3  ", table_end), plain.report.rfind('\n', table_end - 2))
        << l.name << plain.report;
    std::string expected = plain.report;
    expected.insert(table_end, lines);
    EXPECT_EQ(named.report, expected) << l.name;
    EXPECT_EQ(named.plot, plain.plot) << l.name;
    EXPECT_FALSE(Contains(plain.report, "no solution")) << l.name;
  }
}

}  // namespace
}  // namespace tarvo
