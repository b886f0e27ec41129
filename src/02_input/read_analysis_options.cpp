/*
 * Reads the options section up to its closing line, looking up each whole line in a table of texts
 * and running the action stored with the match. An action sets fields of the model, and some also
 * read values from the lines that follow, which moves the shared read position before the loop
 * takes its next line. Failures travel through the model's error code, not through return values:
 * readers and tests set it, and the loop looks at it after every line. A later line overwrites
 * what an earlier one set, and the tolerance test uses the units set so far.
 */
#include "02_input/read_analysis_options.h"

#include <string>
#include <string_view>

#include "02_input/accept_input_value.h"
#include "02_input/list_directed.h"
#include "02_input/option_range_tests.h"
#include "02_input/raise_unrecognized_line_error.h"
#include "11_services/errors.h"

namespace tarvo {

namespace {

// The option line ("ComputeInteraction YES") is shown by the error block, not
// the line holding the code.
void Read_Interaction_Code(Model& m, std::string_view option_line) {
  // Starts empty, so a null value or a slash in the input leaves it empty and ends in the
  // unrecognized branch.
  std::string code;
  // A failed read has already recorded its own error; going on would add a second one.
  if (!Read_List(m, {code})) return;
  while (!code.empty() && code.back() == ' ') code.pop_back();
  // The longest known code has 9 characters, so cutting a longer word to 11 cannot make it match.
  if (code.size() > 11) code.resize(11);
  // Upper and lower case count: "aashto" is refused, and the model keeps the interaction code it
  // had.
  if (code == "AASHTO") {
    m.i_Interaction_Code = i_Interaction_AASHTO;
  } else if (code == "ACI318") {
    m.i_Interaction_Code = i_Interaction_ACI318;
  } else if (code == "Eurocode2") {
    m.i_Interaction_Code = i_Interaction_Eurocode2;
  } else {
    Write_Records(m, kReport, {"INPUT ERROR - Unrecognized command for interaction code option"});
    Raise_Unrecognized_Line_Error(m, option_line);
  }
}

// The text must equal the whole line. The action is a plain function pointer, so a lambda in the
// table can capture nothing and must reach all its data through the model.
struct OptionLine {
  std::string_view text;
  void (*apply)(Model& m);
};

// Every option line the section knows, spelled as the input writes them.
constexpr OptionLine kOptionLines[] = {
    {"Units USCS", [](Model& m) { m.IUNITS = i_Units_USCS; }},
    {"Units SI", [](Model& m) { m.IUNITS = i_Units_SI; }},
    {"UseLRFD YES", [](Model& m) { m.b_UseLRFD = true; }},
    {"UseLRFD NO", [](Model& m) { m.b_UseLRFD = false; }},
    {"UseLayeringCorrection YES", [](Model& m) { m.b_UseLayeringCorrection = true; }},
    {"UseLayeringCorrection NO", [](Model& m) { m.b_UseLayeringCorrection = false; }},
    {"UseinSoilsofSameType YES", [](Model& m) { m.b_UseInSoilsOfSameType = true; }},
    {"UseinSoilsofSameType NO", [](Model& m) { m.b_UseInSoilsOfSameType = false; }},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES",
     [](Model& m) { m.b_UseOppositeDirection = true; }},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement NO",
     [](Model& m) { m.b_UseOppositeDirection = false; }},
    {"ComputeEIOnly YES", [](Model& m) { m.i_Analysis_Type = i_Analysis_EI_Only; }},
    {"ComputeEIOnly NO", [](Model& m) { m.i_Analysis_Type = i_Analysis_With_EI; }},
    {"Loading STATIC", [](Model& m) { m.b_Cyclic = false; }},
    {"Loading CYCLIC",
     [](Model& m) {
       m.b_Cyclic = true;
       // The number of cycles comes from the next line, since a list read starts there. The result
       // can be ignored because a failure sets the error code that the loop checks.
       Read_List(m, {m.NumCycles});
     }},
    {"UsePYModifiers YES",
     [](Model& m) {
       m.b_UsePYModifiers = true;
       m.Num_PY_Modifiers = 1;
     }},
    {"UsePYModifiers NO",
     [](Model& m) {
       // Clears the count with the flag, so that a NO after a YES leaves no modifiers counted.
       m.b_UsePYModifiers = false;
       m.Num_PY_Modifiers = 0;
     }},
    {"UseTipShear YES", [](Model& m) { m.b_UseTipShear = true; }},
    {"UseTipShear NO", [](Model& m) { m.b_UseTipShear = false; }},
    {"UseTipMoment YES", [](Model& m) { m.b_UseTipMoment = true; }},
    {"UseTipMoment NO", [](Model& m) { m.b_UseTipMoment = false; }},
    {"UseDistributedLoading ONE",
     [](Model& m) {
       // ONE and ALL exclude each other, so each entry writes both flags; otherwise ALL after an
       // earlier ONE would leave both set.
       m.b_DistLoadOne = true;
       m.b_DistLoadAll = false;
     }},
    {"UseDistributedLoading ALL",
     [](Model& m) {
       m.b_DistLoadOne = false;
       m.b_DistLoadAll = true;
     }},
    {"UseDistributedLoading NO",
     [](Model& m) {
       m.b_DistLoadOne = false;
       m.b_DistLoadAll = false;
     }},
    {"UseSoilMovement ONE",
     [](Model& m) {
       // Both flags are written here for the same reason as for distributed loading.
       m.b_SoilMoveOne = true;
       m.b_SoilMoveAll = false;
     }},
    {"UseSoilMovement ALL",
     [](Model& m) {
       m.b_SoilMoveOne = false;
       m.b_SoilMoveAll = true;
     }},
    {"UseSoilMovement NO",
     [](Model& m) {
       m.b_SoilMoveOne = false;
       m.b_SoilMoveAll = false;
     }},
    {"ComputeKmatrix YES", [](Model& m) { m.ib_ComputeKmatrix_1T0F = 1; }},
    {"ComputeKmatrix NO", [](Model& m) { m.ib_ComputeKmatrix_1T0F = 0; }},
    {"ComputePushover YES", [](Model& m) { m.b_ComputePushover = true; }},
    {"ComputePushover NO", [](Model& m) { m.b_ComputePushover = false; }},
    {"ComputePileBuckling YES", [](Model& m) { m.b_ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [](Model& m) { m.b_ComputePileBuckling = false; }},
    {"NumberPileIncrements",
     [](Model& m) {
       // The value is stored first and tested after. The test runs only when the read succeeded,
       // so a failed read does not bring a second error about an old value. A slash counts as
       // success, and then the value already held is tested.
       if (Read_List(m, {m.Num_Pile_Increments})) Test_Num_Pile_Increments(m, m.Num_Pile_Increments);
     }},
    {"IterationsLimit",
     [](Model& m) {
       if (Read_List(m, {m.Max_Iterations})) Test_Max_Iterations(m, m.Max_Iterations);
     }},
    {"MaxDeflectionLimit",
     [](Model& m) {
       if (Read_List(m, {m.Max_Deflection_Limit})) Test_Max_Deflection_Limit(m, m.Max_Deflection_Limit);
     }},
    {"ConvergenceTolerance",
     [](Model& m) {
       if (Read_List(m, {m.Convergence_Tolerance}))
         Test_Convergence_Tolerance(m, m.Convergence_Tolerance);
     }},
    {"PrintPYCurves YES",
     [](Model& m) {
       // The integer and the logical hold the same choice and must change together.
       m.i_PrintPYCurves = 1;
       m.b_PrintPYCurves = true;
     }},
    {"PrintPYCurves NO",
     [](Model& m) {
       m.i_PrintPYCurves = 0;
       m.b_PrintPYCurves = false;
     }},
    {"ExtendPYCurvesMaximumDisp YES", [](Model& m) { m.i_ExtendPYCurves = 1; }},
    {"PrintSummaryOnly YES",
     [](Model& m) {
       m.b_PrintSummaryOnly = true;
       m.b_PrintAllNodes = false;
     }},
    {"PrintSummaryOnly NO",
     [](Model& m) {
       m.b_PrintSummaryOnly = false;
       // The opposite of the summary flag; only this choice needs a print increment, read from the
       // next line.
       m.b_PrintAllNodes = true;
       if (Read_List(m, {m.i_Print_Increment}))
         Accept_Input_Integer(m, Value_Id::kPrintIncrement, m.i_Print_Increment, "");
     }},
    {"PrintNarrowReport YES", [](Model& m) { m.b_PrintNarrowReport = true; }},
    {"PrintNarrowReport NO", [](Model& m) { m.b_PrintNarrowReport = false; }},
    {"ComputeShearCapacity YES", [](Model& m) { m.b_ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [](Model& m) { m.b_ComputeShearCapacity = false; }},
    {"ComputeInteraction YES",
     [](Model& m) {
       // The option text is passed on because the error block quotes it instead of the code line.
       m.b_ComputeInteraction = true;
       Read_Interaction_Code(m, "ComputeInteraction YES");
     }},
    {"ComputeInteraction NO", [](Model& m) { m.b_ComputeInteraction = false; }},
};

}  // namespace

void Read_Analysis_Options(Model& m) {
  Write_Message(m, "Reading analysis options");
  // This option has a YES line but no NO line, so "off" has to be set before the loop.
  m.i_ExtendPYCurves = 0;
  std::string line;
  // Ends the loop without END OPTIONS when the file runs out, with error 91 recorded; the caller
  // learns of it from the error code alone.
  while (Read_Required_Line(m, line)) {
    if (line == "END OPTIONS") return;
    for (const OptionLine& option : kOptionLines) {
      // Trailing blanks are already gone, so "Units SI   " matches, while a leading blank or
      // another case does not.
      if (line == option.text) {
        option.apply(m);
        break;
      }
    }
    // Stops at the first error, whether from a value read, a range test or the interaction code.
    if (m.i_Error_Code != 0) return;
  }
}

}  // namespace tarvo
