#pragma once
// Handing a checked run to the library. The library reads a NAMES.DAT of the
// host's own, in the private folder, that names the four files as the user
// named them and gives, after them, the paths it opens them through: those of
// the descriptors the host holds (see TARVO_OPENED_THROUGH in tarvo/lgo.h).
// So whatever is done to the user's names after the host's last look, the
// library reads the input checked and writes the outputs locked.
#include <array>
#include <optional>
#include <string>

#include "cli/output_locks.h"
#include "cli/private_folder.h"
#include "cli/run_files.h"

namespace tarvo::cli {

// `path`, from the current directory, as a whole path that reaches the file
// from the private folder too; as it is where the current directory has no
// path the system can give.
std::string Whole_Path(const std::string& path);

// The text of that NAMES.DAT: the four names the library shows (the report's
// banner, the error blocks), `shown`, then the paths it opens the four files
// through: the descriptors `held` (input, report, plot, message file), each
// else by its whole path, `whole`.
std::string Names_For_Library(const std::array<std::string, 4>& shown,
                              const std::array<int, 4>& held,
                              const std::array<std::string, 4>& whole);

// A standard output or error stream that is the input (held as `input_fd`),
// the user's NAMES.DAT (held as `names_fd`, for `tarvo` alone), an output of
// the run (`tarvo p.inp > p.report`, /dev/stdout named as the plot file), or
// any file a line of that NAMES.DAT names, `named` (empty where a line is
// missing or blank), whatever the number of its names, is refused (exit code
// 3): the status line or an error block would be written over that file. The
// refusal has no line when the standard error stream is itself a file of the
// run.
std::optional<Refusal> Check_Standard_Streams(const Run_Files& files, const Output_Locks& locks,
                                              int input_fd, int names_fd = -1,
                                              const std::array<std::string, 4>& named = {});

// A limit on open files (ulimit -n) that leaves too few for a run is refused
// (exit code 3) before anything is opened: else an open in the middle of the
// run would fail as a file that cannot be read.
std::optional<Refusal> Check_Free_Descriptors();

// Runs the library in the private folder `work` on the NAMES.DAT text `names`,
// setting `status`: a refusal (exit code 3) when the folder cannot take it or
// cannot be entered.
std::optional<Refusal> Run_Library(Private_Folder& work, const std::string& names, int decimal_mode,
                                   int& status);

}  // namespace tarvo::cli
