#include "03_echo/print_input_pile_head_loads.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

const std::string kLegend =
    "\nV = shear force applied normal to pile axis\n"
    "M = bending moment applied to pile head\n"
    "y = lateral deflection normal to pile axis\n"
    "S = pile slope relative to original pile batter angle\n"
    "R = rotational stiffness applied to pile head\n"
    "Values of top y vs. pile lengths can be computed only for load types with\n"
    "specified shear loading (Load Types 1, 2, and 3).\n"
    "Thrust force is assumed to be acting axially for all pile batter angles.\n\n\n";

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

void Two_Cases(Model& m) {
  m.NumLoadCases = 3;
  m.i_LoadType[1] = 1;
  m.Load1[1] = 10000.0;
  m.AxialThrust[1] = 50000.0;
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
                "   2     3     V =   300.000000 kN    R =       50000. m-kN           0.0000000\n" +
                kLegend);
}

TEST(PrintInputPileHeadLoads, NoLoadCasesGivesHeadersAndLegend) {
  const std::string report = Loads(i_Units_USCS, false, [](Model&) {});
  EXPECT_TRUE(test::Contains(report, "Number of loads specified = 0\n\n"));
  EXPECT_TRUE(test::Ends_With_Text(report, "---------------    ------------ \n" + kLegend));
}

}  // namespace
}  // namespace tarvo
