// Whole runs of the elastic-subgrade example whose soil gives no lateral
// resistance at any node, at any deflection: each ends with runtime error 11
// naming the missing soil resistance, never with an overload, a deflection limit
// or a normal end. Soil whose curves have no stiffness at zero deflection but
// resist once the pile moves holds the pile: those runs are solved.
#include "07_solver/raise_no_soil_resistance_error.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

const std::string kSoil = "SOIL LAYERS\n1\n16 0.0 30.0\n18.0 20000.0\n18.0 20000.0\n";
const std::string kLoadCase = "1 1 100.0 0.0 0.0 0 1\n";

// The example with its soil layers and its load case line replaced; `p_multipliers`
// turns the p-y modification factors on with these rows.
std::string Example(const std::string& soil, const std::string& load_case = kLoadCase,
                    const std::string& p_multipliers = "") {
  std::string text = test::Read_File(test::Example_Path("elastic_subgrade_si.inp"));
  const auto change = [&](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  change(kSoil, soil);
  change(kLoadCase, load_case);
  if (!p_multipliers.empty()) {
    change("UsePYModifiers NO\n", "UsePYModifiers YES\n");
    text.insert(text.rfind("END\n"), "GROUPEFF\n" + p_multipliers);
  }
  return text;
}

const std::string kNoSubgrade = "SOIL LAYERS\n1\n16 0.0 30.0\n18.0 0.0\n18.0 0.0\n";

const std::string kSection =
    "SECTIONS\n1\n1\n11\n25.0\n2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n"
    "6361725123.5\n6361725123.5\n";
// A 610 x 12.7 mm steel pipe and an H-pile of 373 mm flanges, 356 mm deep, both
// 12 m long and elastic.
const std::string kPipe =
    "SECTIONS\n1\n1\n11\n12.0\n3\n200000000.0\n610.0\n610.0\n12.7\n12.7\n23831.2108\n"
    "23831.2108\n1063255029.18\n1063255029.18\n";
const std::string kHPile =
    "SECTIONS\n1\n1\n11\n12.0\n4\n200000000.0\n373.0\n356.0\n18.0\n18.0\n19188.0\n"
    "433031664.0\n";

// The example with its section, soil layers and load case line replaced.
std::string Pile(const std::string& section, const std::string& soil, const std::string& load_case) {
  return test::Replaced(Example(soil, load_case), kSection, section);
}

// Liquefied sand from the ground surface to 15 m.
const std::string kLiquefied = "SOIL LAYERS\n1\n8 0.0 15.0\n8.0\n8.0\n";
// Hybrid liquefied sand of (N1)60-cs = 10 and residual strength 10 kPa, e50 from
// the blow count.
const std::string kHybrid = "SOIL LAYERS\n1\n9 0.0 15.0\n8.0 10.0 10.0 0.0\n8.0 10.0 10.0 0.0\n";
// Below 5 blows and without a residual strength the residual strength is 0: the
// hybrid curve, the lower of the two, is 0 at every deflection.
const std::string kHybridNoStrength =
    "SOIL LAYERS\n1\n9 0.0 30.0\n8.0 2.0 0.0 0.01\n8.0 2.0 0.0 0.01\n";
// User-input curves: flat to 10 mm, then rising; and flat throughout.
const std::string kUserFlatStart =
    "SOIL LAYERS\n1\n17 0.0 30.0\n18.0 3\n0.0 0.0\n0.01 0.0\n0.1 500.0\n18.0 3\n0.0 0.0\n0.01 0.0\n"
    "0.1 500.0\n";
const std::string kUserFlat =
    "SOIL LAYERS\n1\n17 0.0 30.0\n18.0 2\n0.0 0.0\n0.1 0.0\n18.0 2\n0.0 0.0\n0.1 0.0\n";

std::string Block(int loading_type) {
  return "**** Runtime Error No. 11 ****\n\n"
         "Problem:  The soil gives no lateral resistance at any node of the pile: the soil modulus\n"
         "          is zero at every node, so nothing holds the pile against the pile-head\n"
         "          loading of loading type " +
         std::to_string(loading_type) +
         ".\n\n"
         "Solution: Check the soil properties of the soil layers (strength, stiffness and unit\n"
         "          weight) and the p-multipliers of the p-y modification factors.\n";
}

TEST(NoSoilResistance, EveryHeadConditionButDeflectionAndSlopeIsRuntimeError11NamingIt) {
  struct Case {
    const char* name;
    std::string input;
    int loading_type;
  } cases[] = {
      {"elastic subgrade of k = 0", Example(kNoSubgrade), 1},
      {"elastic subgrade of k = 0, shear and slope", Example(kNoSubgrade, "1 2 100.0 0.0 0.0 0 1\n"), 2},
      {"elastic subgrade of k = 0, shear and rotational stiffness",
       Example(kNoSubgrade, "1 3 100.0 1000.0 0.0 0 1\n"), 3},
      {"elastic subgrade of k = 0, deflection and moment",
       Example(kNoSubgrade, "1 4 0.01 0.0 0.0 0 1\n"), 4},
      {"every p-multiplier 0", Example(kSoil, kLoadCase, "2\n1 0.0 0.0 1.0\n2 30.0 0.0 1.0\n"), 1},
      {"loess of cone tip resistance 0", Example("SOIL LAYERS\n1\n14 0.0 30.0\n18.0 0.0\n18.0 0.0\n"), 1},
      {"hybrid liquefied sand of residual strength 0", Example(kHybridNoStrength), 1},
      {"hybrid liquefied sand of residual strength 0, shear and slope",
       Example(kHybridNoStrength, "1 2 100.0 0.0 0.0 0 1\n"), 2},
      {"user-input curves of no resistance", Example(kUserFlat), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, 211) << run.report;
    EXPECT_TRUE(test::Contains(run.report, Block(c.loading_type) +
                                               "\n\nTarvo ended prematurely due to runtime error "
                                               "number RUN00011\n"))
        << run.report;
    EXPECT_TRUE(test::Contains(run.messages, Block(c.loading_type))) << run.messages;
    EXPECT_FALSE(test::Contains(run.report, "small pivot"));
    EXPECT_FALSE(test::Contains(run.report, "Runtime Error No. 9 "));
    EXPECT_FALSE(test::Contains(run.report, "The analysis ended normally."));
  }
}

// The input as an LRFD run of one combination, 1.25 DL + 1.75 LL, in place of
// its load case.
std::string Lrfd(const std::string& input) {
  std::string text = test::Replaced(input, "UseLRFD NO\n", "UseLRFD YES\n");
  return test::Replaced(text, "LOADING\n1\n" + kLoadCase,
                        "LRFD LOADS\n2\n1 1 20.0 0.0 0.0 0\n2 2 10.0 0.0 0.0 0\n"
                        "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n"
                        "Strength I\n");
}

// Curves without stiffness at zero deflection hold the pile once it moves: the
// first solution finds the pile without soil moduli, and the case then goes as
// the curves lead it: it converges, fails to converge (runtime error 10, and the
// run goes on), or its head system is singular (runtime error 11 for the small
// pivot, not for missing soil).
TEST(NoSoilResistance, CurvesThatResistOnceThePileMovesAreSolved) {
  const std::string converged = "The convergence criteria have been met for load case 1";
  const std::string no_convergence = "  ****  Runtime Error No. 10  ****  ";
  const std::string small_pivot = "Problem:  Solution failed due to small pivot value in Gauss solver.";
  struct Case {
    const char* name;
    std::string input;
    const std::string& outcome;
  } cases[] = {
      {"steel pipe in liquefied sand, shear and slope", Pile(kPipe, kLiquefied, "1 2 50.0 0.0 0.0 0 1\n"),
       converged},
      {"steel pipe in liquefied sand, shear and rotational stiffness",
       Pile(kPipe, kLiquefied, "1 3 50.0 100000.0 0.0 0 1\n"), converged},
      {"steel pipe in liquefied sand, deflection and moment",
       Pile(kPipe, kLiquefied, "1 4 0.02 0.0 0.0 0 1\n"), converged},
      {"H-pile in hybrid liquefied sand, shear and slope", Pile(kHPile, kHybrid, "1 2 20.0 0.0 0.0 0 1\n"),
       converged},
      {"H-pile in hybrid liquefied sand, deflection and moment",
       Pile(kHPile, kHybrid, "1 4 0.01 0.0 0.0 0 1\n"), converged},
      {"user-input curves flat to 10 mm", Example(kUserFlatStart, "1 4 0.02 0.0 0.0 0 1\n"), no_convergence},
      // Free in slope and deflection (an LRFD combination loads the head so too), a
      // pile without moduli turns freely.
      {"H-pile in hybrid liquefied sand, shear and moment", Pile(kHPile, kHybrid, "1 1 20.0 0.0 0.0 0 1\n"),
       small_pivot},
      {"steel pipe in liquefied sand, LRFD", Lrfd(Pile(kPipe, kLiquefied, kLoadCase)), small_pivot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    // The pipe under a fixed head: the head deflection it was solved to before
    // the stop took it.
    if (&c == &cases[0]) {
      EXPECT_TRUE(test::Contains(run.messages, "Y(top) =  1.9570E-02, dYmax =")) << run.messages;
    }
    EXPECT_FALSE(test::Contains(run.report, "no lateral resistance")) << run.report;
    EXPECT_FALSE(test::Contains(run.messages, "no lateral resistance")) << run.messages;
    if (&c.outcome == &small_pivot) {
      EXPECT_EQ(run.status, 211);
      EXPECT_TRUE(test::Contains(run.report, small_pivot)) << run.report;
      continue;
    }
    EXPECT_TRUE(test::Contains(run.messages, "Iteration 1,")) << run.messages;
    if (&c.outcome == &converged) {
      // Each liquefied layer reaches below the 6 m its criterion was tested to:
      // the echo's warning is the run's.
      EXPECT_EQ(mp->Warning_Count[354], 1);
      // A series of deflection against pile length that stops early adds warning -415.
      EXPECT_EQ(run.status, mp->Warning_Count[415] > 0 ? -300 : -354);
      EXPECT_TRUE(test::Contains(run.messages, converged)) << run.messages;
      EXPECT_TRUE(test::Contains(run.report, "The analysis ended normally.")) << run.report;
    } else {
      EXPECT_EQ(run.status, -500);
      EXPECT_TRUE(test::Contains(run.report, no_convergence)) << run.report;
      EXPECT_TRUE(test::Contains(run.report, "The analysis ended with one or more load cases with no "
                                             "solution."))
          << run.report;
    }
  }
}

// A head held in deflection and slope carries a pile that no soil holds (it moves
// rigidly with the head), and soil resistance at some nodes is support enough.
TEST(NoSoilResistance, SupportAtTheHeadOrAtSomeNodesStillRuns) {
  struct Case {
    const char* name;
    std::string input;
  } cases[] = {
      {"deflection and slope", Example(kNoSubgrade, "1 5 0.01 0.0 0.0 0 1\n")},
      // Without the trials of shorter piles, which would stand in the upper layer alone.
      {"resistance in the lower layer only",
       Example("SOIL LAYERS\n2\n16 0.0 15.0\n18.0 0.0\n18.0 0.0\n16 15.0 30.0\n18.0 20000.0\n18.0 20000.0\n",
               "1 1 100.0 0.0 0.0 1 1\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    EXPECT_EQ(run.status, 0) << run.report;
    EXPECT_TRUE(test::Contains(run.report, "The analysis ended normally."));
  }
}

}  // namespace
}  // namespace tarvo
