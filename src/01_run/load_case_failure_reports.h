#pragma once
// The report and message blocks of a load case that is not run or that fails:
// the case heading, runtime errors 9 and 28, and the closing line of a case that
// ended with an error.
#include "12_model/model.h"

namespace tarvo {

// Report: two empty lines, 80 hyphens, "Lateral Loading Analysis for Load Case
// Number " c, 80 hyphens, an empty line.
void Print_Load_Case_Heading(Model& m, int c);

// Runtime error 28: the pile-head deflection or the largest change is not a
// number after iteration k. Report block, one message line per node value that
// is not a number, and i_Error_Code := 228 (no message code). A loading type
// outside 1 to 5 (nothing was solved) is named with the case in both files.
void Report_Runtime_Error_28(Model& m, int c, int k);

// Runtime error 9: the deflection tested against the limit (the head's, or the
// largest of any node where the head deflection is given) is at or beyond it.
// Report and message blocks, with that deflection, then
// Set_Error_Code("RUN00009", 209).
void Report_Runtime_Error_9(Model& m, int c);

// When a case ended with an input or runtime error: "The analysis ended due to
// ... error No. " n "." to the message file and the report. Leaves i_Error_Code.
void Report_Case_Error_End(Model& m);

}  // namespace tarvo
