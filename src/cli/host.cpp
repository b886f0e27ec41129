#include "cli/host.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "cli/interruption.h"
#include "cli/library_run.h"
#include "cli/output_locks.h"
#include "cli/private_folder.h"
#include "cli/run_files.h"
#include "cli/run_outcome.h"
#include "tarvo/lgo.h"

namespace tarvo::cli {

namespace fs = std::filesystem;

namespace {

// The version the report's banner shows.
constexpr const char* kProgramVersion = "2019-11.002";

const char* kUsage =
    "Usage: tarvo [--comma] [--] [INPUT]\n"
    "       tarvo -h | --help | --version\n"
    "\n"
    "Analyses one pile under lateral load.\n"
    "\n"
    "  tarvo           run in the current directory; NAMES.DAT there names the input\n"
    "                  data file, the output report, the plot file and the runtime\n"
    "                  message file, one path per line\n"
    "  tarvo INPUT     run the input data file INPUT; the report, plot and message\n"
    "                  files are written beside it as STEM.report, STEM.plot and\n"
    "                  STEM.messages, replacing files of those names (through a\n"
    "                  link, the file it leads to); nothing else in its folder is\n"
    "                  written, moved or removed\n"
    "  --comma         write reals in the report and message file with a decimal comma\n"
    "  --              end the options: what follows is the input, even a name that\n"
    "                  starts with '-'\n"
    "  -h, --help      show this text\n"
    "  --version       show the program version, as the report's banner shows it\n"
    "\n"
    "Exit status: 0 normal end (with or without warnings), 1 load cases with no\n"
    "solution or no analysis performed, 2 input or runtime error (an output cut\n"
    "short among them), or an input that cannot be read or outputs that cannot be\n"
    "written, 3 any other status, a run refused before it starts (an input that is\n"
    "one of its own outputs, two outputs that are one file, outputs another run is\n"
    "writing, a name NAMES.DAT cannot carry, a standard output or error stream that\n"
    "is a file of the run, too many files open), an output replaced, removed or\n"
    "renamed while the run went on, or a standard output that cannot be written. A\n"
    "signal that ends a run removes the private working folder and names the\n"
    "outputs it leaves incomplete.\n";

// Whether the host was started without a standard output (`>&-`): what it
// would write there cannot be written, as to any output that fails.
bool g_output_closed = false;

// Writes `text` to the standard output; false, with the reason on the standard
// error stream, when it cannot be written whole.
bool Print(const std::string& text, const char* what) {
  errno = g_output_closed ? EBADF : 0;
  const bool written = !g_output_closed &&
                       std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                       std::fflush(stdout) == 0;
  const int error = errno;
  if (written) return true;
  std::cerr << "tarvo: cannot write " << what << " to the standard output"
            << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
  return false;
}

// A standard stream the host was started without (`2>&-`) is opened on
// /dev/null, before anything else is opened: else the first file opened
// would take its descriptor, and what is meant for the stream (a signal's
// line, the status line) would be written over that file. Where /dev/null
// cannot be opened (a root without /dev), the stream is one end of a pipe
// whose other end is closed: reading it finds its end, writing it fails. A
// standard output the host was started without still fails the status line.
// False when a stream can be given neither.
bool Open_Standard_Streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) g_output_closed = true;
    int stream = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (stream < 0) {
      int ends[2];
      if (pipe(ends) != 0) return false;
      stream = ends[fd == STDIN_FILENO ? 0 : 1];
      const int other = ends[fd == STDIN_FILENO ? 1 : 0];
      // The pipe may have taken this very descriptor for its other end.
      if (other == fd) {
        if (dup2(stream, fd) != fd) return false;
        close(stream);
        continue;
      }
      close(other);
    }
    if (stream != fd) {
      if (dup2(stream, fd) != fd) return false;
      close(stream);
    }
  }
  return true;
}

// SIGPIPE as the process found it, while the host itself ignores it.
struct sigaction g_pipe_as_found {};
bool g_pipe_ignored = false;

// While the host writes to the standard streams itself, a reader that is gone
// is a write that failed, told as such (`tarvo x.inp 2>&1 | true` as much as
// `tarvo x.inp | true`), rather than a SIGPIPE that ends the process silently.
class Broken_Pipes_Fail_Writes {
 public:
  Broken_Pipes_Fail_Writes() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    g_pipe_ignored = sigaction(SIGPIPE, &ignore, &g_pipe_as_found) == 0;
  }
  ~Broken_Pipes_Fail_Writes() {
    if (g_pipe_ignored) sigaction(SIGPIPE, &g_pipe_as_found, nullptr);
    g_pipe_ignored = false;
  }
  Broken_Pipes_Fail_Writes(const Broken_Pipes_Fail_Writes&) = delete;
  Broken_Pipes_Fail_Writes& operator=(const Broken_Pipes_Fail_Writes&) = delete;
};

// While a run goes on, SIGPIPE is as the process found it, so that the
// interruption watch treats a SIGPIPE sent to the process as every other
// signal; one raised by a write to a pipe whose reader is gone (the host's
// own or the library's) the watch leaves to fail the write, as above.
class Pipe_Signal_As_Found {
 public:
  Pipe_Signal_As_Found() {
    if (g_pipe_ignored) sigaction(SIGPIPE, &g_pipe_as_found, nullptr);
  }
  ~Pipe_Signal_As_Found() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (g_pipe_ignored) sigaction(SIGPIPE, &ignore, nullptr);
  }
  Pipe_Signal_As_Found(const Pipe_Signal_As_Found&) = delete;
  Pipe_Signal_As_Found& operator=(const Pipe_Signal_As_Found&) = delete;
};

// The exit code of a run, told on the standard output by its status line: a
// status line that cannot be written is a failed run even if the run went well.
int Finish(int status) {
  const int code = Exit_Code(status);
  if (Print(Status_Line(status) + "\n", "the status line")) return code;
  return code != 0 ? code : 3;
}

// Under a file size limit (ulimit -f), a write past the limit fails as a write
// (EFBIG), which the library reports as an output that cannot be written whole,
// naming the file, instead of a SIGXFSZ that ends the process. Called before
// the interruption watch begins, so that the watch leaves the signal ignored.
void Take_File_Size_Limit_As_Write_Failure() {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  struct sigaction current {};
  if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
    signal(SIGXFSZ, SIG_IGN);
}

int Refuse(const Refusal& refusal) {
  if (!refusal.line.empty()) std::cerr << "tarvo: " << refusal.line << "\n";
  return refusal.exit_code;
}

// A descriptor of the host's own, closed when it goes.
class Kept_Open {
 public:
  Kept_Open() = default;
  ~Kept_Open() { Reset(-1); }
  Kept_Open(const Kept_Open&) = delete;
  Kept_Open& operator=(const Kept_Open&) = delete;
  void Reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }
  int& fd() { return fd_; }

 private:
  int fd_ = -1;
};

// Rounds of waiting and looking: a file changed during a wait is waited for,
// locked or refused in the next round. A run whose files change during every
// round is refused.
constexpr int kRounds = 8;

Refusal Never_Settled() {
  return {"the names of the run's files led to other files each of the " + std::to_string(kRounds) +
              " times they were checked; run again when they stay put; nothing was written",
          3};
}

// One round: locks the outputs, and checks the input, waiting as any open
// does while another process holds a lease on a file (a signal ends any such
// wait); then looks at the files the run will open, without waiting (see
// Output_Locks::Look_After_Waits): `settled` when they are the files checked
// and locked, the input then held open as `input`.
std::optional<Refusal> Lock_Round(Output_Locks& locks, const Run_Files& files, bool& settled,
                                  Kept_Open& input) {
  settled = false;
  input.Reset(-1);
  if (auto refusal = locks.Lock_Existing(files)) return refusal;
  if (auto refusal = Check_Input_File(files.input)) return refusal;
  if (auto refusal = locks.Confirm_Existing(files)) return refusal;
  if (auto refusal = locks.Lock_Missing(files)) return refusal;
  return locks.Look_After_Waits(files, settled, input.fd());
}

// An input's name must reach the library whole through one line of NAMES.DAT,
// and so must its outputs' names, which must also fit the folder's name limit
// (".messages" makes the longest).
std::optional<Refusal> Check_Input_Name(const std::string& input, const std::string& name,
                                        const std::string& stem, const std::string& folder) {
  const std::string what = "the name of the input data file " + Shown(input);
  if (name == "NAMES.DAT") {
    return Refusal{Shown(input) +
                       " names the files of a run and is not an input data file; to run it, "
                       "run tarvo with no input in its folder",
                   3};
  }
  if (name.find_first_of("\n\r") != std::string::npos)
    return Refusal{
        what + " holds a line break, which a line of NAMES.DAT cannot carry; rename the file", 3};
  if (name.back() == ' ' || name.back() == '\t')
    return Refusal{what + " ends in a blank, which a line of NAMES.DAT drops; rename the file", 3};
  if (name.size() > kNamesField) {
    return Refusal{what + " has " + std::to_string(name.size()) + " bytes, more than the " +
                       std::to_string(kNamesField) + " of a line of NAMES.DAT; shorten it",
                   3};
  }
  const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t name_max = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
  const std::string longest = stem + ".messages";
  if (longest.size() > name_max) {
    return Refusal{what + " is too long: its runtime message file (STEM.messages) would have " +
                       std::to_string(longest.size()) + " bytes, more than the " +
                       std::to_string(name_max) + " a file name may have in its folder; shorten it",
                   3};
  }
  return std::nullopt;
}

// The line of NAMES.DAT that names the input: its absolute path when the line
// can carry it, so that the report shows the input's folder under "Path to file
// locations:", else its bare name (the folder line is then empty).
std::string Input_Line(const std::string& folder, const std::string& name) {
  const std::string path = (folder == "/" ? folder : folder + "/") + name;
  if (path.size() <= kNamesField && path.find_first_of("\n\r") == std::string::npos) return path;
  return name;
}

// Ends a run whose library has returned, or that its locks refused: first
// what needs no wait (the outputs made only to be locked that the run never
// opened go, the outcome is read back, the locks are let go), then what may
// wait on the standard streams, a full pipe among them.
int Conclude(int status, const std::optional<Refusal>& refused, Output_Locks& locks,
             Interruption_Watch& watch, const Run_Files* files) {
  // A library that failed inside (status 999) may have left its outputs open:
  // what became of them is read while its files still count as the run's.
  const std::string outputs_state = status == 999 ? watch.Outputs_State() : std::string();
  watch.Run_Ended();
  // Looked at before anything goes: a file put in an output's place during the
  // run must not pass for the run's output.
  const std::vector<std::string> changed = refused ? std::vector<std::string>{} : locks.Changed_During_Run();
  locks.Remove_Unopened();
  std::ostringstream outcome;
  if (!refused && files)
    Tell_Run_Outcome(status, *files, Held_Outputs{locks.Fd(0), locks.Fd(2)}, outputs_state, outcome);
  locks.Release();
  const std::vector<std::string> unremoved = locks.Take_Unremoved();
  const auto tell_unremoved = [&] {
    for (const std::string& line : unremoved) std::cerr << "tarvo: " << line << "\n";
  };
  if (refused) {
    const int code = Refuse(*refused);
    tell_unremoved();
    return code;
  }
  std::cerr << outcome.str();
  for (const std::string& line : changed) std::cerr << "tarvo: " << line << "\n";
  tell_unremoved();
  std::cerr.flush();
  const int code = Finish(status);
  return changed.empty() ? code : 3;
}

// Runs one input file through a private working folder (see private_folder.h).
int Run_Input_File(const std::string& input, int decimal_mode) {
  Take_File_Size_Limit_As_Write_Failure();
  // From the first look at the input to the status line, a signal ends the
  // run with its line: the input's open may wait for a lease, and the status
  // line for a full pipe.
  Pipe_Signal_As_Found pipe_as_found;
  Interruption_Watch watch;
  if (auto refusal = Check_Input_File(input)) return Refuse(*refusal);
  const fs::path given(input);
  const std::string name = given.filename().string();
  const std::string stem = given.stem().string();
  const std::string folder = given.has_parent_path() ? given.parent_path().string() : ".";
  if (auto refusal = Check_Input_Name(input, name, stem, folder)) return Refuse(*refusal);
  const auto beside = [&](const std::string& file) {
    return given.has_parent_path() ? (given.parent_path() / file).string() : file;
  };
  const Run_Files files{input, beside(stem + ".report"), beside(stem + ".plot"),
                        beside(stem + ".messages")};
  if (auto refusal = Check_Outputs_Spare_Input(files)) return Refuse(*refusal);
  if (auto refusal = Check_Outputs_Writable(files)) return Refuse(*refusal);
  if (auto refusal = Check_Outputs_Distinct(files)) return Refuse(*refusal);

  // The library opens the run's files through the descriptors the host holds,
  // so a folder of any depth will do. Its whole path, where the system can
  // give one, names the input in the report and the files to the host while
  // the run goes on in the private folder; where it cannot, they are named
  // from the current folder, as for a run on a NAMES.DAT there.
  char resolved[PATH_MAX];
  const bool whole = realpath(folder.c_str(), resolved) != nullptr;
  if (!whole && errno != ENAMETOOLONG) {
    return Refuse({"cannot find the folder of the input data file " + Shown(input) + ": " +
                       std::strerror(errno),
                   2});
  }
  const std::string at = !whole                           ? beside("")
                         : std::string(resolved) == "/" ? "/"
                                                        : std::string(resolved) + "/";
  if (auto refusal = Check_Free_Descriptors()) return Refuse(*refusal);
  int status = 0;
  // The input as checked, which the library reads through this descriptor.
  Kept_Open input_held;
  // Held until the outcome is read back from the outputs.
  Output_Locks locks;
  // Told once the run has ended.
  std::optional<Refusal> refused;
  {
    Private_Folder work;
    std::string error;
    if (!work.Make(error)) refused = Refusal{error, 3};
    bool settled = false;
    for (int round = 0; !refused && !settled && round < kRounds; ++round)
      refused = Lock_Round(locks, files, settled, input_held);
    if (!refused && !settled) refused = Never_Settled();
    if (!refused) refused = Check_Standard_Streams(files, locks, input_held.fd());
    const std::string outputs[3] = {stem + ".report", stem + ".plot", stem + ".messages"};
    if (!refused) {
      watch.Writing({{files.report, locks.Fd(0)},
                     {files.plot, locks.Fd(1)},
                     {files.messages, locks.Fd(2)}});
      const std::string names = Names_For_Library(
          {whole ? Input_Line(resolved, name) : name, outputs[0], outputs[1], outputs[2]},
          {input_held.fd(), locks.Fd(0), locks.Fd(1), locks.Fd(2)},
          {at + name, at + outputs[0], at + outputs[1], at + outputs[2]});
      refused = Run_Library(work, names, decimal_mode, status);
    }
  }
  return Conclude(status, refused, locks, watch, &files);
}

// One round on the NAMES.DAT of the current directory: reads it, checks the
// files it names, locks them (see Lock_Round), and then, after the last wait
// and without waiting, reads it again: `settled` when it still names those
// files and is none of them, with `text` what it holds and `names` holding it
// open. A NAMES.DAT changed meanwhile is read afresh in the next round.
std::optional<Refusal> Names_Round(Output_Locks& locks, std::optional<Run_Files>& files,
                                   bool& settled, Kept_Open& input, Kept_Open& names,
                                   std::string& text) {
  const std::string what = "NAMES.DAT in the current folder";
  settled = false;
  int fd = -1;
  if (auto refusal = Open_Readable_File("NAMES.DAT", what, fd)) return refusal;
  text = Names_Text(fd);
  close(fd);
  if (auto refusal = Check_Names_Fit(text)) {
    locks.Release();
    return refusal;
  }
  const std::optional<Run_Files> named = Parse_Names(text);
  if (named != files) locks.Release();
  files = named;
  // A NAMES.DAT short of four names is left to the library, which says which.
  if (files) {
    if (auto refusal = Check_Input_File(files->input)) return refusal;
    if (auto refusal = Check_Outputs_Spare_Input(*files)) return refusal;
    if (auto refusal = Check_Names_File_Spared(*files)) return refusal;
    if (auto refusal = Check_Outputs_Writable(*files)) return refusal;
    if (auto refusal = Check_Outputs_Distinct(*files)) return refusal;
    if (auto refusal = Lock_Round(locks, *files, settled, input)) return refusal;
    if (!settled) return std::nullopt;
    settled = false;
  }
  mode_t kind = 0;
  names.Reset(Open_Without_Waiting("NAMES.DAT", O_RDONLY, kind));
  if (names.fd() < 0) {
    const int error = errno;
    if (kind == 0 && error == EWOULDBLOCK) return std::nullopt;
    locks.Release();
    return Unreadable(what, kind, error);
  }
  text = Names_Text(names.fd());
  if (Check_Names_Fit(text) || Parse_Names(text) != files) return std::nullopt;
  struct stat info {}, input_info {};
  if (files && fstat(names.fd(), &info) == 0) {
    if (fstat(input.fd(), &input_info) == 0 && Same_Inode(info, input_info)) {
      locks.Release();
      return Names_File_Is_Input(*files);
    }
    for (const Output& out : Outputs(*files)) {
      struct stat now {};
      if (stat(out.path->c_str(), &now) != 0 || !Same_Inode(info, now)) continue;
      locks.Release();
      return Names_File_Is_Output(out);
    }
  }
  settled = true;
  return std::nullopt;
}

// Runs on the NAMES.DAT of the current directory, as the library is called by
// any other program, after the same checks as for one input file. The library
// itself reads a NAMES.DAT of the host's own, in the private folder, that
// names the files checked as the user's NAMES.DAT names them.
int Run_Names_File(int decimal_mode) {
  Take_File_Size_Limit_As_Write_Failure();
  Pipe_Signal_As_Found pipe_as_found;
  Interruption_Watch watch;
  struct stat info {};
  if (stat("NAMES.DAT", &info) != 0) {
    if (errno == ENOENT) {
      std::cerr
          << "tarvo: there is no NAMES.DAT in the current folder; name an input data file, or "
             "write a NAMES.DAT that names the four files of a run\n\n"
          << kUsage;
    } else {
      std::cerr << "tarvo: cannot read NAMES.DAT: " << std::strerror(errno) << "\n";
    }
    return 2;
  }
  if (auto refusal = Check_Free_Descriptors()) return Refuse(*refusal);
  Kept_Open input_held, names_held;
  Output_Locks locks;
  std::optional<Run_Files> files;
  std::optional<Refusal> refused;
  int status = 0;
  {
    Private_Folder work;
    std::string error;
    if (!work.Make(error)) refused = Refusal{error, 3};
    std::string text;
    bool settled = false;
    for (int round = 0; !refused && !settled && round < kRounds; ++round)
      refused = Names_Round(locks, files, settled, input_held, names_held, text);
    if (!refused && !settled) refused = Never_Settled();
    if (!refused)
      refused = Check_Standard_Streams(files ? *files : Run_Files{}, locks, input_held.fd(),
                                       names_held.fd(), Names_Given(text));
    names_held.Reset(-1);
    if (!refused && files) {
      const std::array<std::string, 4> whole = {Whole_Path(files->input), Whole_Path(files->report),
                                                Whole_Path(files->plot), Whole_Path(files->messages)};
      watch.Writing({{files->report, locks.Fd(0)},
                     {files->plot, locks.Fd(1)},
                     {files->messages, locks.Fd(2)}});
      const std::string names = Names_For_Library(
          {files->input, files->report, files->plot, files->messages},
          {input_held.fd(), locks.Fd(0), locks.Fd(1), locks.Fd(2)}, whole);
      refused = Run_Library(work, names, decimal_mode, status);
    } else if (!refused) {
      // Short of four names: the library reads what the user wrote, and says
      // which name is missing, opening no file.
      refused = Run_Library(work, text, decimal_mode, status);
    }
  }
  return Conclude(status, refused, locks, watch, files ? &*files : nullptr);
}

}  // namespace

std::string Status_Line(int status) {
  if (status >= 100 && status <= 199)
    return "The analysis ended due to input error No. " + std::to_string(status - 100) + ".";
  if (status >= 200 && status <= 299)
    return "The analysis ended due to runtime error No. " + std::to_string(status - 200) + ".";
  if (status == -500) return "The analysis ended with one or more load cases with no solution.";
  if (status == -502) return "No analysis was performed.";
  if (status == 0) return "The analysis ended normally.";
  if (status < 0)
    return "The analysis ended normally, with one or more warning messages (status " +
           std::to_string(status) + ").";
  return "The analysis ended with status " + std::to_string(status) + ".";
}

int Exit_Code(int status) {
  if (status == -500 || status == -502) return 1;
  if (status == 0 || status < 0) return 0;
  if (status >= 100 && status <= 299) return 2;
  return 3;
}

int Run_Host(const std::vector<std::string>& args) {
  // Nothing can be told: no standard stream could be given.
  if (!Open_Standard_Streams()) return 3;
  Broken_Pipes_Fail_Writes broken_pipes;
  int decimal_mode = 1;
  std::string input;
  bool have_input = false;
  bool options = true;
  for (const auto& a : args) {
    if (options && (a == "--help" || a == "-h")) return Print(kUsage, "the usage") ? 0 : 3;
    if (options && a == "--version")
      return Print(std::string("tarvo ") + kProgramVersion + "\n", "the version") ? 0 : 3;
    if (options && a == "--") {
      options = false;
    } else if (options && a == "--comma") {
      decimal_mode = 2;
    } else if (options && !a.empty() && a[0] == '-') {
      std::cerr << "tarvo: unknown option " << a << "\n" << kUsage;
      return 3;
    } else if (!have_input) {
      input = a;
      have_input = true;
    } else {
      std::cerr << "tarvo: only one input file may be given\n" << kUsage;
      return 3;
    }
  }
  if (!have_input) return Run_Names_File(decimal_mode);
  if (input.empty()) return Refuse({"the input data file name is empty", 2});
  return Run_Input_File(input, decimal_mode);
}

}  // namespace tarvo::cli
