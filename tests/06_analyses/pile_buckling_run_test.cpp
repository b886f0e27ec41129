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

Buckling_Run Run_Round_Bar(double limit, int steps, double qmin, double qmax) {
  auto mp = Make_Model();
  Buckling_Run b;
  b.run = test::Run_Input(*mp, test::Round_Bar_Input(limit, false, 0.0, test::Round_Bar_Buckling(steps, qmin, qmax)));
  for (int j = 1; j <= mp->Num_Buckling_Points; ++j) {
    b.thrust.push_back(mp->BK_Thrust[j]);
    b.deflection.push_back(mp->BK_HeadDefl[j]);
  }
  return b;
}

// Every trial converges, within 100 in or beyond a smaller limit. Each case
// runs the thrusts with 100 in too, where every trial is a row; with the
// smaller limit the rows are those trials not named, and each named trial's
// deflection is its row of 100 in. Stable are only the rows before the first
// named trial, of the sign of the minimum thrust's: none where the minimum
// thrust itself passed the limit (read as stable, the rows of 300 and 400
// kips there, deflecting against the shear, would give 400 kips; with 31
// thrusts a fit on such rows would give a capacity of 26 million lbs).
TEST(PileBucklingRun, NoStabilityIsReadFromTrialsBeyondTheLimitOrBeyondBuckling) {
  struct Case {
    const char* name;
    double limit;
    int steps;
    double qmin, qmax;
    std::vector<int> named;  // trials left out
    int stable;              // rows on the stable branch
    std::string why;         // the end of the first line saying why no asymptote was found
  } cases[] = {
      {"the minimum thrust passes 0.1 in", 0.1, 6, 0.0, 500000.0, {1, 2, 3, 6}, 0, ""},
      {"and so with 31 thrusts", 0.1, 31, 0.0, 1500000.0, {1, 2, 3, 4, 5, 6, 10, 11, 26}, 0, ""},
      {"100 kips passes 0.48 in, larger thrusts deflect against the shear", 0.48, 6, 0.0, 500000.0, {2}, 1,
       "give head deflections"},
      {"50 kips passes 1 in, 450 kips deflects with the shear", 1.0, 3, -350000.0, 450000.0, {2}, 1,
       "come before the first"},
      {"none passes 100 in, 100 kips deflects against the shear", 100.0, 6, 0.0, 500000.0, {}, 1,
       "give head deflections"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Buckling_Run all = Run_Round_Bar(100.0, c.steps, c.qmin, c.qmax);
    ASSERT_EQ(all.thrust.size(), static_cast<std::size_t>(c.steps)) << all.run.report;
    const Buckling_Run b = Run_Round_Bar(c.limit, c.steps, c.qmin, c.qmax);
    const std::string& report = b.run.report;
    // The table keeps every row solved within the limit: the trials not named.
    std::vector<int> rows;
    for (int i = 1; i <= c.steps; ++i)
      if (std::find(c.named.begin(), c.named.end(), i) == c.named.end()) rows.push_back(i);
    ASSERT_EQ(b.thrust.size(), rows.size()) << report;
    for (std::size_t j = 0; j < rows.size(); ++j) {
      EXPECT_EQ(b.thrust[j], all.thrust[rows[j] - 1]) << j;
      EXPECT_EQ(b.deflection[j], all.deflection[rows[j] - 1]) << j;
    }
    // Each trial left out is named once, with the deflection it converged to.
    EXPECT_EQ(Count(report, "Pile buckling trial "), static_cast<int>(c.named.size())) << report;
    EXPECT_EQ(Count(b.run.messages, "Pile buckling trial "), static_cast<int>(c.named.size()));
    for (int i : c.named) {
      const std::string name = "Pile buckling trial " + std::to_string(i) + " passed the maximum deflection limit";
      const auto at = report.find(name);
      ASSERT_NE(at, std::string::npos) << i;
      const std::string reached = "deflection reached " + Unpadded(Format_ES(all.deflection[i - 1], 12, 4)) + " in.";
      EXPECT_EQ(report.find("deflection reached ", at), report.find(reached, at)) << i << report;
    }
    if (!c.named.empty()) {
      EXPECT_TRUE(Contains(report, c.named.size() == 1
                                       ? "          It is left out of the results, and no trial after it is taken as\n"
                                         "          stable.\n"
                                       : "          They are left out of the results, and no trial after the first of them\n"
                                         "          is taken as stable.\n"))
          << report;
    }
    // No capacity: too few stable rows, or none.
    EXPECT_EQ(b.run.status, c.named.empty() ? -411 : -300) << b.run.messages;
    EXPECT_FALSE(Contains(report, "Pile buckling capacity estimated"));
    const std::string stable_line = "Largest axial thrust at which the pile was stable      = ";
    if (c.stable == 0) {
      EXPECT_TRUE(Contains(report, "\nNo axial thrust was found at which the pile was stable within the maximum\n"
                                   "deflection limit: the pile passed it at the minimum axial thrust.\n"
                                   "No pile buckling capacity is reported.\n\n\nNote: "))
          << report;
      EXPECT_FALSE(Contains(report, stable_line));
      EXPECT_FALSE(Contains(report, "Lateral pile deflection at minimum axial thrust"));
    } else {
      EXPECT_TRUE(Contains(report, "\nNo asymptote was found: fewer than three analysed thrusts " + c.why + "\n"))
          << report;
      // The minimum thrust, and its own deflection.
      EXPECT_TRUE(Contains(report, stable_line + Field_12(c.qmin) + " lbs\n")) << report;
      EXPECT_TRUE(Contains(report, "Lateral pile deflection at minimum axial thrust, y(1)  = " +
                                       Field_12(all.deflection[0]) + " in\n"))
          << report;
    }
    EXPECT_EQ(Line17a_Count(b.run.plot), c.stable);
    EXPECT_EQ(Count(b.run.plot, "Line 18: axial thrust (lbs)"), c.stable);
  }
}

// The bar against closed forms. Without thrust: a cantilever of the free length
// L on a long elastic foundation, y = y_g - L theta_g + V L^3 / (3 EI), y_g and
// theta_g the ground-line response to the shear V and the moment V L. And the
// Euler load of the free length on a fixed base, pi^2 EI / (4 L^2) = 79 kips, is
// more than the bar can carry on its yielding base: at 100 kips the head
// deflects against the shear, beyond buckling, and only the minimum thrust is
// stable.
TEST(PileBucklingRun, RoundBarMeetsTheClosedForms) {
  const Buckling_Run b = Run_Round_Bar(100.0, 6, 0.0, 500000.0);
  ASSERT_EQ(b.thrust.size(), 6u) << b.run.report;
  const double EI = test::kRoundBarModulus * test::kRoundBarInertia, L = test::kRoundBarFreeLength, V = 100.0;
  const auto ground = test::Solve_Long_Pile(EI, test::kRoundBarSubgradeK * test::kRoundBarDiameter, 0.0, 1, V, V * L);
  const double y_head = ground.Y(0.0) - L * ground.Slope(0.0) + V * L * L * L / (3.0 * EI);
  // The node at the ground surface carries the soil of a whole increment (4.8
  // in): a first-order error of 2.3 % that halves with the increment; the
  // embedded part, 4 / beta long, adds 0.1 %.
  const double kGroundNode = 0.03;
  EXPECT_NEAR(b.deflection[0] / y_head, 1.0, kGroundNode);
  const double euler = std::pow(3.141592653589793, 2) * EI / (4.0 * L * L);
  EXPECT_GT(b.thrust[1], euler);
  EXPECT_LT(b.deflection[1] * b.deflection[0], 0.0);
  EXPECT_TRUE(Contains(b.run.report, "Largest axial thrust at which the pile was stable      =       0.0000 lbs\n"));
}

}  // namespace
}  // namespace tarvo
