#pragma once
// What the terminal learns of a run beyond its status line: the error block of
// an input or runtime error and the load cases left without a solution, read
// back from the files the run wrote.
#include <ostream>
#include <string_view>

#include "cli/run_files.h"

namespace tarvo::cli {

// The descriptors the host holds the report and the message file open by
// (-1 for one it does not hold).
struct Held_Outputs {
  int report = -1, messages = -1;
};

// Writes to `out`, for the status LGO returned, from the outputs as `held`:
// - an input or runtime error: one line naming the input and the error, then
//   the error block's "Problem:" and "Solution:" lines (the block's text when it
//   has no "Problem:" line, and a reader's "INPUT ERROR - " line above its
//   title, or the reader's "INPUT ERROR - " line alone where no block has a
//   title), each part (before the Solution, and from it) from whichever of the
//   message file and the report holds more of it, the message file on a tie;
//   an error written with no title (runtime error 45) from its first line;
// - load cases without a solution: one line per case with its runtime error
//   number (9, 10 or 28) and what it means;
// - status 999, an internal failure of the library: one line naming the input,
//   with `outputs_state`, what became of the outputs ("'p.report' is
//   incomplete", "nothing was written"), or, where the library wrote its own
//   internal error to the report, that text;
// nothing otherwise, nor for the errors the library itself wrote to the
// standard error stream because it could not open the message file or an
// output (runtime error 18 for a file that could not be written is read back).
void Tell_Run_Outcome(int status, const Run_Files& files, const Held_Outputs& held,
                      std::string_view outputs_state, std::ostream& out);

}  // namespace tarvo::cli
