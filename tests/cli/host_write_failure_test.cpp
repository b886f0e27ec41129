// The tarvo host when an output cannot be written whole: a real process run
// under a file-size limit, with SIGXFSZ ignored (as `trap '' XFSZ; ulimit -f`
// leaves it) or at its default (as `ulimit -f` alone leaves it), either way a
// write past the limit fails with EFBIG instead of ending the process. The run
// must end with runtime error 18 naming the file,
// never as a normal run, and every file must hold the normal run's text up to
// where it stopped, byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

extern char** environ;

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using test::Contains;
using test::Read_File;
using test::ScratchDir;
using test::Write_File;

struct Outcome {
  int exit_code = -1;  // -1 when a signal ended the host
  std::string out, err;
};

// How SIGXFSZ is when the host starts.
enum class Size_Signal { ignored, at_default };

// All that can be read from `fd` until its writer closes it.
std::string Read_All(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

// Runs tarvo with `args` in `folder`, its files limited to `limit` bytes
// (RLIM_INFINITY: no limit), its private folders under `tmpdir`. Its standard
// streams are pipes, which no file-size limit cuts short.
Outcome Run_Tarvo(const fs::path& folder, std::vector<std::string> args, rlim_t limit,
                  const fs::path& tmpdir, Size_Signal size_signal = Size_Signal::ignored) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  args.insert(args.begin(), TARVO_CLI_PATH);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("TMPDIR=", 0) != 0) env.push_back(*e);
  }
  env.push_back("TMPDIR=" + tmpdir.string());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    rlimit size{};
    const rlimit no_core{0, 0};
    close(out[0]);
    close(err[0]);
    if (dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0 || chdir(folder.c_str()) != 0 ||
        setrlimit(RLIMIT_CORE, &no_core) != 0 || getrlimit(RLIMIT_FSIZE, &size) != 0)
      _exit(125);
    size.rlim_cur = limit;
    const auto action = size_signal == Size_Signal::ignored ? SIG_IGN : SIG_DFL;
    if (setrlimit(RLIMIT_FSIZE, &size) != 0 || signal(SIGXFSZ, action) == SIG_ERR) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  // What a run writes to its streams is small: the pipes hold it until the end.
  int raw = 0;
  waitpid(pid, &raw, 0);
  Outcome outcome;
  if (WIFEXITED(raw)) outcome.exit_code = WEXITSTATUS(raw);
  outcome.out = Read_All(out[0]);
  outcome.err = Read_All(err[0]);
  return outcome;
}

// The text without its clock lines (date, time, runtimes); a last line cut
// short stays as it is.
std::string Clockless(const std::string& text) {
  std::string kept = test::Without_Clock_Lines(text);
  if (!text.empty() && text.back() != '\n' && !kept.empty()) kept.pop_back();
  return kept;
}

const char* kSolution =
    "Solution: Check that the disk holding the file has free space and that no limit on the "
    "size of a file stops it, then run the analysis again.\n";

struct Output {
  const char* what;  // "plot output file"
  std::string name;  // as NAMES.DAT names it
};

class HostWriteFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder_);
    Write_File(folder_ / "x.inp", Read_File(test::Example_Path("sand_shaft_si.inp")));
  }
  void TearDown() override {
    EXPECT_TRUE(fs::is_empty(tmp_.path())) << "a private working folder was left behind";
  }

  // Runs `args` once without a limit and once limited to `limit` bytes, in the
  // same folder (the report shows it), and checks the limited run against the
  // whole one: `cut` are the outputs the limit cuts short, `rest` the others.
  void Expect_Cut_Run(const std::vector<std::string>& args, rlim_t limit,
                      const std::vector<Output>& cut, const std::vector<Output>& rest,
                      Size_Signal size_signal = Size_Signal::ignored) {
    const Outcome whole = Run_Tarvo(folder_, args, RLIM_INFINITY, tmp_.path());
    ASSERT_EQ(whole.exit_code, 0) << whole.err;
    std::vector<std::string> whole_text;
    for (const auto* group : {&cut, &rest}) {
      for (const Output& o : *group) {
        whole_text.push_back(Read_File(folder_ / o.name));
        fs::remove(folder_ / o.name);
      }
    }
    for (std::size_t k = 0; k < cut.size(); ++k)
      ASSERT_GT(whole_text[k].size(), limit) << cut[k].name << " must pass the limit";
    for (std::size_t k = cut.size(); k < whole_text.size(); ++k)
      ASSERT_LT(whole_text[k].size(), limit) << rest[k - cut.size()].name << " must fit the limit";

    const Outcome run = Run_Tarvo(folder_, args, limit, tmp_.path(), size_signal);
    EXPECT_EQ(run.exit_code, 2) << run.err;
    EXPECT_EQ(run.out, "The analysis ended due to runtime error No. 18.\n");
    std::string expected_err = "tarvo: 'x.inp' ended with runtime error No. 18:\n";
    for (const Output& o : cut) {
      expected_err += "Problem: The " + std::string(o.what) + " " + o.name +
                      " could not be written: File too large.\n";
    }
    EXPECT_EQ(run.err, expected_err + kSolution);

    std::size_t i = 0;
    for (const Output& o : cut) {
      const std::string text = Read_File(folder_ / o.name);
      const std::string& normal = whole_text[i++];
      EXPECT_LE(text.size(), limit) << o.name;
      EXPECT_EQ(Clockless(normal).substr(0, Clockless(text).size()), Clockless(text)) << o.name;
      EXPECT_FALSE(Contains(text, "ended normally")) << o.name;
    }
    for (const Output& o : rest) {
      const std::string text = Read_File(folder_ / o.name);
      const std::string& normal = whole_text[i++];
      EXPECT_FALSE(Contains(text, "ended normally")) << o.name;
      if (std::string(o.what) == "plot output file") continue;  // takes no error block
      // The text up to the block is the whole run's; the block names every
      // file cut short.
      const auto block = text.find("**** Runtime Error No. 18 ****\n\nProblem: ");
      ASSERT_NE(block, std::string::npos) << o.name << "\n" << text;
      const std::string before = Clockless(text.substr(0, block));
      EXPECT_EQ(Clockless(normal).substr(0, before.size()), before) << o.name;
      EXPECT_TRUE(Contains(text.substr(block), kSolution)) << o.name;
      EXPECT_TRUE(Contains(text, "\nThe analysis ended due to runtime error No. 18.\n")) << o.name;
    }
  }

  ScratchDir root_, tmp_;
  const fs::path folder_ = root_ / "user";
};

// Sizes of the whole run's outputs: a plot file of more than 300 kB, a report
// of about 97 kB, a message file of about 6 kB.
TEST_F(HostWriteFailure, AnInputWhoseOutputIsCutShortEndsWithRuntimeError18) {
  const Output report{"output report file", "x.report"}, plot{"plot output file", "x.plot"},
      messages{"runtime message file", "x.messages"};
  // `ulimit -f 100`: the plot file alone passes the limit.
  Expect_Cut_Run({"x.inp"}, 100 * 1024, {plot}, {report, messages});
  // `ulimit -f 50`: the report too; the message file takes the block alone.
  Expect_Cut_Run({"x.inp"}, 50 * 1024, {report, plot}, {messages});
}

// `ulimit -f` in a shell leaves SIGXFSZ at its default, which would end the
// process at the first write past the limit, saying only that a signal came.
TEST_F(HostWriteFailure, AFileSizeLimitWithItsSignalAtTheDefaultEndsWithRuntimeError18) {
  const Output report{"output report file", "x.report"}, plot{"plot output file", "x.plot"},
      messages{"runtime message file", "x.messages"};
  Expect_Cut_Run({"x.inp"}, 50 * 1024, {report, plot}, {messages}, Size_Signal::at_default);
  Write_File(folder_ / "NAMES.DAT", "x.inp\nout.report\nout.plot\nout.msg\n");
  const Output out_plot{"plot output file", "out.plot"};
  Expect_Cut_Run({}, 100 * 1024, {out_plot},
                 {{"output report file", "out.report"}, {"runtime message file", "out.msg"}},
                 Size_Signal::at_default);
}

TEST_F(HostWriteFailure, ARunThroughANamesFileWhoseOutputIsCutShortEndsWithRuntimeError18) {
  Write_File(folder_ / "NAMES.DAT", "x.inp\nout.report\nout.plot\nout.msg\n");
  const Output report{"output report file", "out.report"}, plot{"plot output file", "out.plot"},
      messages{"runtime message file", "out.msg"};
  Expect_Cut_Run({}, 100 * 1024, {plot}, {report, messages});
  Expect_Cut_Run({}, 50 * 1024, {report, plot}, {messages});
}

TEST_F(HostWriteFailure, ALimitThatStopsTheRunsOwnNamesFileIsNamedAsTheCause) {
  // The private NAMES.DAT holds the input's whole path, three names and the
  // paths the files are opened through: a limit of 16 bytes lets its first
  // write through in part, and stops the next.
  const Outcome run = Run_Tarvo(folder_, {"x.inp"}, 16, tmp_.path());
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.out, "");
  const std::string head = "tarvo: cannot write NAMES.DAT in the private working folder '" +
                           fs::canonical(tmp_.path()).string() + "/tarvo-";
  EXPECT_EQ(run.err.substr(0, head.size()), head) << run.err;
  const std::string tail =
      "': File too large; raise the limit on the size of a file (ulimit -f)\n";
  ASSERT_GE(run.err.size(), tail.size()) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - tail.size()), tail) << run.err;
  // Nothing of the user's was written.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path());
  EXPECT_EQ(files, std::vector<fs::path>{folder_ / "x.inp"});
}

// A file system of 200 KiB mounted over a folder for the life of the object
// (where the tests may mount one).
class Small_Disk {
 public:
  explicit Small_Disk(const fs::path& folder) : folder_(folder) {
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=200k") == 0;
  }
  ~Small_Disk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  Small_Disk(const Small_Disk&) = delete;
  Small_Disk& operator=(const Small_Disk&) = delete;
  bool mounted() const { return mounted_; }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

TEST_F(HostWriteFailure, AFullDiskEndsTheRunWithRuntimeError18) {
  const Outcome whole = Run_Tarvo(folder_, {"x.inp"}, RLIM_INFINITY, tmp_.path());
  ASSERT_EQ(whole.exit_code, 0) << whole.err;
  const char* outputs[] = {"x.report", "x.plot", "x.messages"};
  std::vector<std::string> whole_text;
  for (const char* name : outputs) whole_text.push_back(Read_File(folder_ / name));
  ASSERT_GT(whole_text[1].size(), 200u * 1024) << "the plot file must not fit the disk";

  // The same folder, so that the report's banner is the same.
  const std::string input = Read_File(folder_ / "x.inp");
  Small_Disk disk(folder_);
  if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
  Write_File(folder_ / "x.inp", input);
  const Outcome run = Run_Tarvo(folder_, {"x.inp"}, RLIM_INFINITY, tmp_.path());
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.out, "The analysis ended due to runtime error No. 18.\n");
  EXPECT_TRUE(Contains(run.err, "Problem: The plot output file x.plot could not be written: No "
                                "space left on device.\n"))
      << run.err;
  EXPECT_TRUE(Contains(run.err, kSolution)) << run.err;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string text = Read_File(folder_ / outputs[i]);
    EXPECT_FALSE(Contains(text, "ended normally")) << outputs[i];
    // Up to an error block, each file is the whole run's text.
    const std::string before = Clockless(text.substr(0, text.find("**** Runtime Error No. 18")));
    EXPECT_EQ(Clockless(whole_text[i]).substr(0, before.size()), before) << outputs[i];
  }
}

}  // namespace
}  // namespace tarvo
