// Load cases under an axial thrust past a critical load of the pile's own
// system: their results, which solve the equations, stay printed, with a
// warning that they are no state the pile can stand in. Just below the first
// critical load nothing is said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "06_analyses/round_bar_input.h"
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

}  // namespace
}  // namespace tarvo
