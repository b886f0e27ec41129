// Whole runs of the buckling analysis on a slender elastic bar standing 20 ft
// above the ground: its head deflection grows with the thrust until the bar
// buckles, about 50 kips, and beyond that the head deflects against the shear.
// A thrust is stable only below every trial that passed the deflection limit
// and while the head deflects the way it did at the minimum thrust.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "06_analyses/round_bar_input.h"
#include "07_solver/elastic_pile_fixture.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

// x as the report writes it in a field of 12 columns.
std::string Field_12(double x) {
  std::string text;
  Append_Real_In_Width(text, x, 12, false);
  return text;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The count that opens the buckling "Line 17a" record.
int Line17a_Count(const std::string& plot) {
  const auto at = plot.find("Line 17a: Num. Buckling points");
  if (at == std::string::npos) return -1;
  return std::stoi(plot.substr(plot.rfind('\n', at) + 1, 5));
}

struct Buckling_Run {
  test::RunResult run;
  std::vector<double> thrust, deflection;  // the rows of the table
};

Buckling_Run Run_Round_Bar(const test::Round_Bar& bar, double limit, int steps, double qmin, double qmax) {
  auto mp = Make_Model();
  Buckling_Run b;
  b.run = test::Run_Input(*mp, test::Round_Bar_Input(bar, limit, false, 0.0, test::Round_Bar_Buckling(steps, qmin, qmax)));
  for (int j = 1; j <= mp->Num_Buckling_Points; ++j) {
    b.thrust.push_back(mp->BK_Thrust[j]);
    b.deflection.push_back(mp->BK_HeadDefl[j]);
  }
  return b;
}

Buckling_Run Run_Round_Bar(double limit, int steps, double qmin, double qmax) {
  return Run_Round_Bar(test::Round_Bar{}, limit, steps, qmin, qmax);
}

// The table's row of trial `trial` at thrust `thrust`: the trial's own number.
std::string Table_Row(int trial, double thrust) {
  return "\n" + Format_I(trial, 8) + std::string(7, ' ') + Field_12(thrust) + "   ";
}

// The bar's first critical load lies between the Euler loads of its whole
// length and of its free part, each a cantilever on a fixed base: 19.8 and 79.0
// kips. The trials run from the lowest thrust up. Each is a row of the table,
// under its own trial number, or is named by the warning: beyond the deflection
// limit ('l') or past a buckling load of the pile ('b'). A row's values are
// those of the same thrusts run with a limit of 100 in, where no trial passes
// the limit. Stable are only the rows before the first trial named.
TEST(PileBucklingRun, NoStabilityIsReadFromTrialsBeyondTheLimitOrBeyondBuckling) {
  struct Case {
    const char* name;
    double limit;
    int steps;
    double qmin, qmax;
    std::string trials;  // per trial in thrust order: 'r' a row, 'l' or 'b' named
    std::string why;     // the reason why no asymptote was found, after "fewer than three analysed thrusts "
  } cases[] = {
      {"the minimum thrust passes 0.1 in, the others are past buckling", 0.1, 6, 0.0, 500000.0, "lbbbbb", ""},
      {"and so with 31 thrusts", 0.1, 31, 0.0, 1500000.0, "lbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", ""},
      {"the minimum thrust passes 0.1 in, larger ones are below the first critical load", 0.1, 3, 0.0, 10000.0,
       "lll", ""},
      {"no thrust passes 0.4 in before 0 kips, those past buckling are named", 0.4, 5, -400000.0, 400000.0, "rrlbb",
       "give head deflections\nof one sign"},
      {"only the minimum thrust is below the first critical load", 100.0, 6, 0.0, 500000.0, "rbbbbb",
       "come before the first\none past a buckling load of the pile"},
      {"a tension row, 15 kips past 0.6 in, 380 kips past buckling", 0.6, 3, -350000.0, 380000.0, "rlb",
       "give head deflections\nof one sign"},
      {"the same thrusts within 100 in", 100.0, 3, -350000.0, 380000.0, "rrb",
       "come before the first\none past a buckling load of the pile"},
      {"one numbering: the table's trial 1 is -300 kips, the warning's trials 2 and 3 are 65 and 430 kips", 0.3,
       3, -300000.0, 430000.0, "rbb", "come before the first\none past a buckling load of the pile"},
      {"the same thrusts given from the largest", 100.0, 3, 380000.0, -350000.0, "rrb",
       "come before the first\none past a buckling load of the pile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.trials.size(), static_cast<std::size_t>(c.steps));
    const double lowest = std::min(c.qmin, c.qmax), highest = std::max(c.qmin, c.qmax);
    const auto thrust_of = [&](int i) { return lowest + (highest - lowest) * (i - 1) / (c.steps - 1); };
    const Buckling_Run all = Run_Round_Bar(100.0, c.steps, c.qmin, c.qmax);
    const Buckling_Run b = Run_Round_Bar(c.limit, c.steps, c.qmin, c.qmax);
    const std::string& report = b.run.report;
    std::vector<int> rows;
    int stable = -1, limit_named = 0, buckling_named = 0;
    for (int i = 1; i <= c.steps; ++i) {
      const char t = c.trials[i - 1];
      if (t == 'r') rows.push_back(i);
      else if (stable < 0) stable = static_cast<int>(rows.size());
      if (t == 'l') ++limit_named;
      if (t == 'b') ++buckling_named;
      // The closed forms bound the first critical load.
      if (thrust_of(i) < 19700.0) {
        EXPECT_NE(t, 'b') << i;
      }
      if (thrust_of(i) > 79100.0) {
        EXPECT_EQ(t, 'b') << i;
      }
    }
    if (stable < 0) stable = static_cast<int>(rows.size());
    ASSERT_EQ(b.thrust.size(), rows.size()) << report;
    // Without a row, no computation was successful: runtime error 47, after
    // the trials past a buckling load and the others left out, where there
    // are trials past a buckling load.
    if (rows.empty()) {
      EXPECT_TRUE(Contains(report, "\n**** Runtime Error No. 47 ****\n")) << report;
      EXPECT_EQ(b.run.status, 247);
      const int named = buckling_named > 0 ? limit_named + buckling_named : 0;
      EXPECT_EQ(Count(report, "Pile buckling trial "), named) << report;
      EXPECT_EQ(Count(b.run.messages, "Pile buckling trial "), named);
      if (named > 0) {
        EXPECT_TRUE(Contains(report, "          No axial thrust was solved before the first of them.\n\n\n\n"
                                     "**** Runtime Error No. 47 ****\n"))
            << report;
      }
      continue;
    }
    std::size_t within = 0;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      EXPECT_EQ(b.thrust[j], thrust_of(rows[j])) << j;
      EXPECT_TRUE(Contains(report, Table_Row(rows[j], b.thrust[j]))) << rows[j] << report;
      while (within < all.thrust.size() && all.thrust[within] != b.thrust[j]) ++within;
      ASSERT_LT(within, all.thrust.size()) << j;
      EXPECT_EQ(b.deflection[j], all.deflection[within]) << j;
    }
    // Each trial left out is named once, under its number and with its reason.
    EXPECT_EQ(Count(report, "Pile buckling trial "), limit_named + buckling_named) << report;
    EXPECT_EQ(Count(b.run.messages, "Pile buckling trial "), limit_named + buckling_named);
    for (int i = 1; i <= c.steps; ++i) {
      const std::string name = "Pile buckling trial " + std::to_string(i) + " ";
      if (c.trials[i - 1] == 'l') {
        const auto at = report.find(name + "passed the maximum deflection limit");
        ASSERT_NE(at, std::string::npos) << i;
        const auto row = std::find(all.thrust.begin(), all.thrust.end(), thrust_of(i));
        ASSERT_NE(row, all.thrust.end()) << i;
        const std::string reached =
            "deflection reached " + Unpadded(Format_ES(all.deflection[row - all.thrust.begin()], 12, 4)) + " in.";
        EXPECT_EQ(report.find("deflection reached ", at), report.find(reached, at)) << i << report;
      } else if (c.trials[i - 1] == 'b') {
        EXPECT_TRUE(Contains(report, name + "is past a buckling load of the pile at an axial")) << i << report;
      }
    }
    // No capacity: too few stable rows, or none.
    const int kinds = 1 + (limit_named > 0) + (buckling_named > 0);
    EXPECT_EQ(b.run.status, kinds == 1 ? -411 : -300) << b.run.messages;
    EXPECT_EQ(Contains(report, "**** Warning - Incomplete Pile Buckling Analysis ****"), limit_named > 0);
    EXPECT_EQ(Contains(report, "**** Warning - Pile Past Its Buckling Load ****"), buckling_named > 0);
    EXPECT_FALSE(Contains(report, "Pile buckling capacity estimated"));
    const std::string stable_line = "Largest axial thrust at which the pile was stable      = ";
    if (stable == 0) {
      EXPECT_TRUE(Contains(report, "\nNo axial thrust was found at which the pile was stable within the maximum\n"
                                   "deflection limit: the pile passed it at the minimum axial thrust.\n"
                                   "No pile buckling capacity is reported.\n\n\nNote: "))
          << report;
      EXPECT_FALSE(Contains(report, stable_line));
      EXPECT_FALSE(Contains(report, "Lateral pile deflection at minimum axial thrust"));
    } else {
      EXPECT_TRUE(Contains(report, "\nNo asymptote was found: fewer than three analysed thrusts " + c.why +
                                       ", too few for the hyperbolic fit.\n"))
          << report;
      EXPECT_TRUE(Contains(report, stable_line + Field_12(b.thrust[stable - 1]) + " lbs\n")) << report;
      EXPECT_TRUE(Contains(report, "Lateral pile deflection at minimum axial thrust, y(1)  = " +
                                       Field_12(all.deflection[0]) + " in\n"))
          << report;
    }
    EXPECT_EQ(Line17a_Count(b.run.plot), stable);
    EXPECT_EQ(Count(b.run.plot, "Line 18: axial thrust (lbs)"), stable);
  }
}

// Thrusts given from the largest down are judged as given from the lowest up:
// the report and the plot are those of the same thrusts in the other order,
// but for the two lines that repeat the input.
TEST(PileBucklingRun, ThrustsInEitherOrderAreJudgedFromTheLowest) {
  const test::Round_Bar bar{40.0, 20.0, 110.0};
  const Buckling_Run up = Run_Round_Bar(bar, 1.0, 6, 0.0, 60000.0);
  const Buckling_Run down = Run_Round_Bar(bar, 1.0, 6, 60000.0, 0.0);
  const auto results = [](const std::string& report) { return report.substr(report.find("Pile-head Condition 0")); };
  EXPECT_EQ(results(down.run.report), results(up.run.report));
  EXPECT_EQ(down.run.plot, up.run.plot);
  EXPECT_EQ(down.run.status, up.run.status);
  // 0, 12 and 24 kips stand within 1 in, and give a capacity.
  ASSERT_EQ(down.thrust.size(), 3u) << down.run.report;
  EXPECT_EQ(down.thrust[0], 0.0);
  EXPECT_TRUE(Contains(down.run.report, "Minimum Compression Loading for Pile Buckling Analysis =       60000. lbs\n"));
  EXPECT_TRUE(Contains(down.run.report, "Pile buckling capacity estimated from hyperbolic curve = "));
  EXPECT_TRUE(Contains(down.run.report, "Maximum axial thrust from analysis                     =       24000. lbs\n"));
}

// The bar against closed forms. Without thrust: a cantilever of the free length
// L on a long elastic foundation, y = y_g - L theta_g + V L^3 / (3 EI), y_g and
// theta_g the ground-line response to the shear V and the moment V L. Its first
// critical load lies between the Euler loads pi^2 EI / (2 L)^2 of the whole
// bar (19.8 kips) and of its free part (79.0 kips), each on a fixed base: 16
// kips is a row, 80 kips is past buckling, and every trial after the first
// one past buckling is past it too.
TEST(PileBucklingRun, RoundBarMeetsTheClosedForms) {
  const Buckling_Run b = Run_Round_Bar(100.0, 6, 0.0, 80000.0);
  ASSERT_GE(b.thrust.size(), 2u) << b.run.report;
  ASSERT_LE(b.thrust.size(), 5u) << b.run.report;
  const double EI = test::kRoundBarModulus * test::kRoundBarInertia, L = test::kRoundBarFreeLength, V = 100.0;
  const auto ground = test::Solve_Long_Pile(EI, test::kRoundBarSubgradeK * test::kRoundBarDiameter, 0.0, 1, V, V * L);
  const double y_head = ground.Y(0.0) - L * ground.Slope(0.0) + V * L * L * L / (3.0 * EI);
  // The node at the ground surface carries the soil of a whole increment (4.8
  // in): a first-order error of 2.3 % that halves with the increment; the
  // embedded part, 4 / beta long, adds 0.1 %.
  const double kGroundNode = 0.03;
  EXPECT_NEAR(b.deflection[0] / y_head, 1.0, kGroundNode);
  const double pi2EI = std::pow(3.141592653589793, 2) * EI;
  EXPECT_LT(b.thrust[1], pi2EI / std::pow(2.0 * 480.0, 2));
  EXPECT_GT(80000.0, pi2EI / std::pow(2.0 * L, 2));
  // Below the first critical load the head deflection grows with the thrust.
  for (std::size_t j = 1; j < b.thrust.size(); ++j) EXPECT_GT(b.deflection[j], b.deflection[j - 1]) << j;
  const int rows = static_cast<int>(b.thrust.size());
  for (int i = rows + 1; i <= 6; ++i)
    EXPECT_TRUE(Contains(b.run.report, "Pile buckling trial " + std::to_string(i) + " is past a buckling load"))
        << i << b.run.report;
}

// Two slender bars. The 40 ft bar over 110 pci from 20 ft buckles near 52 kips:
// of thrusts 0, 430 and 860 kips only 0 is stable. The 45 ft bar fully
// embedded in 20 pci: a long bar with free ends buckles at sqrt(k b EI) = 470.5
// kips, where a mode bound to an end stops decaying; over 45 ft the modes of
// the head and the tip couple, and the first critical load of the pile's
// equations falls to 458 kips: of 20 thrusts from 0 to 1,100 kips the eight up
// to 405 kips are rows, the fit is theirs, and the twelve from 463 kips on are
// named.
TEST(PileBucklingRun, SlenderBarsStopAtTheirFirstCriticalLoad) {
  const Buckling_Run short_bar = Run_Round_Bar({40.0, 20.0, 110.0}, 100.0, 3, 0.0, 860000.0);
  ASSERT_EQ(short_bar.thrust.size(), 1u) << short_bar.run.report;
  EXPECT_TRUE(Contains(short_bar.run.report, "Largest axial thrust at which the pile was stable      =       0.0000 lbs\n"));
  EXPECT_FALSE(Contains(short_bar.run.report, "430000. lbs\n"));

  const Buckling_Run long_bar = Run_Round_Bar({45.0, 0.0, 20.0}, 100.0, 20, 0.0, 1100000.0);
  const std::string& report = long_bar.run.report;
  ASSERT_EQ(long_bar.thrust.size(), 8u) << report;
  const double sqrt_kbEI = std::sqrt(20.0 * 6.0 * test::kRoundBarModulus * test::kRoundBarInertia);
  EXPECT_NEAR(sqrt_kbEI, 470519.0, 1.0);
  for (std::size_t j = 0; j < 8; ++j) {
    EXPECT_LT(long_bar.thrust[j], sqrt_kbEI) << j;
    if (j > 0) {
      EXPECT_GT(long_bar.deflection[j], long_bar.deflection[j - 1]) << j;
    }
  }
  for (int i = 9; i <= 20; ++i)
    EXPECT_TRUE(Contains(report, "Pile buckling trial " + std::to_string(i) + " is past a buckling load")) << i;
  EXPECT_TRUE(Contains(report, "Maximum axial thrust from analysis                     =      405263. lbs\n")) << report;
  EXPECT_EQ(Line17a_Count(long_bar.run.plot), 8);
  EXPECT_EQ(long_bar.run.status, -417);
}

}  // namespace
}  // namespace tarvo
