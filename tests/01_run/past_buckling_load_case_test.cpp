// Load cases under an axial thrust past a critical load of the pile's own
// system: their results, which solve the equations, stay printed, with a
// warning that they are no state the pile can stand in. Just below the first
// critical load nothing is said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "06_analyses/round_bar_input.h"
#include "06_analyses/sectioned_shaft_input.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Two bars under a head shear of 100 lbs. The 40 ft bar standing 20 ft above a
// subgrade of 110 pci buckles near 52 kips, between the Euler loads of its
// whole length and of its free part on a fixed base (19.8 and 79.0 kips); past
// it the head deflects against the shear. A 90 ft bar fully embedded in 20 pci
// is long: it buckles at sqrt(k b EI) = 470.5 kips (472 kips in its equations
// of 100 increments).
TEST(LoadCaseRun, CasesPastTheBucklingLoadKeepTheirResultsWithAWarning) {
  const double sqrt_kbEI = std::sqrt(20.0 * 6.0 * test::kRoundBarModulus * test::kRoundBarInertia);
  struct Case {
    test::Round_Bar bar;
    double thrust;
    bool past;
    const char* thrust_text;
  } cases[] = {
      {{40.0, 20.0, 110.0}, -60000.0, false, ""},
      {{40.0, 20.0, 110.0}, 0.0, false, ""},
      {{40.0, 20.0, 110.0}, 19000.0, false, ""},
      {{40.0, 20.0, 110.0}, 80000.0, true, "8.0000E+04"},
      {{40.0, 20.0, 110.0}, 60000.0, true, "6.0000E+04"},
      {{90.0, 0.0, 20.0}, 0.99 * sqrt_kbEI, false, ""},
      {{90.0, 0.0, 20.0}, 1.01 * sqrt_kbEI, true, "4.7522E+05"},
  };
  double unloaded = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thrust);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, test::Round_Bar_Input(c.bar, 100.0, false, c.thrust, "", true));
    ASSERT_EQ(mp->Num_Converged_Cases, 1) << run.report;
    const double y = mp->HeadDefl[1];
    ASSERT_TRUE(std::isfinite(y));
    // The results are printed either way.
    EXPECT_TRUE(Contains(run.report, "Number of iterations             =")) << run.report;
    const std::string warning =
        std::string("\n\nWARNING:  Load case 1 is past a buckling load of the pile at an axial thrust of\n") +
        "          " + c.thrust_text + " lbs: its results solve the equations of the pile but are no\n" +
        "          state the pile can stand in.\n\n";
    if (c.past) {
      EXPECT_EQ(Count(run.report, warning), 1) << run.report;
      EXPECT_EQ(Count(run.messages, warning), 1) << run.messages;
      EXPECT_TRUE(Contains(run.report, "The following warning was reported 1 times\n\n\n"
                                       "**** Warning - Pile Past Its Buckling Load ****\n"));
      EXPECT_EQ(run.status, -417);
    } else {
      EXPECT_FALSE(Contains(run.report, "past a buckling load")) << run.report;
      EXPECT_FALSE(Contains(run.messages, "past a buckling load"));
      EXPECT_EQ(run.status, 0);
      // Below the first critical load the head deflects with the shear, more
      // the larger the thrust.
      EXPECT_GT(y, 0.0);
      if (c.bar.length == 40.0) {
        if (c.thrust > 0.0) {
          EXPECT_GT(y, unloaded);
        } else if (c.thrust == 0.0) {
          unloaded = y;
        }
      }
    }
  }
}

// A shaft whose tip node lies in a bell or a shoe: the solver's tip rows are
// not symmetric, and the critical loads below a thrust are counted by the sign
// changes of the determinant of its equations. Here they are found from the
// full determinant in the test, and every case with one or more below is
// named, every other is not: a belled shaft (0.6 m, 50 m, a bell of
// 1.8 m and 0.2 m, 100 kN/m3, head fixed in slope under 20 kN) at 7,500 kN
// has one below, at 8,700 and 10,000 kN two, just below the first none. A
// 0.45 m shaft of 11.15 m whose tip section, shorter than one increment, has
// 2.14 times its EI has two critical loads 8.5 kN apart near 13,112 kN: cases
// just past both are named.
TEST(LoadCaseRun, CasesOfAShaftWithABellOrAShoeAreNamedPastEachCriticalLoad) {
  constexpr double kConcrete = 25.0e6;
  struct Case {
    const char* name;
    test::Sectioned_Shaft shaft;
    int type;
    std::vector<double> thrusts;  // besides those around the critical loads
  } cases[] = {
      {"bell", {{{50.0, 0.6, kConcrete}, {0.2, 1.8, kConcrete}}, 100.0, 100}, 2, {7500.0, 8700.0, 10000.0}},
      {"bell, free head", {{{50.0, 0.6, kConcrete}, {0.2, 1.8, kConcrete}}, 100.0, 100}, 1, {}},
      {"shoe", {{{40.0, 0.6, kConcrete}, {0.3, 0.4, kConcrete}}, 150.0, 100}, 3, {}},
      {"short stiff tip",
       {{{10.9874, 0.45, 30.0e6}, {0.1626, 0.45, 2.141423 * 30.0e6}}, 1722.4, 60},
       2,
       {13122.58, 13246.35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Steps of 20 kN up to 40,000 kN: the third critical load of the short
    // stiff tip lies past 30,000 kN.
    const std::vector<double> loads =
        test::FD_Critical_Loads(test::Sectioned_Shaft_System(c.shaft, c.type), 40000.0, 2000);
    ASSERT_GE(loads.size(), 3u);
    std::vector<double> thrusts = {0.99 * loads[0], 1.01 * loads[0], 0.5 * (loads[1] + loads[2])};
    thrusts.insert(thrusts.end(), c.thrusts.begin(), c.thrusts.end());
    const double load2 = c.type == 3 ? 1.0e5 : 0.0;
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, test::Sectioned_Shaft_Input(c.shaft, thrusts, c.type, 20.0, load2, false));
    ASSERT_EQ(mp->Num_Converged_Cases, static_cast<int>(thrusts.size())) << run.report;
    int named = 0;
    for (std::size_t i = 0; i < thrusts.size(); ++i) {
      SCOPED_TRACE(thrusts[i]);
      const int below = test::FD_Critical_Loads_Below(loads, thrusts[i]);
      if (i == 2) {
        EXPECT_EQ(below, 2);
      }
      const std::string warning = "WARNING:  Load case " + std::to_string(i + 1) + " is past a buckling load";
      EXPECT_EQ(Count(run.report, warning), below > 0 ? 1 : 0) << run.report;
      EXPECT_EQ(Count(run.messages, warning), below > 0 ? 1 : 0);
      if (below > 0) ++named;
    }
    if (std::string(c.name) == "bell") {
      EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 7500.0), 1);
      EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 8700.0), 2);
      EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 10000.0), 2);
    }
    if (std::string(c.name) == "short stiff tip") {
      EXPECT_LT(loads[1] - loads[0], 10.0);
      EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 13122.58), 2);
      EXPECT_EQ(test::FD_Critical_Loads_Below(loads, 13246.35), 2);
    }
    EXPECT_EQ(named, static_cast<int>(thrusts.size()) - 1);
    EXPECT_EQ(run.status, -417);
    EXPECT_TRUE(Contains(run.report, "The following warning was reported " + std::to_string(named) +
                                         " times\n\n\n**** Warning - Pile Past Its Buckling Load ****\n"))
        << run.report;
  }
}

}  // namespace
}  // namespace tarvo
