// Whole runs of the elastic-subgrade example whose soil gives no lateral
// resistance at any node: each ends with runtime error 11 naming the missing
// soil resistance, never with an overload, a deflection limit or a normal end.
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
      {"a lone weightless liquefied sand", Example("SOIL LAYERS\n1\n8 0.0 30.0\n0.0\n0.0\n"), 1},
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
