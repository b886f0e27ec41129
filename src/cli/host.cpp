#include "cli/host.h"

#include <unistd.h>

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
    "  tarvo INPUT     run the input data file INPUT; the report, plot and message\n"
    "                  files are written beside it as STEM.report, STEM.plot and\n"
    "                  STEM.messages\n"
    "  --comma         write reals in the report and message file with a decimal comma\n"
    "  --help          show this text\n"
    "\n"
    "Exit status: 0 normal end (with or without warnings), 1 load cases with no\n"
    "solution, 2 input or runtime error, 3 any other status.\n";

// Runs one input file from a private directory holding a NAMES.DAT of its own.
int Run_Input_File(const std::string& input, int decimal_mode, int& status) {
  std::error_code ec;
  const fs::path input_path = fs::absolute(input, ec);
  if (ec) {
    std::cerr << "tarvo: cannot resolve " << input << "\n";
    return 3;
  }
  const fs::path stem = input_path.parent_path() / input_path.stem();
  std::string pattern = (fs::temp_directory_path(ec) / "tarvo-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "tarvo: cannot create a temporary directory\n";
    return 3;
  }
  const fs::path work = pattern;
  {
    std::ofstream names(work / "NAMES.DAT");
    names << input_path.string() << "\n"
          << stem.string() << ".report\n"
          << stem.string() << ".plot\n"
          << stem.string() << ".messages\n";
  }
  const fs::path here = fs::current_path(ec);
  fs::current_path(work, ec);
  if (ec) {
    std::cerr << "tarvo: cannot enter " << work << "\n";
    fs::remove_all(work, ec);
    return 3;
  }
  status = LGO(kInterfaceNumber, decimal_mode, 0);
  fs::current_path(here, ec);
  fs::remove_all(work, ec);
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
