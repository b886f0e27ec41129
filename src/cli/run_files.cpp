#include "cli/run_files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace tarvo::cli {

namespace fs = std::filesystem;

namespace {

std::string Folder_Of(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// The links a path may pass through, as the system counts them.
constexpr int kMaxLinks = 40;

}  // namespace

bool Same_Inode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

namespace {

// The names of a path that another process replaces while a run opens it: a
// few tries, then the open fails as one that cannot be done now.
constexpr int kOpenTries = 8;

// Opens the file `path` leads to now, waiting for a lease on it as any open
// does. The wait may be long (up to the lease break time), so the file waited
// for is the one found before the wait, reopened through its descriptor:
// whatever the name leads to afterwards, the wait never opens a named pipe or
// a device, which could hold the run for good. A file that is not a regular
// file comes back as a descriptor that can only be looked at (O_PATH).
int Open_After_Lease(const std::string& path, int flags) {
  const int found = open(path.c_str(), O_PATH | O_CLOEXEC);
  if (found < 0) return -1;
  struct stat info {};
  if (fstat(found, &info) != 0 || !S_ISREG(info.st_mode)) return found;
  char again[32];
  std::snprintf(again, sizeof again, "/proc/self/fd/%d", found);
  int fd = open(again, flags);
  // Without /proc, by its name, which was a regular file a moment ago.
  if (fd < 0 && errno == ENOENT && access("/proc/self/fd", F_OK) != 0) fd = open(path.c_str(), flags);
  const int error = errno;
  close(found);
  errno = error;
  return fd;
}

}  // namespace

int Open_Checked_File(const std::string& path, int flags, mode_t& kind) {
  kind = 0;
  flags |= O_NOCTTY | O_CLOEXEC;
  for (int attempt = 0; attempt < kOpenTries; ++attempt) {
    int fd = open(path.c_str(), flags | O_NONBLOCK);
    if (fd < 0 && errno == EWOULDBLOCK) fd = Open_After_Lease(path, flags);
    if (fd < 0) return -1;
    // The file opened, not the one checked before: a name may have been given
    // to another file in between, more likely so during a lease wait.
    struct stat opened {}, now {};
    if (fstat(fd, &opened) != 0) {
      const int error = errno;
      close(fd);
      errno = error;
      return -1;
    }
    if (!S_ISREG(opened.st_mode)) {
      close(fd);
      kind = opened.st_mode & S_IFMT;
      errno = 0;
      return -1;
    }
    if (stat(path.c_str(), &now) == 0 && Same_Inode(opened, now)) return fd;
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

int Open_Without_Waiting(const std::string& path, int flags, mode_t& kind) {
  kind = 0;
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened {};
  if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    const int error = errno;
    close(fd);
    kind = opened.st_mode & S_IFMT;
    errno = kind != 0 ? 0 : error;
    return -1;
  }
  return fd;
}

std::string Not_Regular_Reason(mode_t kind) {
  if (S_ISDIR(kind)) return "it is a folder";
  const char* what = S_ISFIFO(kind)                  ? "a named pipe"
                     : S_ISSOCK(kind)                ? "a socket"
                     : S_ISCHR(kind) || S_ISBLK(kind) ? "a device"
                                                     : "a special file";
  return std::string("it is ") + what + ", not a regular file";
}

std::array<Output, 3> Outputs(const Run_Files& files) {
  return {{{&files.report, "output report"},
           {&files.plot, "plot output file"},
           {&files.messages, "runtime message file"}}};
}

Destination Find_Destination(const std::string& path) {
  Destination to;
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (stat(current.c_str(), &to.info) == 0) {
      to.exists = true;
      return to;
    }
    if (errno != ENOENT) {
      to.error = errno;
      return to;
    }
    struct stat own {};
    if (lstat(current.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
      // A link to no file: opening it creates its target.
      char target[PATH_MAX];
      const ssize_t n = readlink(current.c_str(), target, sizeof target - 1);
      if (n < 0) {
        to.error = errno;
        return to;
      }
      const std::string next(target, static_cast<std::size_t>(n));
      if (to.link.empty()) to.link = next;
      const std::string folder = Folder_Of(current);
      current = next.starts_with('/') || folder == "." ? next : folder + "/" + next;
      continue;
    }
    to.folder = Folder_Of(current);
    to.name = fs::path(current).filename().string();
    if (stat(to.folder.c_str(), &to.folder_info) != 0) {
      to.error = errno;
      return to;
    }
    char resolved[PATH_MAX];
    if (realpath(to.folder.c_str(), resolved)) {
      to.folder = resolved;
      to.created = (to.folder == "/" ? "" : to.folder) + "/" + to.name;
      // A whole path longer than any path: reached as below.
      if (to.created.size() >= PATH_MAX) to.created = current;
    } else if (errno == ENAMETOOLONG) {
      // A folder deeper than a whole path can name is still reached as the
      // library reaches it, from the current directory.
      to.created = current;
    } else {
      to.error = errno;
    }
    return to;
  }
  to.error = ELOOP;
  return to;
}

namespace {

// Device and inode where both files exist, the folder's and the name where
// neither does.
bool Same_File(const Destination& a, const Destination& b) {
  if (a.exists && b.exists) return Same_Inode(a.info, b.info);
  return !a.exists && !b.exists && !a.created.empty() && !b.created.empty() &&
         Same_Inode(a.folder_info, b.folder_info) && a.name == b.name;
}

}  // namespace

std::string Shown(const std::string& name) {
  std::string shown = "'";
  for (const unsigned char c : name) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      shown += escape;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown + "'";
}

Refusal Unreadable(const std::string& what, mode_t kind, int error) {
  if (S_ISDIR(kind)) return Refusal{what + " is a folder, not a file", 2};
  // A named pipe or a device would hold the library's read until something writes to it.
  if (kind != 0) return Refusal{what + " is not a regular file", 2};
  return Refusal{"cannot read " + what + ": " + std::strerror(error), 2};
}

std::optional<Refusal> Open_Readable_File(const std::string& path, const std::string& what,
                                          int& fd) {
  fd = -1;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return Unreadable(what, 0, errno);
  if (!S_ISREG(info.st_mode)) return Unreadable(what, info.st_mode & S_IFMT, 0);
  // Opening for reading changes nothing, and answers for every kind of
  // permission; what it opens is what the run reads, checked again.
  mode_t kind = 0;
  fd = Open_Checked_File(path, O_RDONLY, kind);
  if (fd < 0) return Unreadable(what, kind, errno);
  return std::nullopt;
}

std::optional<Refusal> Check_Readable_File(const std::string& path, const std::string& what) {
  int fd = -1;
  if (auto refusal = Open_Readable_File(path, what, fd)) return refusal;
  close(fd);
  return std::nullopt;
}

std::optional<Refusal> Check_Input_File(const std::string& input) {
  return Check_Readable_File(input, "the input data file " + Shown(input));
}

Refusal Input_Is_Output(const Run_Files& files, const Output& out) {
  return Refusal{"the input data file " + Shown(files.input) + " is the same file as the " +
                     out.what + " " + Shown(*out.path) +
                     ": the run would overwrite its own input; nothing was written",
                 3};
}

std::optional<Refusal> Check_Outputs_Spare_Input(const Run_Files& files) {
  struct stat input {};
  if (stat(files.input.c_str(), &input) != 0) return std::nullopt;
  for (const Output& out : Outputs(files)) {
    // The device and inode catch every spelling of one file: links, "./", a
    // name that differs only in case on a folder that ignores case. An output
    // that does not exist yet cannot be the input, which does.
    struct stat info {};
    if (stat(out.path->c_str(), &info) == 0 && Same_Inode(info, input))
      return Input_Is_Output(files, out);
  }
  return std::nullopt;
}

std::optional<Refusal> Check_Outputs_Writable(const Run_Files& files) {
  for (const Output& out : Outputs(files)) {
    const Destination to = Find_Destination(*out.path);
    std::string what = "the " + std::string(out.what) + " " + Shown(*out.path);
    if (!to.link.empty()) what += ", a link to " + Shown(to.link) + ",";
    if (to.exists) {
      // Opened, a pipe waits for a reader and a device or socket takes the
      // lines away: none of them keeps a report.
      if (!S_ISREG(to.info.st_mode))
        return Refusal{"cannot write " + what + ": " + Not_Regular_Reason(to.info.st_mode), 2};
      if (faccessat(AT_FDCWD, out.path->c_str(), W_OK, AT_EACCESS) != 0)
        return Refusal{"cannot write " + what + ": " + std::strerror(errno), 2};
      // The library opens each output to read as well as write ("w+").
      if (faccessat(AT_FDCWD, out.path->c_str(), R_OK, AT_EACCESS) != 0) {
        return Refusal{"cannot open " + what + " to read and write, as a run opens its outputs: " +
                           std::strerror(errno),
                       2};
      }
      continue;
    }
    if (to.folder.empty())
      return Refusal{"cannot write " + what + ": " + std::strerror(to.error), 2};
    int error = to.error;
    if (error == 0 && faccessat(AT_FDCWD, to.folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
      error = errno;
    if (error != 0) {
      return Refusal{"cannot write " + what + " in the folder " + Shown(to.folder) + ": " +
                         std::strerror(error),
                     2};
    }
  }
  return std::nullopt;
}

Refusal Outputs_Are_One(const Output& later, const Output& earlier) {
  return Refusal{"the " + std::string(later.what) + " " + Shown(*later.path) +
                     " is the same file as the " + earlier.what + " " + Shown(*earlier.path) +
                     ": one would overwrite the other; nothing was written",
                 3};
}

std::optional<Refusal> Check_Outputs_Distinct(const Run_Files& files) {
  const std::array<Output, 3> outputs = Outputs(files);
  std::array<Destination, 3> to;
  for (std::size_t i = 0; i < 3; ++i) to[i] = Find_Destination(*outputs[i].path);
  for (std::size_t j = 1; j < 3; ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      if (Same_File(to[i], to[j])) return Outputs_Are_One(outputs[j], outputs[i]);
    }
  }
  return std::nullopt;
}

Refusal Names_File_Is_Input(const Run_Files& files) {
  return Refusal{"the input data file " + Shown(files.input) +
                     " is NAMES.DAT itself, which names the files of a run and is not an input "
                     "data file; nothing was written",
                 3};
}

Refusal Names_File_Is_Output(const Output& out) {
  return Refusal{"the " + std::string(out.what) + " " + Shown(*out.path) +
                     " is NAMES.DAT itself: the run would overwrite the names of its own files; "
                     "nothing was written",
                 3};
}

std::optional<Refusal> Check_Names_File_Spared(const Run_Files& files) {
  Destination names;
  names.exists = stat("NAMES.DAT", &names.info) == 0;
  if (!names.exists) return std::nullopt;
  if (Same_File(Find_Destination(files.input), names)) return Names_File_Is_Input(files);
  for (const Output& out : Outputs(files)) {
    if (Same_File(Find_Destination(*out.path), names)) return Names_File_Is_Output(out);
  }
  return std::nullopt;
}

namespace {

bool Is_Trailing_Blank(char c) { return c == ' ' || c == '\r' || c == '\t'; }

// The UTF-8 byte-order mark an editor may put at the start of a text file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first four lines of a NAMES.DAT, as they arrive, each without the blanks
// (and the CR of a CRLF line) at its end, which the library drops; a line is
// kept only as far as a line can carry a name, and one byte more, which is
// enough to refuse it (see Check_Names_Fit).
class Names_Reader {
 public:
  // False once nothing more is to be read.
  bool Take(char c) {
    if (head_.size() < kByteOrderMark.size() && !past_head_) {
      head_ += c;
      if (kByteOrderMark.starts_with(head_)) {
        if (head_.size() == kByteOrderMark.size()) past_head_ = true;
        return true;
      }
      past_head_ = true;
      const std::string held = head_;
      for (const char h : held)
        if (!Put(h)) return false;
      return true;
    }
    return Put(c);
  }
  // The text read, once the file's end was reached.
  std::string Text() {
    if (!past_head_) {
      past_head_ = true;
      if (head_ != kByteOrderMark) {
        const std::string held = head_;
        for (const char h : held)
          if (!Put(h)) break;
      }
    }
    // A last line without its line break is a line all the same.
    if (!done_ && (!line_.empty() || blanks_ > 0)) End_Line();
    return text_;
  }

 private:
  bool Put(char c) {
    if (done_) return false;
    if (c == '\n') {
      End_Line();
      return !done_;
    }
    if (Is_Trailing_Blank(c)) {
      // Kept only as far as the line could still carry them.
      if (line_.size() + pending_.size() <= kNamesField) pending_ += c;
      ++blanks_;
      return true;
    }
    if (line_.size() + blanks_ + 1 > kNamesField) {
      // Longer than a line carries: kept one byte over its field, and the rest
      // of the file is not read.
      line_ += pending_;
      line_ += c;
      line_.resize(kNamesField + 1, ' ');
      text_ += line_;
      done_ = true;
      return false;
    }
    line_ += pending_;
    line_ += c;
    pending_.clear();
    blanks_ = 0;
    return true;
  }
  void End_Line() {
    text_ += line_ + "\n";
    line_.clear();
    pending_.clear();
    blanks_ = 0;
    done_ = ++lines_ == 4;
  }

  std::string head_, text_, line_, pending_;
  std::size_t blanks_ = 0;
  int lines_ = 0;
  bool past_head_ = false, done_ = false;
};

}  // namespace

std::string Names_Text(int fd) {
  Names_Reader names;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bool more = true;
    for (ssize_t i = 0; more && i < n; ++i) more = names.Take(buffer[i]);
    if (!more) break;
  }
  return names.Text();
}

std::optional<Refusal> Check_Names_Fit(const std::string& text) {
  static const char* const what[4] = {"input data file", "output report", "plot output file",
                                      "runtime message file"};
  std::istringstream names(text);
  std::string line;
  for (int i = 0; i < 4 && std::getline(names, line); ++i) {
    const std::string named =
        "line " + std::to_string(i + 1) + " of NAMES.DAT, the name of the " + what[i];
    if (line.size() > kNamesField) {
      return Refusal{named + ", has more than the " + std::to_string(kNamesField) +
                         " bytes a line of NAMES.DAT can carry; shorten it; nothing was written",
                     3};
    }
    // A path ends at a NUL byte.
    if (line.find('\0') != std::string::npos) {
      return Refusal{named + ", holds a NUL byte, at which the name would be cut to that of "
                             "another file; remove it; nothing was written",
                     3};
    }
  }
  return std::nullopt;
}

std::array<std::string, 4> Names_Given(const std::string& text) {
  std::istringstream names(text);
  std::array<std::string, 4> lines;
  for (std::string& line : lines) {
    if (!std::getline(names, line)) break;
    if (line.size() > kNamesField) line.resize(kNamesField);
    if (line.find_first_not_of(" \t") == std::string::npos) line.clear();
  }
  return lines;
}

std::optional<Run_Files> Parse_Names(const std::string& text) {
  const std::array<std::string, 4> lines = Names_Given(text);
  for (const std::string& line : lines)
    if (line.empty()) return std::nullopt;
  return Run_Files{lines[0], lines[1], lines[2], lines[3]};
}

}  // namespace tarvo::cli
