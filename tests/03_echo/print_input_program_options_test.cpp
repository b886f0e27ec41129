/*
 * Checks the text that Print_Input_Program_Options writes to the report, and the convergence
 * tolerance it may replace in the model. Three tests go through Options, which prepares a model,
 * applies the test's own changes, prints into captured sinks and hands back the report. Two of
 * them compare the whole report, so a missing, extra or reordered line fails, while the third
 * looks at selected lines. The last test sends an edited example input through a whole run
 * instead, because it follows a bad value from the echo to its later refusal.
 */
#include "03_echo/print_input_program_options.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

// Built during static initialization by a function from another source file, so Heading_Block must
// not rely on a global there that is itself initialized at run time.
const std::string kHeading = test::Heading_Block(26, "Program Options and Settings");

// Returns the report for a US customary baseline as altered by setup. The model is local and gone
// on return, so a test that needs the tolerance left behind by the call passes a pointer to
// receive it.
template <class Setup>
std::string Options(Setup setup, double* tolerance = nullptr) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, i_Units_USCS);
  m.IUNITS = i_Units_USCS;
  m.i_Analysis_Type = i_Analysis_With_EI;
  m.Max_Iterations = 100;
  m.Num_Pile_Increments = 100;
  m.Max_Deflection_Limit = 100.0;
  m.Convergence_Tolerance = 1.0e-5;
  m.i_Print_Increment = 1;
  // Runs after the baseline values are in place, so a test states only what differs and its values
  // win.
  setup(m);
  test::CapturedSinks sinks(m);
  Print_Input_Program_Options(m);
  if (tolerance) *tolerance = m.Convergence_Tolerance;
  return sinks.report();
}

// An EI-only run prints neither the analysis control block nor the loading block. The full
// comparison proves that, since either block would be extra text between the units and the output
// options.
TEST(PrintInputProgramOptions, BendingPropertiesOnlyRunShowsNoAnalysisOptions) {
  const std::string report = Options([](Model& m) {
    m.i_Analysis_Type = i_Analysis_EI_Only;
    m.b_PrintNarrowReport = true;
  });
  EXPECT_EQ(report, kHeading +
                        "Computational Options:\n"
                        " - Compute nonlinear bending properties of pile only\n"
                        "Engineering Units Used for Data Input and Computations:\n"
                        " - US Customary System Units (pounds, feet, inches)\n\n"
                        "Output Options:\n"
                        " - Output files use decimal points to denote decimal symbols.\n"
                        " - Print using narrow report formats\n"
                        "   (Note: Some output information is omitted from the narrow report formats)\n"
                        "\n\n\n");
}

// The tolerance is echoed as 0.0000E+00 although the model ends with 2.54e-8, so the echo must
// come before the reset. The note about the reset closes the report.
TEST(PrintInputProgramOptions, ZeroToleranceIsEchoedThenResetWithItsNote) {
  // Neither the input 0 nor the expected result, so a tolerance that was not copied back cannot
  // pass.
  double tolerance = -1.0;
  const std::string report = Options(
      [](Model& m) {
        m.Convergence_Tolerance = 0.0;
        // Only the flag changes here. The labels set by Options remain, so lengths are still
        // printed with "in" while the reset picks its metre value: 0.000001 x 0.0254 = 2.54e-8.
        m.IUNITS = 0;  // no units line in the input
        m.b_UseLRFD = true;
        m.b_Cyclic = true;
        m.NumCycles = 100.0;
        m.b_UseLayeringCorrection = true;
        m.b_DistLoadOne = true;
        m.b_SoilMoveAll = true;
        m.ib_ComputeKmatrix_1T0F = 1;
        m.b_PrintSummaryOnly = true;
        // Changes only the sentence about the decimal symbol in this test. The numbers still carry
        // points, as in 100.0000, because the comma flag of the writer is not set.
        m.Decimal_Separator_Mode = "COMMA";
      },
      &tolerance);
  // An exact comparison of doubles, so the program has to store this very constant. A product of
  // two factors might differ in the last bit.
  EXPECT_EQ(tolerance, 2.54e-8);  // 0.000001 inches in meters
  EXPECT_EQ(report,
            kHeading +
                "Computational Options:\n"
                " - Use Load and Resistance Factors (LRFD) in computations\n"
                "Engineering Units Used for Data Input and Computations:\n"
                "Analysis Control Options:\n"
                " - Maximum number of iterations allowed                =          100\n"
                " - Deflection tolerance for convergence                =   0.0000E+00 in\n"
                " - Maximum allowable deflection                        =     100.0000 in\n"
                " - Number of pile increments                           =          100\n\n"
                "Loading Type and Number of Cycles of Loading:\n"
                " - Cyclic loading specified\n"
                " - Number of cycles of loading                         =          100 cycles \n"
                " - Use of p-y modification factors for p-y curves not selected\n"
                " - Analysis uses layering correction (Method of Georgiadis)\n"
                " - Layering correction is not computed if soil above is of same type\n"
                " - Analysis includes loading by one distributed lateral load acting on pile\n"
                " - Analysis includes loading by multiple lateral soil movement profiles acting on pile\n"
                " - Input of shear resistance at the pile tip not selected\n"
                " - Input of moment resistance at the pile tip not selected\n"
                " - Compute pile-head foundation stiffness matrix  \n"
                " - Push-over analysis of pile not selected\n"
                " - Buckling analysis of pile not selected\n\n"
                "Output Options:\n"
                " - Output files use decimal commas to denote decimal symbols.\n"
                " - Report only summary tables of pile-head deflection, maximum bending moment,\n"
                "   and maximum shear force in output report file.\n"
                " - No p-y curves to be computed and reported for user-specified depths\n"
                " - Print using wide report formats\n"
                "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)\n\n"
                "\n\n\n");
}

TEST(PrintInputProgramOptions, DefaultToleranceNoteForUsCustomaryUnits) {
  double tolerance = 0.0;
  const std::string report = Options([](Model& m) { m.Convergence_Tolerance = -1.0; }, &tolerance);
  EXPECT_EQ(tolerance, 1.0e-6);
  EXPECT_TRUE(test::Ends_With_Text(
      report,
      " - Print using wide report formats\n"
      "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n\n\n\n"));
  // Options leaves the cyclic flag alone, so this is the branch for a fresh model.
  EXPECT_TRUE(Contains(report, " - Static loading specified\n\n"));
  EXPECT_TRUE(Contains(report, " - Printing Increment (nodal spacing of output points) = 1\n"));
}

// A number of cycles beyond the range of an integer is echoed as the nearest one
// (converting it would be undefined), and the check of the cyclic loading block
// then refuses it: the run never ends normally.
TEST(PrintInputProgramOptions, CyclesBeyondAnIntegerAreEchoedAtItsLimitThenRefused) {
  // Starts from a complete example so that the cycle count is the only thing wrong with the input.
  const std::string example = test::Read_File(test::Example_Path("elastic_subgrade_si.inp"));
  const std::string statics = "Loading STATIC\n";
  // Stops the test if the example no longer has this line. Otherwise find would give npos and the
  // replace below would throw.
  ASSERT_TRUE(Contains(example, statics));
  // The third case lies just above the largest int, 2147483647, and the first two far beyond it.
  // The status is 100 plus the message number 28 for the positive cases, but 122 for the negative
  // one, although message 28 is expected there too.
  struct Case {
    const char* cycles;
    const char* echoed;  // I12
    int status;
  } cases[] = {
      {"1e308", "  2147483647", 128},
      {"2e103", "  2147483647", 128},
      {"2147483648.5", "  2147483647", 128},
      {"-1e308", " -2147483648", 122},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cycles);
    std::string input = example;
    // A cyclic load needs its number of cycles on the following line, so one line is replaced by
    // two.
    input.replace(input.find(statics), statics.size(), "Loading CYCLIC\n" + std::string(c.cycles) + "\n");
    auto mp = Make_Model();
    const test::RunResult run = test::Run_Input(*mp, input);
    EXPECT_EQ(run.status, c.status) << run.report;
    EXPECT_TRUE(Contains(run.report, " - Cyclic loading specified\n"
                                     " - Number of cycles of loading                         = " +
                                         std::string(c.echoed) + " cycles \n"))
        << run.report;
    // The second echo has no padding, so the blanks of the 12-character field are cut off. In "
    // -2147483648" the minus sign is at index 1 and the text starts there; in "  2147483647" the
    // first digit is at index 2.
    EXPECT_TRUE(Contains(run.report, "Number of cycles of loading = " +
                                         std::string(c.echoed).substr(c.echoed[1] == '-' ? 1 : 2)))
        << run.report;
    EXPECT_TRUE(Contains(run.messages, "**** Input Data Error No. 28 ****"));
    EXPECT_FALSE(Contains(run.report, "The analysis ended normally."));
    EXPECT_FALSE(Contains(run.messages, "The analysis ended normally."));
  }
}

}  // namespace
}  // namespace tarvo
