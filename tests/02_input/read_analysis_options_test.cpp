/*
 * Feeds short option texts to Read_Analysis_Options and checks what comes back: the fields set in
 * the model, the status, the line where reading stopped, and the exact text sent to the report and
 * to the messages. Most cases go through Read_Options, which closes the section for them; those
 * about the closing line itself call Read_Text directly. The error texts are built once as
 * constants and small functions, and a table of boundary cases pairs them with the statuses they
 * belong to. State carries over between reads only where a test reuses its model on purpose.
 */
#include "02_input/read_analysis_options.h"

#include <gtest/gtest.h>

#include <string>

#include "02_input/reader_test_support.h"

namespace tarvo {
namespace {

using test::Ended_Prematurely;
using test::Error99_Block;
using test::Read_Text;

// The NEXT line after the section is a marker: a reader that takes one value line too many or too
// few leaves r.next on some other line, so the checks on NEXT catch a miscount as well as a wrong
// end.
test::ReadResult Read_Options(Model& m, const std::string& lines) {
  return Read_Text(m, lines + "END OPTIONS\nNEXT\n", Read_Analysis_Options);
}

// Two sections are read into one model, the second with the opposite word for each switch. A
// switch the reader ignored would hold the same value after both reads and so fail one of them,
// whatever value a new model starts with.
TEST(ReadAnalysisOptions, EveryOptionLineSetsItsField) {
  auto mp = Make_Model();
  auto& m = *mp;
  auto r = Read_Options(m,
                        "Units SI\nUseLRFD YES\nUseLayeringCorrection YES\nUseinSoilsofSameType YES\n"
                        "UseOpppositeDirectionLoadforBatterandSoilMovement NO\nComputeEIOnly NO\n"
                        "Loading CYCLIC\n100\nUsePYModifiers YES\nUseTipShear YES\n"
                        "UseTipMoment YES\nUseDistributedLoading ALL\nUseSoilMovement ONE\n"
                        "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n"
                        "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n2.54\n"
                        "ConvergenceTolerance\n2.54E-7\nPrintPYCurves YES\n"
                        "ExtendPYCurvesMaximumDisp YES\nPrintSummaryOnly NO\n5\n"
                        "PrintNarrowReport YES\nComputeShearCapacity YES\n"
                        "ComputeInteraction YES\nACI318\n");
  ASSERT_EQ(r.status, 0) << r.report;
  // Five-line miscounts are easy here: the lines for CYCLIC, the increments, the limits, the
  // tolerance, PrintSummaryOnly NO and ComputeInteraction YES are each followed by a value line
  // that must be consumed too.
  EXPECT_EQ(m.Input.lines[r.next], "NEXT");
  EXPECT_EQ(m.IUNITS, 2);
  EXPECT_TRUE(m.b_UseLRFD);
  EXPECT_TRUE(m.b_UseLayeringCorrection);
  EXPECT_TRUE(m.b_UseInSoilsOfSameType);
  EXPECT_FALSE(m.b_UseOppositeDirection);
  // The type is 3 here, with ComputeEIOnly NO, and 2 in the second section, with YES.
  EXPECT_EQ(m.i_Analysis_Type, 3);
  EXPECT_TRUE(m.b_Cyclic);
  EXPECT_EQ(m.NumCycles, 100.0);
  EXPECT_TRUE(m.b_UsePYModifiers);
  EXPECT_EQ(m.Num_PY_Modifiers, 1);
  EXPECT_TRUE(m.b_UseTipShear);
  EXPECT_TRUE(m.b_UseTipMoment);
  // ONE and ALL drive a pair of flags of which exactly one ends up true. Distributed loading goes
  // from ALL to ONE and soil movement from ONE to ALL, so both flags of each pair are seen set and
  // cleared.
  EXPECT_FALSE(m.b_DistLoadOne);
  EXPECT_TRUE(m.b_DistLoadAll);
  EXPECT_TRUE(m.b_SoilMoveOne);
  EXPECT_FALSE(m.b_SoilMoveAll);
  EXPECT_EQ(m.ib_ComputeKmatrix_1T0F, 1);
  EXPECT_TRUE(m.b_ComputePushover);
  EXPECT_TRUE(m.b_ComputePileBuckling);
  EXPECT_EQ(m.Num_Pile_Increments, 100);
  EXPECT_EQ(m.Max_Iterations, 200);
  EXPECT_EQ(m.Max_Deflection_Limit, 2.54);
  // Compared without a tolerance, so the text 2.54E-7 must convert to the same double as the
  // literal. It also has to pass the SI range test, because Units SI comes earlier in the text.
  EXPECT_EQ(m.Convergence_Tolerance, 2.54e-7);
  EXPECT_EQ(m.i_PrintPYCurves, 1);
  EXPECT_TRUE(m.b_PrintPYCurves);
  EXPECT_EQ(m.i_ExtendPYCurves, 1);
  // NO sets two opposite flags and takes the next line, 5, as the print increment.
  EXPECT_FALSE(m.b_PrintSummaryOnly);
  EXPECT_TRUE(m.b_PrintAllNodes);
  EXPECT_EQ(m.i_Print_Increment, 5);
  EXPECT_TRUE(m.b_PrintNarrowReport);
  EXPECT_TRUE(m.b_ComputeShearCapacity);
  EXPECT_TRUE(m.b_ComputeInteraction);
  EXPECT_EQ(m.i_Interaction_Code, 2);
  EXPECT_EQ(r.messages, "Reading analysis options\n");
  EXPECT_EQ(r.report, "");

  // The opposite words on the same model.
  r = Read_Options(m,
                   "Units USCS\nUseLRFD NO\nUseLayeringCorrection NO\nUseinSoilsofSameType NO\n"
                   "UseOpppositeDirectionLoadforBatterandSoilMovement YES\nComputeEIOnly YES\n"
                   "Loading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
                   "UseDistributedLoading ONE\nUseSoilMovement ALL\nComputeKmatrix NO\n"
                   "ComputePushover NO\nComputePileBuckling NO\nPrintPYCurves NO\n"
                   "PrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
                   "ComputeInteraction NO\n");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(m.Input.lines[r.next], "NEXT");  // PrintSummaryOnly YES takes no value line
  EXPECT_EQ(m.IUNITS, 1);
  EXPECT_FALSE(m.b_UseLRFD);
  EXPECT_FALSE(m.b_UseLayeringCorrection);
  EXPECT_FALSE(m.b_UseInSoilsOfSameType);
  EXPECT_TRUE(m.b_UseOppositeDirection);
  EXPECT_EQ(m.i_Analysis_Type, 2);
  // STATIC clears the flag but brings no cycle count, so the number read by the first section
  // remains.
  EXPECT_FALSE(m.b_Cyclic);
  EXPECT_EQ(m.NumCycles, 100.0);  // kept
  EXPECT_FALSE(m.b_UsePYModifiers);
  EXPECT_EQ(m.Num_PY_Modifiers, 0);
  EXPECT_FALSE(m.b_UseTipShear);
  EXPECT_FALSE(m.b_UseTipMoment);
  EXPECT_TRUE(m.b_DistLoadOne);
  EXPECT_FALSE(m.b_DistLoadAll);
  EXPECT_FALSE(m.b_SoilMoveOne);
  EXPECT_TRUE(m.b_SoilMoveAll);
  EXPECT_EQ(m.ib_ComputeKmatrix_1T0F, 0);
  EXPECT_FALSE(m.b_ComputePushover);
  EXPECT_FALSE(m.b_ComputePileBuckling);
  EXPECT_EQ(m.i_PrintPYCurves, 0);
  EXPECT_FALSE(m.b_PrintPYCurves);
  EXPECT_EQ(m.i_ExtendPYCurves, 0);  // cleared by every OPTIONS section
  EXPECT_TRUE(m.b_PrintSummaryOnly);
  EXPECT_FALSE(m.b_PrintAllNodes);
  EXPECT_FALSE(m.b_PrintNarrowReport);
  EXPECT_FALSE(m.b_ComputeShearCapacity);
  EXPECT_FALSE(m.b_ComputeInteraction);
  // Lines that set nothing on their own leave the values of the earlier section.
  EXPECT_EQ(m.Num_Pile_Increments, 100);
  EXPECT_EQ(m.i_Print_Increment, 5);
}

// An option line must match to the character. The model is preset to one value and the lines all
// carry the word for the other, so a single variant that was accepted would flip the flag; running
// both presets covers YES and NO.
TEST(ReadAnalysisOptions, OtherSpellingsArePassedOverSilently) {
  for (bool preset : {false, true}) {
    auto mp = Make_Model();
    auto& m = *mp;
    m.b_UseLRFD = preset;
    const char* word = preset ? "NO" : "YES";
    // The variants are a double blank, lower case, a leading blank, a trailing note, an empty line
    // and a tab. The closing line has a trailing blank and must still end the section: it is the
    // only closing line here, which is why Read_Text is called without the helper.
    const std::string lines = std::string("UseLRFD  ") + word + "\nuselrfd " + word + "\n UseLRFD " +
                              word + "\nUseLRFD " + word + " # note\n\nUseLRFD\t" + word +
                              "\nEND OPTIONS \n";
    auto r = Read_Text(m, lines + "NEXT\n", Read_Analysis_Options);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(m.b_UseLRFD, preset);
    EXPECT_EQ(m.Input.lines[r.next], "NEXT");
    EXPECT_EQ(r.report, "");
  }
}

// These blocks are compared whole, so blank lines, asterisks and trailing spaces all count. Blocks
// 55 and 56 start without the leading line break that blocks 75 and 65 to 68 have.
const std::string kError55 =
    "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less than "
    "40.\n\nSolution: Increase the number of pile increments to more than 40, preferably more "
    "than 100 increments.\n";
const std::string kError56 =
    "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than "
    "500.\n\nSolution: Limit the number of pile increments to 500 or less.\n";
// The argument carries both the number and the reason, as in "29 and is less than 30". This block
// goes to the report only; its cases expect nothing extra in the messages.
std::string Error81(const std::string& value_and_text) {
  return "***** Input Data Error No. 81 *****\n\nProblem: Input value for iterations limit = " +
         value_and_text +
         " iteractions\nSolution:  Correct input value to be between 30 and 1000 "
         "iterations.\n\n\n";
}
const std::string kError75 =
    "\n**** Input Data Error No. 75 ****\n\nProblem:  Input value for limiting pile deflection "
    "cannot be less than or equal to zero.\nSolution: Enter a value greater than zero. The "
    "recommended value is 100 inches or 2.54 meters.\n\n";
// Serves errors 65 to 68. The problem text brings its own trailing blank where the expected output
// has one: 66, 67 and 68 do, 65 does not.
std::string Tolerance_Error(int n, const std::string& problem, const std::string& advice) {
  return "\n**** Input Data Error No. " + std::to_string(n) + " ****\n\n" + problem + "\n" + advice +
         "\n\n";
}
const std::string kUsAdvice = "The recommended value for convergence tolerance is 0.00001 inches.";
const std::string kSiAdvice = "The recommended value for convergence tolerance is 2.54E-7 meters.";

// A failing status is the error number plus 100, so error 55 gives 155 and error 99 gives 199.
// With status 0 both blocks stay empty.
struct BoundaryCase {
  const char* lines;
  int status;
  std::string report_block;    // before the "ended prematurely" lines
  std::string messages_block;  // after "Reading analysis options"
};

// Limits are tried on both sides and belong to the accepted range: 39 increments fail and 40 pass,
// 500 pass and 501 fail. The deflection limit differs, since 0 itself is refused while 1e-30
// passes. For the tolerance the units decide: 0.05 is below the US limit of 0.1 but above the SI
// limit of 0.00254, so it fails under Units SI even though Units USCS follows. Interaction codes
// may stand in quotes but must keep their case.
TEST(ReadAnalysisOptions, RangeTestsGiveTheirStatusAndExactBlocks) {
  const BoundaryCase cases[] = {
      {"NumberPileIncrements\n39\n", 155, kError55, kError55},
      {"NumberPileIncrements\n40\n", 0, "", ""},
      {"NumberPileIncrements\n500\n", 0, "", ""},
      {"NumberPileIncrements\n501\n", 156, kError56, kError56},
      {"IterationsLimit\n29\n", 181, Error81("29 and is less than 30"), ""},
      {"IterationsLimit\n30\n", 0, "", ""},
      {"IterationsLimit\n1000\n", 0, "", ""},
      {"IterationsLimit\n1001\n", 181, Error81("1001 and is more than 1,000"), ""},
      {"MaxDeflectionLimit\n0\n", 175, kError75, kError75},
      {"MaxDeflectionLimit\n-1.0\n", 175, kError75, kError75},
      {"MaxDeflectionLimit\n1e-30\n", 0, "", ""},
      {"Units USCS\nConvergenceTolerance\n0.1\n", 0, "", ""},
      {"Units USCS\nConvergenceTolerance\n0.10000001\n", 166,
       Tolerance_Error(66,
                       "Input value for convergence tolerance is too large (more than 0.1 "
                       "inches). ",
                       kUsAdvice),
       Tolerance_Error(66,
                       "Input value for convergence tolerance is too large (more than 0.1 "
                       "inches). ",
                       kUsAdvice)},
      {"Units USCS\nConvergenceTolerance\n1E-10\n", 0, "", ""},
      {"Units USCS\nConvergenceTolerance\n9E-11\n", 165,
       Tolerance_Error(65,
                       "Input value for convergence tolerance is too small (less than 1E-10 "
                       "inches).",
                       kUsAdvice),
       Tolerance_Error(65,
                       "Input value for convergence tolerance is too small (less than 1E-10 "
                       "inches).",
                       kUsAdvice)},
      {"Units SI\nConvergenceTolerance\n0.00254\n", 0, "", ""},
      {"Units SI\nConvergenceTolerance\n0.0026\n", 168,
       Tolerance_Error(68,
                       "Input value of convergence tolerance too large (more than 2.54E-3 "
                       "meters). ",
                       kSiAdvice),
       Tolerance_Error(68,
                       "Input value of convergence tolerance too large (more than 2.54E-3 "
                       "meters). ",
                       kSiAdvice)},
      {"Units SI\nConvergenceTolerance\n2.5E-12\n", 0, "", ""},
      {"Units SI\nConvergenceTolerance\n2.4E-12\n", 167,
       Tolerance_Error(67,
                       "Input value for convergence tolerance is too small (less than 2.5E-12 "
                       "meters). ",
                       kSiAdvice),
       Tolerance_Error(67,
                       "Input value for convergence tolerance is too small (less than 2.5E-12 "
                       "meters). ",
                       kSiAdvice)},
      // The test follows the units in force when the value is read.
      {"ConvergenceTolerance\n-1.0\nUnits SI\n", 0, "", ""},
      {"Units SI\nConvergenceTolerance\n0.05\nUnits USCS\n", 168,
       Tolerance_Error(68,
                       "Input value of convergence tolerance too large (more than 2.54E-3 "
                       "meters). ",
                       kSiAdvice),
       Tolerance_Error(68,
                       "Input value of convergence tolerance too large (more than 2.54E-3 "
                       "meters). ",
                       kSiAdvice)},
      {"ComputeInteraction YES\nAASHTO\n", 0, "", ""},
      {"ComputeInteraction YES\n'Eurocode2'\n", 0, "", ""},
      {"ComputeInteraction YES\naci318\n", 199,
       "INPUT ERROR - Unrecognized command for interaction code option\n" +
           Error99_Block("ComputeInteraction YES"),
       Error99_Block("ComputeInteraction YES")},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.lines);
    // A new model for each case keeps the units of one case from deciding the tolerance test of
    // the next.
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_Options(m, k.lines);
    EXPECT_EQ(r.status, k.status);
    if (k.status == 0) {
      EXPECT_EQ(r.report, "");
      EXPECT_EQ(r.messages, "Reading analysis options\n");
      EXPECT_EQ(m.Input.lines[r.next], "NEXT");
    } else {
      // The closing lines about the premature end are expected in the report alone; the messages
      // hold the progress line and, for some errors, the block. Where reading stopped is not
      // checked after a failure.
      EXPECT_EQ(r.report, k.report_block + Ended_Prematurely(test::Input_Code(k.status)));
      EXPECT_EQ(r.messages, "Reading analysis options\n" + k.messages_block);
    }
  }
}

TEST(ReadAnalysisOptions, InteractionCodesAndStoredValues) {
  // The quoted word must give the same code as the bare one, 2 for ACI318.
  struct CodeCase {
    const char* word;
    int code;
  } cases[] = {{"AASHTO", 1}, {"ACI318", 2}, {"Eurocode2", 3}, {"\"ACI318\"", 2}};
  for (const auto& k : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_Options(m, std::string("ComputeInteraction YES\n") + k.word + "\n");
    EXPECT_EQ(r.status, 0) << k.word;
    EXPECT_EQ(m.i_Interaction_Code, k.code) << k.word;
  }
  // A negative tolerance with no units line in force is stored untested.
  auto mp = Make_Model();
  auto& m = *mp;
  // The value -0.5 lies below both lower limits, 1E-10 and 2.5E-12, so a status of 0 shows that
  // neither range test ran.
  auto r = Read_Options(m, "ConvergenceTolerance\n-0.5\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(m.Convergence_Tolerance, -0.5);
}

// None of these texts has a closing line, so Read_Text is used directly; the helper would add one.
// The text stops after a complete option, where a value line is due, or after a value line, and
// each must give status 191.
TEST(ReadAnalysisOptions, SectionOrValueLineCutShortIsError91) {
  for (const char* text : {"Units SI\n", "NumberPileIncrements\n", "NumberPileIncrements\n100.5\n",
                           "Loading CYCLIC\nmany\n", "PrintSummaryOnly NO\n"}) {
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_Text(m, text, Read_Analysis_Options);
    EXPECT_EQ(r.status, 191) << text;
    // Only the heading of the block is looked for, so the rest of its wording can change without
    // failing this test.
    EXPECT_TRUE(test::Contains(r.report, "**** Input Data Error No. 91 ****")) << text;
  }
}

}  // namespace
}  // namespace tarvo
