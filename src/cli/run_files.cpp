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
#include <fstream>

namespace tarvo::cli {

namespace fs = std::filesystem;

namespace {

struct Output {
  const std::string* path;
  const char* what;
};

std::array<Output, 3> Outputs(const Run_Files& files) {
  return {{{&files.report, "output report"},
           {&files.plot, "plot output file"},
           {&files.messages, "runtime message file"}}};
}

std::string Folder_Of(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// The folder as a user finds it: its whole path.
std::string Shown_Folder(const std::string& folder) {
  char resolved[PATH_MAX];
  return Shown(realpath(folder.c_str(), resolved) ? resolved : folder);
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

std::optional<Refusal> Check_Input_File(const std::string& input) {
  const std::string what = "the input data file " + Shown(input);
  struct stat info {};
  if (stat(input.c_str(), &info) != 0)
    return Refusal{"cannot read " + what + ": " + std::strerror(errno), 2};
  if (S_ISDIR(info.st_mode)) return Refusal{what + " is a folder, not a file", 2};
  if (!S_ISREG(info.st_mode)) return Refusal{what + " is not a regular file", 2};
  // Opening for reading changes nothing, and answers for every kind of permission.
  const int fd = open(input.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Refusal{"cannot read " + what + ": " + std::strerror(errno), 2};
  close(fd);
  return std::nullopt;
}

std::optional<Refusal> Check_Outputs_Spare_Input(const Run_Files& files) {
  struct stat input {};
  if (stat(files.input.c_str(), &input) != 0) return std::nullopt;
  for (const Output& out : Outputs(files)) {
    // The device and inode catch every spelling of one file: links, "./", a
    // name that differs only in case on a folder that ignores case. An output
    // that does not exist yet cannot be the input, which does.
    struct stat info {};
    if (stat(out.path->c_str(), &info) == 0 && info.st_dev == input.st_dev &&
        info.st_ino == input.st_ino) {
      return Refusal{"the input data file " + Shown(files.input) + " is the same file as the " +
                         out.what + " " + Shown(*out.path) +
                         ": the run would overwrite its own input; nothing was written",
                     3};
    }
  }
  return std::nullopt;
}

std::optional<Refusal> Check_Outputs_Writable(const Run_Files& files) {
  for (const Output& out : Outputs(files)) {
    const std::string what = "the " + std::string(out.what) + " " + Shown(*out.path);
    struct stat info {};
    if (stat(out.path->c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) return Refusal{"cannot write " + what + ": it is a folder", 2};
      if (faccessat(AT_FDCWD, out.path->c_str(), W_OK, AT_EACCESS) != 0)
        return Refusal{"cannot write " + what + ": " + std::strerror(errno), 2};
      continue;
    }
    if (errno != ENOENT) return Refusal{"cannot write " + what + ": " + std::strerror(errno), 2};
    const std::string folder = Folder_Of(*out.path);
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
      return Refusal{"cannot write " + what + " in the folder " + Shown_Folder(folder) + ": " +
                         std::strerror(errno),
                     2};
    }
  }
  return std::nullopt;
}

std::optional<Run_Files> Read_Names_File() {
  std::ifstream names("NAMES.DAT");
  std::array<std::string, 4> lines;
  for (std::string& line : lines) {
    if (!std::getline(names, line)) return std::nullopt;
    if (line.size() > kNamesField) line.resize(kNamesField);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
      line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  }
  return Run_Files{lines[0], lines[1], lines[2], lines[3]};
}

}  // namespace tarvo::cli
