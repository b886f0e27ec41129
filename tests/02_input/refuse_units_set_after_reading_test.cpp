// Whole runs of inputs whose Units line comes after a section whose values are
// converted as it is read: an SI input that gives OPTIONS after SECTIONS would
// run a 600 mm pile as a 600 m one. Each such input ends with input error 92
// naming the section and the Units line; a US customary input with OPTIONS after
// SECTIONS reads the same values and runs as it did with OPTIONS first.
#include "02_input/refuse_units_set_after_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

std::string Example(const char* name) { return test::Read_File(test::Example_Path(name)); }

// The text with its section OPTIONS (from the line OPTIONS to END OPTIONS) cut
// out and put in front of the line `before`.
std::string Options_Moved_Before(const std::string& text, const std::string& before) {
  const std::size_t from = text.find("OPTIONS\n");
  const std::size_t to = text.find("END OPTIONS\n");
  EXPECT_NE(from, std::string::npos);
  EXPECT_NE(to, std::string::npos);
  const std::string options = text.substr(from, to + 12 - from);
  std::string rest = text;
  rest.erase(from, options.size());
  const std::size_t at = rest.find(before);
  EXPECT_NE(at, std::string::npos) << before;
  rest.insert(at, options);
  return rest;
}

test::RunResult Run_Text(const std::string& input) {
  auto m = Make_Model();
  return test::Run_Input(*m, input);
}

constexpr const char* kNormalEnd = "The analysis ended normally.";

// A section OPTIONS of one Units line.
std::string Units_Only(const char* units) { return "OPTIONS\nUnits " + std::string(units) + "\nEND OPTIONS\n"; }

struct Refused {
  const char* name;
  std::string input;
  std::vector<std::string> lines;  // the block in the report and the message file
};

TEST(RefuseUnitsSetAfterReading, SectionsReadUnderOtherUnitsThanTheFinalOnesEndWithError92) {
  const std::string si = Example("elastic_subgrade_si.inp");
  const std::string us = Example("sand_shaft_us.inp");
  // sand_shaft_us.inp with a distributed load along its top 5 ft.
  const std::string us_dist = test::Replaced(
      test::Replaced(us, "UseDistributedLoading NO\n", "UseDistributedLoading ONE\n"),
      "2 1 134885.3658598263 0.0 67442.68292991315 0 1\n",
      "2 1 134885.3658598263 0.0 67442.68292991315 0 1\n2\n1 0.0 10.0\n2 5.0 10.0\n");
  // Sections read under Units USCS between the example's Units SI and a last
  // OPTIONS of Units SI.
  const auto si_between = [&](const std::string& text, const std::string& section) {
    return test::Replaced(test::Replaced(text, section, Units_Only("USCS") + section), "END\n",
                          Units_Only("SI") + "END\n");
  };
  const std::string si_dist = test::Replaced(
      test::Replaced(si, "UseDistributedLoading NO\n", "UseDistributedLoading ONE\n"),
      "1 1 100.0 0.0 0.0 0 1\n", "1 1 100.0 0.0 0.0 0 1\n2\n1 0.0 10.0\n2 5.0 10.0\n");
  const std::string si_move =
      test::Replaced(test::Replaced(si, "UseSoilMovement NO\n", "UseSoilMovement ONE\n"), "END\n",
                     "SOIL MOVEMENTS\n2\n1 0.0 10.0\n2 5.0 0.0\nEND\n");
  const Refused cases[] = {
      {"SI input, OPTIONS after SECTIONS",
       Options_Moved_Before(si, "SOIL LAYERS\n"),
       {"Problem:  The section SECTIONS was read before the line Units SI of the section OPTIONS:",
        "          its dimensions given in mm (mm2, mm4) were not converted to m (m2, m4), nor its "
        "strand tables taken in SI units.",
        "Solution: Put the section OPTIONS, with its Units line, first in the input data file, "
        "before the section SECTIONS."}},
      {"SI input, OPTIONS at the end",
       Options_Moved_Before(si, "END\n"),
       {"Problem:  The section SECTIONS was read before the line Units SI of the section OPTIONS:"}},
      {"SI input whose SECTIONS follow a first OPTIONS of Units USCS",
       test::Replaced(Options_Moved_Before(si, "SOIL LAYERS\n"), "SECTIONS\n",
                      Units_Only("USCS") + "SECTIONS\n"),
       {"Problem:  The section SECTIONS was read under the line Units USCS, but a later section "
        "OPTIONS gives the line Units SI:",
        "          its dimensions given in mm (mm2, mm4) were not converted to m (m2, m4), nor its "
        "strand tables taken in SI units."}},
      {"US input whose SECTIONS follow a first OPTIONS of Units SI",
       test::Replaced(Options_Moved_Before(us, "SOIL LAYERS\n"), "SECTIONS\n",
                      Units_Only("SI") + "SECTIONS\n"),
       {"Problem:  The section SECTIONS was read under the line Units SI, but a later section "
        "OPTIONS gives the line Units USCS:",
        "          its dimensions given in in (in2, in4) were divided as if given in mm (mm2, mm4), "
        "and its strand tables taken in SI units."}},
      {"US input whose Units line follows its distributed loads",
       test::Replaced(test::Replaced(us_dist, "Units USCS\n", ""), "PILE PUSHOVER ANALYSIS DATA\n",
                      Units_Only("USCS") + "PILE PUSHOVER ANALYSIS DATA\n"),
       {"Problem:  The distributed loads of the section LOADING were read before the line Units "
        "USCS of the section OPTIONS:",
        "          their depths given in ft were not converted to in.",
        "Solution: Put the section OPTIONS, with its Units line, first in the input data file, "
        "before the section LOADING."}},
      {"US input whose soil movements are read under a Units SI between two Units USCS",
       test::Replaced(test::Replaced(us, "SOIL MOVEMENTS\n", Units_Only("SI") + "SOIL MOVEMENTS\n"),
                      "PILE PUSHOVER ANALYSIS DATA\n",
                      Units_Only("USCS") + "PILE PUSHOVER ANALYSIS DATA\n"),
       {"Problem:  The section SOIL MOVEMENTS was read under the line Units SI, but a later "
        "section OPTIONS gives the line Units USCS:",
        "          its soil movements given in in were divided by 1000 as if given in mm.",
        "Solution: Put the section OPTIONS, with its Units line, first in the input data file, "
        "before the section SOIL MOVEMENTS."}},
      {"SI input whose distributed loads are read under a Units USCS between two Units SI",
       si_between(si_dist, "LOADING\n"),
       {"Problem:  The distributed loads of the section LOADING were read under the line Units "
        "USCS, but a later section OPTIONS gives the line Units SI:",
        "          their depths given in m were multiplied by 12 as if given in ft."}},
      {"SI input whose soil movements are read under a Units USCS between two Units SI",
       si_between(si_move, "SOIL MOVEMENTS\n"),
       {"Problem:  The section SOIL MOVEMENTS was read under the line Units USCS, but a later "
        "section OPTIONS gives the line Units SI:",
        "          its soil movements given in mm were not converted to m."}},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const test::RunResult run = Run_Text(c.input);
    test::Expect_Input_Error_92_Lines(run, c.lines);
  }
}

// US customary values are converted after the input echo, whatever the order
// of the sections: OPTIONS after SECTIONS (and after the load cases) gives the
// run of OPTIONS first, byte for byte.
TEST(RefuseUnitsSetAfterReading, UsInputWithOptionsAfterSectionsRunsAsWithOptionsFirst) {
  struct Case {
    const char* name;
    const char* example;
    const char* before;  // the line OPTIONS is moved in front of
  };
  const Case cases[] = {
      {"drilled shaft in sand, OPTIONS after SECTIONS", "sand_shaft_us.inp", "SOIL LAYERS\n"},
      {"drilled shaft in sand, OPTIONS after LOADING", "sand_shaft_us.inp", "SOIL MOVEMENTS\n"},
      {"shaft in stiff clay and rock, OPTIONS after SECTIONS", "rc_shaft_stiffclay_rock_us.inp",
       "SOIL LAYERS\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = Example(c.example);
    const test::RunResult a = Run_Text(Options_Moved_Before(first, c.before)), b = Run_Text(first);
    EXPECT_EQ(a.status, b.status) << a.messages;
    EXPECT_TRUE(test::Contains(a.messages, kNormalEnd)) << a.messages;
    EXPECT_EQ(test::Without_Clock_Lines(a.report), test::Without_Clock_Lines(b.report));
    EXPECT_EQ(a.plot, b.plot);
  }
}

}  // namespace
}  // namespace tarvo

