#include "cli/host.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tarvo/lgo.h"

namespace tarvo::cli {

namespace fs = std::filesystem;

namespace {

constexpr int kInterfaceNumber = 11002;

const char* kUsage =
    "Usage: tarvo [--comma] [INPUT]\n"
    "\n"
    "Analyses one pile under lateral load.\n"
    "\n"
    "  tarvo           run in the current directory; NAMES.DAT there names the input\n"
    "                  data file, the output report, the plot file and the runtime\n"
    "                  message file, one path per line\n"
    "  tarvo INPUT     run the input data file INPUT in its folder; the report, plot\n"
    "                  and message files are written beside it as STEM.report,\n"
    "                  STEM.plot and STEM.messages (a NAMES.DAT the folder holds is\n"
    "                  set aside during the run and put back)\n"
    "  --comma         write reals in the report and message file with a decimal comma\n"
    "  --help          show this text\n"
    "\n"
    "Exit status: 0 normal end (with or without warnings), 1 load cases with no\n"
    "solution, 2 input or runtime error, 3 any other status.\n";

// Restores the current directory and releases the folder when it leaves scope.
class Folder_Visit {
 public:
  Folder_Visit(int folder, int previous) : folder_(folder), previous_(previous) {}
  ~Folder_Visit() {
    if (previous_ >= 0) {
      if (fchdir(previous_) != 0) std::cerr << "tarvo: cannot return to the starting directory\n";
      close(previous_);
    }
    flock(folder_, LOCK_UN);
    close(folder_);
  }
  Folder_Visit(const Folder_Visit&) = delete;
  Folder_Visit& operator=(const Folder_Visit&) = delete;

 private:
  int folder_, previous_;
};

// Runs one input file from its own folder, through a NAMES.DAT there that holds
// the bare file names: any path the system accepts works, however long, since
// the names the library reads stay short. A NAMES.DAT the folder already holds
// is set aside under a name of its own and put back afterwards, and runs in the
// same folder take turns.
int Run_Input_File(const std::string& input, int decimal_mode, int& status) {
  std::error_code ec;
  const fs::path input_path = fs::absolute(input, ec);
  if (ec || input_path.filename().empty()) {
    std::cerr << "tarvo: cannot resolve " << input << "\n";
    return 3;
  }
  const fs::path folder = input_path.parent_path();
  const std::string name = input_path.filename().string();
  const std::string stem = input_path.stem().string();
  if (name == "NAMES.DAT") {
    std::cerr << "tarvo: the input file cannot be named NAMES.DAT; rename it and run it again\n";
    return 3;
  }
  const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) {
    std::cerr << "tarvo: cannot enter " << folder.string() << "\n";
    return 3;
  }
  flock(folder_fd, LOCK_EX);
  const int previous_fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Folder_Visit visit(folder_fd, previous_fd);
  if (previous_fd < 0 || fchdir(folder_fd) != 0) {
    std::cerr << "tarvo: cannot enter " << folder.string() << "\n";
    return 3;
  }
  const std::string aside = ".NAMES.DAT.tarvo-" + std::to_string(getpid());
  const bool had_names = rename("NAMES.DAT", aside.c_str()) == 0;
  if (!had_names && errno != ENOENT) {
    std::cerr << "tarvo: cannot set aside NAMES.DAT in " << folder.string() << "\n";
    return 3;
  }
  bool written = false;
  {
    std::ofstream names("NAMES.DAT");
    names << name << "\n" << stem << ".report\n" << stem << ".plot\n" << stem << ".messages\n";
    written = static_cast<bool>(names.flush());
  }
  if (written) status = LGO(kInterfaceNumber, decimal_mode, 0);
  const bool restored = had_names ? rename(aside.c_str(), "NAMES.DAT") == 0
                                  : (unlink("NAMES.DAT") == 0 || errno == ENOENT);
  if (!restored) {
    std::cerr << "tarvo: cannot put back NAMES.DAT in " << folder.string() << " (kept as "
              << aside << ")\n";
  }
  if (!written) {
    std::cerr << "tarvo: cannot write NAMES.DAT in " << folder.string() << "\n";
    return 3;
  }
  return -1;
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
  int decimal_mode = 1;
  std::string input;
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--comma") {
      decimal_mode = 2;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "tarvo: unknown option " << a << "\n" << kUsage;
      return 3;
    } else if (input.empty()) {
      input = a;
    } else {
      std::cerr << "tarvo: only one input file may be given\n" << kUsage;
      return 3;
    }
  }
  int status = 0;
  if (input.empty()) {
    status = LGO(kInterfaceNumber, decimal_mode, 0);
  } else {
    int failed = Run_Input_File(input, decimal_mode, status);
    if (failed >= 0) return failed;
  }
  std::cout << Status_Line(status) << "\n";
  return Exit_Code(status);
}

}  // namespace tarvo::cli
