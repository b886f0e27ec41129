// Whole runs of the elastic-subgrade example with a line or a section left out.
// What the analysis cannot do without is input error 92 naming it, never a normal
// end nor an error that points elsewhere; what has a meaning when absent still
// runs.
#include "02_input/refuse_missing_required_input.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

// Reads the example from disk on each call, so a case edits its own copy of the text and no change
// carries over to the next case.
std::string Example() { return test::Read_File(test::Example_Path("elastic_subgrade_si.inp")); }

// The example with the first `from` replaced by `to`.
std::string Changed(const std::string& from, const std::string& to) {
  // The text to replace has to match the example character for character, line ends included; an
  // edit of the example file can therefore call for the same edit in the strings of this test.
  return test::Replaced(Example(), from, to);
}
// Pass whole lines with their closing newline: without it an empty line would stay where the
// removed text stood, and the input would differ by more than the missing lines.
std::string Without(const std::string& lines) { return Changed(lines, ""); }

// The whole soil section as the example writes it: heading, layer count, one layer from 0 to 30 m
// and its two property lines. One case drops it all and another keeps the heading with a count of
// 0; both must end in the same message.
const std::string kSoil = "SOIL LAYERS\n1\n16 0.0 30.0\n18.0 20000.0\n18.0 20000.0\n";

// The example as an LRFD run of one combination, 1.25 x 50 + 1.75 x 30 kN at the head.
std::string Lrfd() {
  // Only the option is switched here. The example's own LOADING section stays in the input, next
  // to the LRFD sections added below.
  std::string input = Changed("UseLRFD NO\n", "UseLRFD YES\n");
  // Cuts the text from the last line that starts with END, so that the new sections come before
  // the closing word. The search runs from the back to pass over an earlier END. The newline
  // before the word goes too, which is why the appended text opens with one. If there were no such
  // line, erase would throw std::out_of_range.
  input.erase(input.rfind("\nEND"));
  // The second number of a load line is its type, which picks the factor: type 1 takes 1.25 and
  // type 2 takes 1.75. The factored head shear is 62.5 + 52.5 = 115 kN. The closing END is written
  // again because the cut above removed it.
  return input +
         "\nLRFD LOADS\n2\n1 1 50.0 0.0 0.0 0\n2 2 30.0 0.0 0.0 0\nLRFD FACTORS AND CASES\n1\n"
         "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\nEND\n";
}

// Shared by both tests of this file. There is no status field because each test expects a single
// status for its whole table: 192 for the refusals and 0 for the runs that must go through.
struct Case {
  const char* name;
  std::string input;
  // Text that the output must contain: the refusal in the first test, and in the second a report
  // line, which for most cases shows how the absent input was taken.
  const char* problem;
};

TEST(RefuseMissingRequiredInput, EachEndsWithInputError92NamingWhatIsMissing) {
  // Cases either remove input that is needed or switch an option on without giving its data. For
  // example, UseTipShear YES without a section TIP SHEAR leaves a curve of 0 points, and the
  // message must show that 0 together with the section's name.
  const Case cases[] = {
      {"no units line", Without("Units SI\n"),
       "Problem:  The section OPTIONS has no line Units USCS or Units SI: the units of the input are "
       "not known."},
      {"no units line, bending properties only",
       Changed("Units SI\n", "ComputeEIOnly YES\n"),
       "Problem:  The section OPTIONS has no line Units USCS or Units SI: the units of the input are "
       "not known."},
      {"no pile increments", Without("NumberPileIncrements\n200\n"),
       "Problem:  The section OPTIONS has no line NumberPileIncrements: the number of pile increments "
       "is not given."},
      {"no iterations limit", Without("IterationsLimit\n100\n"),
       "Problem:  The section OPTIONS has no line IterationsLimit: the iterations limit is not "
       "given."},
      {"no deflection limit", Without("MaxDeflectionLimit\n2.54\n"),
       "Problem:  The section OPTIONS has no line MaxDeflectionLimit: the limiting pile-head "
       "deflection is not given."},
      {"no soil layers", Without(kSoil),
       "Problem:  The input has no soil layer: a lateral analysis needs the soil along the pile."},
      {"no soil layer counted", Changed(kSoil, "SOIL LAYERS\n0\n"),
       "Problem:  The input has no soil layer: a lateral analysis needs the soil along the pile."},
      {"a drilled shaft without ComputeEIOnly NO",
       test::Replaced(test::Read_File(test::Example_Path("sand_shaft_si.inp")), "ComputeEIOnly NO\n", ""),
       "Problem:  The bending stiffness of pile section 1 (section type 1) is computed from the section, "
       "but the section OPTIONS has no line ComputeEIOnly NO, which computes it."},
      {"an LRFD check of an elastic-plastic section without ComputeEIOnly NO",
       test::Replaced(Lrfd(), "11\n25.0\n2\n30000000.0\n600.0\n600.0\n282743.3388\n282743.3388\n"
                       "6361725123.5\n6361725123.5\n",
               "12\n25.0\n500.0\n500.0\n4\n200000000.0\n600.0\n378.0\n356.0\n17.9\n17.9\n19400.0\n"
               "437000000.0\n"),
       "Problem:  The analysis uses LRFD (UseLRFD YES), whose checks need the moment capacity of pile "
       "section 1 (section type 12), but the section OPTIONS has no line ComputeEIOnly NO, which "
       "computes it."},
      // The echo would show multipliers of 0 and the run would use 1.
      {"p-y modification factors without their table", Changed("UsePYModifiers NO\n", "UsePYModifiers YES\n"),
       "Problem:  UsePYModifiers YES asks for p- and y-multipliers, but the input gives none (section "
       "GROUPEFF)."},
      {"p-y modification factors at one depth",
       test::Replaced(Changed("UsePYModifiers NO\n", "UsePYModifiers YES\n"), "LOADING\n",
                      "GROUPEFF\n1\n1 0.0 0.5 1.0\nLOADING\n"),
       "Problem:  UsePYModifiers YES asks for p- and y-multipliers, but the section GROUPEFF gives them "
       "at 1 depth: multipliers need at least two depths, between which they are interpolated."},
      {"pushover without its data", Changed("ComputePushover NO\n", "ComputePushover YES\n"),
       "Problem:  ComputePushover YES asks for a pushover analysis, but the number of pushover points "
       "= 0 (section PILE PUSHOVER ANALYSIS DATA)."},
      {"buckling without its data", Changed("ComputePileBuckling NO\n", "ComputePileBuckling YES\n"),
       "Problem:  ComputePileBuckling YES asks for a buckling analysis, but the number of axial loads "
       "= 0 (section DATA PILE BUCKLING ANALYSIS)."},
      {"tip shear without its curve", Changed("UseTipShear NO\n", "UseTipShear YES\n"),
       "Problem:  UseTipShear YES asks for the tip shear resistance, but its curve has 0 points "
       "(section TIP SHEAR)."},
      {"tip moment with a curve of no point",
       test::Replaced(Changed("UseTipMoment NO\n", "UseTipMoment YES\n"), "END\n", "TIP MOMENT\n0\nEND\n"),
       "Problem:  UseTipMoment YES asks for the tip moment resistance, but its curve has 0 points "
       "(section TIP MOMENT)."},
      {"one soil movement profile missing", Changed("UseSoilMovement NO\n", "UseSoilMovement ONE\n"),
       "Problem:  UseSoilMovement ONE asks for a soil movement profile, but the input gives none "
       "(section SOIL MOVEMENTS)."},
      {"soil movement profiles per load case missing",
       Changed("UseSoilMovement NO\n", "UseSoilMovement ALL\n"),
       "Problem:  UseSoilMovement ALL asks for a soil movement profile for every load case, but load "
       "case 1 has none (section SOIL MOVEMENTS)."},
  };
  // The checks in the loop are EXPECT, not ASSERT, so one failing case does not hide the results
  // of those after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model for each case keeps the input and error status of one run out of the next.
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    // The status is 100 plus the error number, so error 92 comes back as 192.
    EXPECT_EQ(run.status, 192) << run.report;
    // Joins the numbered heading, a blank line and the problem text up to its line end. The
    // closing newline makes the match cover the end of the sentence, so extra words after the
    // expected ones fail the case.
    const std::string block = "**** Input Data Error No. 92 ****\n\n" + std::string(c.problem) + "\n";
    EXPECT_TRUE(test::Contains(run.report, block)) << run.report;
    // The same block must reach the message file as well as the report.
    EXPECT_TRUE(test::Contains(run.messages, block)) << run.messages;
    EXPECT_FALSE(test::Contains(run.report, "The analysis ended normally."));
    EXPECT_FALSE(test::Contains(run.messages, "The analysis ended normally."));
  }
}

// Lines and sections that have a meaning when absent.
TEST(RefuseMissingRequiredInput, LinesWithAMeaningWhenAbsentStillRun) {
  // In these cases the last string is a line expected in the report of a completed run. With no
  // convergence tolerance, for instance, the report must say that 0 was reset to 2.54E-08 meters.
  const Case cases[] = {
      // The input echo resets a tolerance of zero and says so.
      {"no convergence tolerance", Without("ConvergenceTolerance\n2.54E-7\n"),
       "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)"},
      // Full report with a printing increment of 0: node 1 only.
      {"no printing line", Without("PrintSummaryOnly NO\n1\n"),
       " - Printing Increment (nodal spacing of output points) = 0"},
      {"no title", Without("TITLE\nLong elastic pile on an elastic subgrade\n"
                           "Free-head solid circular pile, 600 mm diameter, E = 30 GPa, 25 m long\n"
                           "Elastic subgrade of k = 20000 kN/m3 over the whole length (Es = k b = 12000 kPa)\n"
                           "Shear of 100 kN at the pile head at the ground surface, no moment\n"
                           "SI units\n"),
       "Problem Title"},
      {"no ground slope and pile batter", Without("PILE BATTER AND SLOPE\n0.0\n0.0\n"),
       "Ground Slope Angle                                     =        0.000 degrees"},
      {"printed p-y curves without their depths", Changed("PrintPYCurves NO\n", "PrintPYCurves YES\n"),
       " - p-y curves computed and reported at user-specified depths"},
      // The elastic section has its stiffness as read, and an unlimited capacity.
      {"an elastic section without ComputeEIOnly NO", Example(),
       "Pile Structural Properties and Geometry"},
      {"an LRFD check of an elastic section without ComputeEIOnly NO", Lrfd(),
       "No pile section was checked for moment capacity: no section has a moment capacity to check."},
      // A curve of one point gives its value at every tip deflection.
      {"tip shear curve of one point",
       test::Replaced(Changed("UseTipShear NO\n", "UseTipShear YES\n"), "END\n", "TIP SHEAR\n1\n1 0.0 0.0\nEND\n"),
       " - Analysis includes tip shear resistance for short pile or shaft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, c.input);
    // Equality is asked for, so a run that ends with a negative status fails here too.
    EXPECT_EQ(run.status, 0) << run.report;
    // A zero status alone would not show what the program made of the absent lines; this text ties
    // the run to the meaning the case expects.
    EXPECT_TRUE(test::Contains(run.report, c.problem)) << run.report;
    EXPECT_TRUE(test::Contains(run.report, "The analysis ended normally."));
  }
}

}  // namespace
}  // namespace tarvo
