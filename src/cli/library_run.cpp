#include "cli/library_run.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/lgo.h"

namespace tarvo::cli {

namespace {

constexpr int kInterfaceNumber = 11002;

// A run opens up to this many files at once besides the standard streams:
// the host's own (the private folder, the input, NAMES.DAT, the three
// outputs, the folder it returns to, and one the interruption watch may hold),
// the library's (its three outputs) and the system's (the time zone, for the
// report's date).
constexpr int kFilesOfARun = 13;

// Makes the folder held as `folder` the current directory for one call, and
// returns afterwards. Entered through its descriptor, never by a name that may
// lead elsewhere by then. A starting directory the user may not enter (a
// folder of another user's, left by runuser or sudo -u) cannot be returned to,
// and is not needed: every path was then given whole, since no other could be
// reached.
class In_Folder {
 public:
  explicit In_Folder(int folder) : previous_(open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    entered_ = folder >= 0 && fchdir(folder) == 0;
  }
  ~In_Folder() {
    if (previous_ < 0) {
      // Not left in the private folder, which is about to go.
      if (entered_ && chdir("/") != 0)
        std::cerr << "tarvo: cannot leave the private working folder\n";
      return;
    }
    if (fchdir(previous_) != 0) std::cerr << "tarvo: cannot return to the starting directory\n";
    close(previous_);
  }
  In_Folder(const In_Folder&) = delete;
  In_Folder& operator=(const In_Folder&) = delete;
  bool entered() const { return entered_; }

 private:
  int previous_;
  bool entered_ = false;
};

// What the library opens a file of the run through: the file the host holds
// open as `fd`, through the process's own table of descriptors, so that the
// library reads and writes the very file checked and locked whatever its name
// leads to by then. Where /proc is not mounted, the library takes the
// descriptor itself. Else (no descriptor, or a /proc that is not the table)
// `whole`, the file's whole path.
std::string Held_Path(int fd, const std::string& whole) {
  if (fd < 0) return whole;
  const std::string held = "/proc/self/fd/" + std::to_string(fd);
  struct stat by_link {}, by_fd {};
  if (stat(held.c_str(), &by_link) != 0) return errno == ENOENT ? held : whole;
  if (fstat(fd, &by_fd) != 0 || !Same_Inode(by_link, by_fd)) return whole;
  return held;
}

}  // namespace

std::string Whole_Path(const std::string& path) {
  if (path.starts_with('/')) return path;
  char here[PATH_MAX];
  if (!getcwd(here, sizeof here)) return path;
  const std::string folder = here;
  return (folder == "/" ? folder : folder + "/") + path;
}

std::string Names_For_Library(const std::array<std::string, 4>& shown,
                              const std::array<int, 4>& held,
                              const std::array<std::string, 4>& whole) {
  std::string names;
  for (const std::string& name : shown) names += name + "\n";
  names += TARVO_OPENED_THROUGH "\n";
  for (std::size_t i = 0; i < 4; ++i) names += Held_Path(held[i], whole[i]) + "\n";
  return names;
}

std::optional<Refusal> Check_Standard_Streams(const Run_Files& files, const Output_Locks& locks,
                                              int input_fd, int names_fd,
                                              const std::array<std::string, 4>& named) {
  // A file of the run, by the descriptor the host holds it by, else by the
  // name NAMES.DAT gives it.
  struct Run_File {
    int fd;
    std::string path;
    std::string what;
  };
  std::vector<Run_File> run_files = {{input_fd, "", "the input data file " + Shown(files.input)}};
  const std::array<Output, 3> outputs = Outputs(files);
  for (std::size_t i = 0; i < outputs.size(); ++i)
    run_files.push_back({locks.Fd(i), "", "the " + std::string(outputs[i].what) + " " + Shown(*outputs[i].path)});
  // The user's NAMES.DAT is read by the run too: a stream appended to it
  // (`tarvo >> NAMES.DAT`) would add lines to the names of the run's files.
  run_files.push_back({names_fd, "", "NAMES.DAT"});
  // Every file NAMES.DAT names, however few its names: the library tells a
  // missing or blank one on the standard streams too (`tarvo >> in.inp` with
  // three names would append the status line to the input).
  static const char* const what[4] = {"input data file", "output report", "plot output file",
                                      "runtime message file"};
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (!named[i].empty())
      run_files.push_back({-1, named[i], "the " + std::string(what[i]) + " " + Shown(named[i])});
  }
  const auto file_of_run = [&](int stream) -> const Run_File* {
    struct stat info {};
    if (fstat(stream, &info) != 0) return nullptr;
    for (const Run_File& file : run_files) {
      struct stat held {};
      const bool found = file.fd >= 0    ? fstat(file.fd, &held) == 0
                         : !file.path.empty() ? stat(file.path.c_str(), &held) == 0
                                              : false;
      if (found && Same_Inode(info, held)) return &file;
    }
    return nullptr;
  };
  const Run_File* output = file_of_run(STDOUT_FILENO);
  if (file_of_run(STDERR_FILENO)) return Refusal{"", 3};
  if (!output) return std::nullopt;
  return Refusal{"the standard output is " + output->what +
                     ": the status line would be written over it; nothing was written",
                 3};
}

std::optional<Refusal> Check_Free_Descriptors() {
  int taken[kFilesOfARun];
  int count = 0, error = 0;
  for (; count < kFilesOfARun; ++count) {
    taken[count] = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (taken[count] < 0) {
      error = errno;
      break;
    }
  }
  for (int i = 0; i < count; ++i) close(taken[i]);
  if (count == kFilesOfARun) return std::nullopt;
  return Refusal{"too many files are open for a run, which needs " + std::to_string(kFilesOfARun) +
                     " more at once and may open only " + std::to_string(count) + ": " +
                     std::strerror(error) +
                     "; raise the limit on open files (ulimit -n); nothing was written",
                 3};
}

std::optional<Refusal> Run_Library(Private_Folder& work, const std::string& names, int decimal_mode,
                                   int& status) {
  std::string error;
  if (!work.Write_Names(names, error)) return Refusal{error, 3};
  In_Folder in(work.Fd());
  if (!in.entered()) {
    return Refusal{"cannot enter the private working folder " + Shown(work.Path()) + ": " +
                       std::strerror(errno),
                   3};
  }
  status = LGO(kInterfaceNumber, decimal_mode, 0);
  return std::nullopt;
}

}  // namespace tarvo::cli
