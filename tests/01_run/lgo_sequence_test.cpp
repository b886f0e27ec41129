// One process, many runs: every example and test input run one after another
// through the library's entry gives, byte for byte, the files and status of the
// same input run alone in a fresh process (date, time and runtime lines aside).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "01_run/lgo.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using test::Example_Path;
using test::InDirectory;
using test::Read_File;
using test::Replaced;
using test::ScratchDir;
using test::Without_Clock_Lines;
using test::Write_File;

struct Case {
  std::string name;
  std::string input;
};

// The elastic example with every special analysis asked for, so that the
// sequence passes through the stiffness matrix, pushover and buckling tables.
std::string Every_Special_Analysis() {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "ComputeKmatrix NO", "ComputeKmatrix YES");
  input = Replaced(input, "ComputePushover NO", "ComputePushover YES");
  input = Replaced(input, "ComputePileBuckling NO", "ComputePileBuckling YES");
  input = Replaced(input, "PrintPYCurves NO", "PrintPYCurves YES");
  input.erase(input.rfind("\nEND"));
  input +=
      "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1  2.0\n2  5.0\n"
      "FOUNDATION STIFFNESS\n0\n3\n1\n"
      "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.03\n0.01\n0.0\n"
      "DATA PILE BUCKLING ANALYSIS\n0\n4\n100.0\n0.0\n0.0\n0.0\n0.0\n20000.0\nEND\n";
  return input;
}

// The elastic example as an LRFD run of two combinations.
std::string LRFD_Combinations() {
  std::string input = Read_File(Example_Path("elastic_subgrade_si.inp"));
  input = Replaced(input, "UseLRFD NO", "UseLRFD YES");
  input.erase(input.rfind("\nEND"));
  input +=
      "\nLRFD LOADS\n2\n1 1 50.0 0.0 0.0 0\n2 2 30.0 0.0 0.0 0\n"
      "LRFD FACTORS AND CASES\n2\n"
      "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength I\n"
      "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nStrength III\nEND\n";
  return input;
}

// The first half of a file's lines: the reader stops part way with an error.
std::string First_Half(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string half;
  for (std::size_t i = 0; i < lines.size() / 2; ++i) half += lines[i] + "\n";
  return half;
}

std::vector<Case> All_Cases() {
  std::vector<fs::path> files;
  for (const char* root : {"examples", "tests"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TARVO_SOURCE_DIR) / root)) {
      if (entry.is_regular_file() && entry.path().extension() == ".inp")
        files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<Case> cases;
  for (const auto& f : files) {
    cases.push_back({f.lexically_relative(TARVO_SOURCE_DIR).string(), Read_File(f)});
  }
  cases.push_back({"every special analysis", Every_Special_Analysis()});
  cases.push_back({"LRFD combinations", LRFD_Combinations()});
  cases.push_back({"half of the reinforced shaft",
                   First_Half(Read_File(Example_Path("rc_shaft_stiffclay_rock_us.inp")))});
  cases.push_back(
      {"half of the soft clay example", First_Half(Read_File(Example_Path("softclay_us.inp")))});
  cases.push_back({"not an input file", "NOTTARVO\n"});
  return cases;
}

struct Outcome {
  int status = 0;
  std::string report, plot, messages;
};

Outcome Read_Outcome(const fs::path& dir, int status) {
  return {status, Without_Clock_Lines(Read_File(dir / "out.report")),
          Without_Clock_Lines(Read_File(dir / "out.plot")),
          Without_Clock_Lines(Read_File(dir / "out.messages"))};
}

// Runs the case in its folder through a fresh copy of the shared library in a
// child process: the state of a process that has run nothing before.
Outcome Run_Alone(const fs::path& dir) {
  int channel[2];
  if (pipe(channel) != 0) return {-1, "", "", ""};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    int status = 998;
    if (chdir(dir.c_str()) == 0) {
      if (void* library = dlopen(TARVO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {
        if (auto lgo = reinterpret_cast<int (*)(int, int, int)>(dlsym(library, "LGO")))
          status = lgo(kInterfaceNumber, 1, 0);
      }
    }
    if (write(channel[1], &status, sizeof status) != sizeof status) _exit(1);
    _exit(0);
  }
  close(channel[1]);
  int status = -1;
  if (read(channel[0], &status, sizeof status) != sizeof status) status = -1;
  close(channel[0]);
  int ignored = 0;
  waitpid(child, &ignored, 0);
  return Read_Outcome(dir, status);
}

Outcome Run_In_This_Process(const fs::path& dir) {
  InDirectory in(dir);
  const int status = Run_LGO(kInterfaceNumber, 1, 0);
  return Read_Outcome(dir, status);
}

void Expect_Same(const Outcome& alone, const Outcome& run, const std::string& name,
                 const std::string& order) {
  EXPECT_EQ(alone.status, run.status) << name << " (" << order << ")";
  EXPECT_TRUE(alone.report == run.report) << name << ": report differs (" << order << ")";
  EXPECT_TRUE(alone.plot == run.plot) << name << ": plot file differs (" << order << ")";
  EXPECT_TRUE(alone.messages == run.messages) << name << ": message file differs (" << order << ")";
}

TEST(OneProcessManyRuns, EveryInputGivesTheFilesOfItsRunAloneInEitherOrder) {
  const std::vector<Case> cases = All_Cases();
  ASSERT_GE(cases.size(), 8u);
  ScratchDir scratch;
  std::vector<fs::path> dirs;
  std::vector<Outcome> alone;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const fs::path dir = scratch / ("case" + std::to_string(i));
    fs::create_directory(dir);
    Write_File(dir / "input.inp", cases[i].input);
    Write_File(dir / "NAMES.DAT", "input.inp\nout.report\nout.plot\nout.messages\n");
    dirs.push_back(dir);
    alone.push_back(Run_Alone(dir));
    ASSERT_NE(alone.back().status, 998) << cases[i].name << ": the library did not load";
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Expect_Same(alone[i], Run_In_This_Process(dirs[i]), cases[i].name, "forward");
  }
  for (std::size_t i = cases.size(); i-- > 0;) {
    Expect_Same(alone[i], Run_In_This_Process(dirs[i]), cases[i].name, "backward");
  }
}

}  // namespace
}  // namespace tarvo
