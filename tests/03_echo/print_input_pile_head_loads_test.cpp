/*
 * Checks the table of pile-head loads in its wide and narrow layouts and in both unit systems.
 * Loads prepares a model, lets a callback enter the load cases, prints the table and returns the
 * report for comparison with exact text. A further test builds its own models to compare two rows
 * column by column, and the last one covers a run without load cases. Load cases are numbered from
 * 1.
 */
#include "03_echo/print_input_pile_head_loads.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

// The legend closes the table in both layouts and also when there are no rows.
const std::string kLegend =
    "\nV = shear force applied normal to pile axis\n"
    "M = bending moment applied to pile head\n"
    "y = lateral deflection normal to pile axis\n"
    "S = pile slope relative to original pile batter angle\n"
    "R = rotational stiffness applied to pile head\n"
    "Values of top y vs. pile lengths can be computed only for load types with\n"
    "specified shear loading (Load Types 1, 2, and 3).\n"
    "Thrust force is assumed to be acting axially for all pile batter angles.\n\n\n";

// Units and layout are set before the callback runs, so the callback has only the load cases to
// fill in. The labels and IUNITS get the same value; if they differed, the units printed might not
// fit the numbers.
std::string Loads(int units, bool narrow, void (*cases)(Model&)) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, units);
  m.IUNITS = units;
  m.b_PrintNarrowReport = narrow;
  cases(m);
  test::CapturedSinks sinks(m);
  Print_Input_Pile_Head_Loads(m);
  return sinks.report();
}

// Three cases are counted but two rows are printed: the heading still says 3, while type 7 leaves
// no row. Type 1 prints its two loads as shear and moment, type 4 as deflection and moment.
void Two_Cases(Model& m) {
  m.NumLoadCases = 3;
  m.i_LoadType[1] = 1;
  m.Load1[1] = 10000.0;
  m.AxialThrust[1] = 50000.0;
  // With both flags set, row 1 shows Yes twice. Row 2 shows N.A. for the first column although its
  // flag is set, because that computation needs a specified shear, and No for the run flag, which
  // was not set.
  m.b_ComputeTopYvsLength[1] = true;
  m.b_RunAnalysis[1] = true;
  m.i_LoadType[2] = 4;
  m.Load1[2] = 0.5;
  m.Load2[2] = 2000.0;
  m.b_ComputeTopYvsLength[2] = true;  // not asked of a deflection case
  m.i_LoadType[3] = 7;                // no such loading type
}

TEST(PrintInputPileHeadLoads, WideReportShowsTheFlagColumns) {
  EXPECT_EQ(Loads(i_Units_USCS, false, Two_Cases),
            test::Heading_Block(16, "Pile-head Loading and Pile-head Fixity Conditions") +
                "Number of loads specified = 3\n\n"
                "Load    Load         Condition               Condition            Axial Thrust      "
                "Compute Top y     Run Analysis \n"
                " No.    Type             1                       2                 Force, lbs      "
                "vs. Pile Length\n"
                "-----   ----   --------------------   -----------------------   ----------------   "
                "---------------    ------------ \n"
                "   1     1     V =       10000. lbs   M =       0.0000 in-lbs            50000." +
                std::string(9, ' ') + " Yes" + std::string(14, ' ') + " Yes\n"
                "   2     4     y =     0.500000 in    M =        2000. in-lbs         0.0000000" +
                std::string(9, ' ') + " N.A." + std::string(14, ' ') + " No\n" + kLegend);
}

TEST(PrintInputPileHeadLoads, NarrowSiReportEndsEachLineAfterTheThrust) {
  // The narrow layout leaves out the two flag columns, so rows end with the thrust. Types 2 and 3
  // share the shear in the first column and differ in the second: slope in m/m for type 2,
  // stiffness in kN-m/rad for type 3.
  const std::string report = Loads(i_Units_SI, true, [](Model& m) {
    m.NumLoadCases = 2;
    m.i_LoadType[1] = 2;
    m.Load1[1] = 300.0;
    m.Load2[1] = 0.001;
    m.AxialThrust[1] = 100.0;
    m.i_LoadType[2] = 3;
    m.Load1[2] = 300.0;
    m.Load2[2] = 50000.0;
  });
  EXPECT_EQ(report,
            test::Heading_Block(16, "Pile-head Loading and Pile-head Fixity Conditions") +
                "Number of loads specified = 2\n\n"
                "Load    Load         Condition               Condition            Axial Thrust  \n"
                " No.    Type             1                       2                 Force, kN    \n"
                "-----   ----   --------------------   -----------------------   ----------------\n"
                "   1     2     V =   300.000000 kN    S =    0.0010000 m/m        100.000000000\n"
                "   2     3     V =   300.000000 kN    R =       50000. kN-m/rad       0.0000000\n" +
                kLegend);
}

TEST(PrintInputPileHeadLoads, RotationalStiffnessIsAMomentPerRadianInItsColumns) {
  // A type-3 row next to a type-1 row of the same values: only the unit of the
  // second condition differs, and every column after it ends where it did.
  struct Case {
    int units;
    bool narrow;
    std::string moment, per_radian;
  };
  // Both unit systems are tried in both layouts, since the row is built from the unit labels and
  // ends in a different place in each layout.
  for (const Case& c : {Case{i_Units_USCS, false, "in-lbs", "in-lbs/rad"},
                        Case{i_Units_USCS, true, "in-lbs", "in-lbs/rad"},
                        Case{i_Units_SI, false, "m-kN", "kN-m/rad"}, Case{i_Units_SI, true, "m-kN", "kN-m/rad"}}) {
    const std::string name = c.per_radian + (c.narrow ? ", narrow" : ", wide");
    auto mp = Make_Model();
    Model& m = *mp;
    Set_Unit_Labels(m, c.units);
    m.IUNITS = c.units;
    m.b_PrintNarrowReport = c.narrow;
    m.NumLoadCases = 2;
    for (int k = 1; k <= 2; ++k) {
      // Case 1 is a moment, case 2 a rotational stiffness; the numbers are the same, so a
      // difference between the rows can come only from the row number, the type and the unit text.
      m.i_LoadType[k] = k == 1 ? 1 : 3;
      m.Load1[k] = 10000.0;
      m.Load2[k] = 61463500.0;
      // The thrust serves as a landmark: "50000." does not occur in 10000 or 61463500, so finding
      // it gives the thrust column.
      m.AxialThrust[k] = 50000.0;
      m.b_RunAnalysis[k] = true;
    }
    test::CapturedSinks sinks(m);
    Print_Input_Pile_Head_Loads(m);
    const std::string report = sinks.report();
    // Returns the row from its head up to the newline, or an empty string if it is not there,
    // which the assertions below turn into a clear failure.
    const auto row = [&](const std::string& head) {
      const auto at = report.find(head);
      return at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
    };
    const std::string type1 = row("   1     1     V = "), type3 = row("   2     3     V = ");
    ASSERT_FALSE(type1.empty()) << name;
    ASSERT_FALSE(type3.empty()) << name;
    const auto unit_at = type3.find("61463500. " + c.per_radian + " ");
    // The blank at the end of the searched text matters: without it "in-lbs" would also be found
    // inside "in-lbs/rad" and the moment row could carry the wrong unit.
    ASSERT_NE(unit_at, std::string::npos) << name << "\n" << type3;
    EXPECT_NE(type1.find("61463500. " + c.moment + " "), std::string::npos) << name << "\n" << type1;
    // Equal lengths mean that the longer unit uses up blanks. "in-lbs/rad" is 4 characters longer
    // than "in-lbs", so 4 fewer blanks must follow it.
    EXPECT_EQ(type3.size(), type1.size()) << name;
    // From the thrust on, the rows are the same text.
    const auto thrust_end = type1.find("50000.") + 6;
    EXPECT_EQ(type3.substr(thrust_end), type1.substr(thrust_end)) << name;
    EXPECT_EQ(type3.find("50000."), type1.find("50000.")) << name;
  }
}

TEST(PrintInputPileHeadLoads, NoLoadCasesGivesHeadersAndLegend) {
  // The empty callback leaves the number of load cases at the 0 of a new model.
  const std::string report = Loads(i_Units_USCS, false, [](Model&) {});
  EXPECT_TRUE(test::Contains(report, "Number of loads specified = 0\n\n"));
  // The legend must follow directly after the rule under the headings, which shows that no row was
  // printed.
  EXPECT_TRUE(test::Ends_With_Text(report, "---------------    ------------ \n" + kLegend));
}

}  // namespace
}  // namespace tarvo
