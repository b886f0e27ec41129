#pragma once
// The four files of one run as the host sees them, and the checks it makes on
// them before anything is written, so that a run that cannot go well is refused
// with one line instead of destroying or half-writing a file.
#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tarvo::cli {

// The characters of a NAMES.DAT line the library reads.
inline constexpr std::size_t kNamesField = 256;

// The user's paths of the four files: as given, or relative to the current
// directory.
struct Run_Files {
  std::string input, report, plot, messages;
  bool operator==(const Run_Files&) const = default;
};

// One output of a run: its path and what the messages call it.
struct Output {
  const std::string* path;
  const char* what;
};
// The report, the plot file and the message file, in the order the library
// opens them.
std::array<Output, 3> Outputs(const Run_Files& files);

// Why a run is refused: one line for the standard error stream (without the
// program's name) and the exit code.
struct Refusal {
  std::string line;
  int exit_code;
};

// Where the bytes written to a path go: the file it leads to when there is one,
// else the file that opening it would create, every link followed.
struct Destination {
  bool exists = false;
  struct stat info {};         // of the file, when it exists
  std::string created;         // the path of the file to create, when it does not: whole, or
                               // from the current directory when the whole one is too long
  std::string folder;          // the folder of that file, as far as it was found
  struct stat folder_info {};  // of that folder, when it was found
  std::string name;            // the file's name in that folder
  std::string link;            // what the path leads to, when it is a link to no file
  int error = 0;               // why the path leads nowhere that can be found
};
Destination Find_Destination(const std::string& path);

// Opens `path`, a regular file when it was checked, with `flags` (O_CLOEXEC
// and O_NOCTTY added), as any open would. Without blocking first, so that a
// file replaced by a named pipe or a device since it was checked cannot hold
// the run; a regular file that answers EAGAIN is under another process's
// lease, and the open then waits, on that very file, until the lease is given
// back or broken. The file opened must still be a regular file and the one
// `path` leads to: one put in its place meanwhile is opened in its turn, and
// one that is not a regular file (a named pipe, a device, a link to one) fails
// the open with `kind` set to its type (S_IFIFO, ...) and errno 0. Any other
// failure leaves `kind` 0 and errno set.
int Open_Checked_File(const std::string& path, int flags, mode_t& kind);

// Opens `path` as Open_Checked_File does, but never waits: a file under
// another process's lease fails with errno EWOULDBLOCK (its holder is asked
// to give it back meanwhile), and one that is not a regular file with `kind`
// set and errno 0. For the look at the files after the last wait.
int Open_Without_Waiting(const std::string& path, int flags, mode_t& kind);

// Why a file of type `kind` (S_IFMT bits) cannot take an output: "it is a
// named pipe, not a regular file", "it is a folder", ...
std::string Not_Regular_Reason(mode_t kind);

// Whether two files are one: the same device and inode.
bool Same_Inode(const struct stat& a, const struct stat& b);

// A name as it can be shown on one line: in single quotes, with line breaks,
// tabs and other control characters written as escapes.
std::string Shown(const std::string& name);

// The file at `path`, named `what` in the refusal, must be a readable regular
// file (exit code 2). Open_Readable_File leaves it open as `fd`.
std::optional<Refusal> Check_Readable_File(const std::string& path, const std::string& what);
std::optional<Refusal> Open_Readable_File(const std::string& path, const std::string& what,
                                          int& fd);
// The refusal of a file named `what` that cannot be read: of type `kind` when
// it is not a regular file, else for the system's `error`.
Refusal Unreadable(const std::string& what, mode_t kind, int error);
// The same for the input data file.
std::optional<Refusal> Check_Input_File(const std::string& input);

// None of the outputs may be the input itself: the same file, however named
// (exit code 3).
std::optional<Refusal> Check_Outputs_Spare_Input(const Run_Files& files);
Refusal Input_Is_Output(const Run_Files& files, const Output& out);

// Every output must be writable: an existing one as a regular file (not a
// folder, a named pipe, a device or a socket), a missing one by its folder,
// and a link to no file by the folder of the file it leads to (exit code 2).
std::optional<Refusal> Check_Outputs_Writable(const Run_Files& files);

// No two outputs may be one file, however named: the same device and inode
// where they exist, the same whole path, links followed, where they do not
// (exit code 3).
std::optional<Refusal> Check_Outputs_Distinct(const Run_Files& files);
// The refusal of two outputs that are one file, the later one of the three
// named first.
Refusal Outputs_Are_One(const Output& later, const Output& earlier);

// No line of the NAMES.DAT in the current directory may name that NAMES.DAT
// itself (exit code 3).
std::optional<Refusal> Check_Names_File_Spared(const Run_Files& files);
Refusal Names_File_Is_Input(const Run_Files& files);
Refusal Names_File_Is_Output(const Output& out);

// The text of the NAMES.DAT open as `fd`, as far as its fourth line, each
// line without the blanks (and CR) at its end, which the library drops, and
// without a UTF-8 byte-order mark at its start, which no name begins with. A
// line longer than a line's field is kept one byte over it, and nothing after
// it is read: however long the file, no more is read than the names need.
std::string Names_Text(int fd);
// Each of the first four lines of a NAMES.DAT's text must carry its name
// whole: one longer than a line's field, or holding a NUL byte within it,
// would be cut to a name of another file (exit code 3).
std::optional<Refusal> Check_Names_Fit(const std::string& text);
// The first four lines of a NAMES.DAT's text, read the way the library reads
// them (fields of 256 characters, trailing blanks dropped), each empty where
// it is missing or blank.
std::array<std::string, 4> Names_Given(const std::string& text);
// Those four names; none when a line is missing or blank, which the library
// reports itself.
std::optional<Run_Files> Parse_Names(const std::string& text);

}  // namespace tarvo::cli
