// Outputs that cannot be written: a run whose report, plot file or message
// file fails to take its lines ends with runtime error 18, which names the file
// and the system's reason in whichever file can still take it; no file then
// calls the run a normal one. The output that cannot be written is a regular
// file on a full disk: a file system of one page, filled, mounted over a folder
// of the run's (where the tests may mount one).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

#include "01_run/lgo.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::InDirectory;
using test::Read_File;
using test::ScratchDir;
using test::Write_File;

struct Run_Outputs {
  int status = 0;
  std::string report, plot, messages;
  bool disk_mounted = true;
};

// The folder "disk" of the run made a full disk for the life of the object,
// when `wanted`.
class Full_Disk {
 public:
  Full_Disk(const std::filesystem::path& folder, bool wanted) : folder_(folder / "disk") {
    if (!wanted) return;
    std::filesystem::create_directory(folder_);
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=4k") == 0;
    if (mounted_) Write_File(folder_ / "filler", std::string(4096, ' '));
  }
  ~Full_Disk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  Full_Disk(const Full_Disk&) = delete;
  Full_Disk& operator=(const Full_Disk&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

// The name of an output on the full disk.
const std::string kFull = "disk/full";

// One call of LGO in a fresh folder whose NAMES.DAT names `report`, `plot` and
// `messages` (a name without a slash is a file in that folder; kFull is on the
// full disk).
Run_Outputs Run_With_Outputs(const std::string& input, const std::string& report,
                             const std::string& plot, const std::string& messages) {
  ScratchDir dir;
  Write_File(dir / "in.dat", input);
  Write_File(dir / "NAMES.DAT", "in.dat\n" + report + "\n" + plot + "\n" + messages + "\n");
  Run_Outputs out;
  {
    const bool wanted = report == kFull || plot == kFull || messages == kFull;
    const Full_Disk disk(dir.path(), wanted);
    out.disk_mounted = disk.mounted();
    if (wanted && !out.disk_mounted) return out;
    InDirectory in(dir.path());
    out.status = Run_LGO(kInterfaceNumber, 1, 0);
  }
  const auto read = [&](const std::string& name) {
    return name.find('/') == std::string::npos ? Read_File(dir / name) : std::string();
  };
  out.report = read(report);
  out.plot = read(plot);
  out.messages = read(messages);
  return out;
}

std::string Example(const std::string& name) { return Read_File(test::Example_Path(name)); }

const std::string kSolution =
    "Solution: Check that the disk holding the file has free space and that no limit on the "
    "size of a file stops it, then run the analysis again.\n";

std::string Block_For(const std::string& what) {
  return "**** Runtime Error No. 18 ****\n\nProblem: The " + what +
         " " + kFull + " could not be written: No space left on device.\n" + kSolution;
}

// The text of a file that took the error block, before the block, is the
// normal run's text up to there: the run stopped, nothing was garbled.
void Expect_Normal_Text_Before_Block(const std::string& text, const std::string& normal,
                                     const std::string& what) {
  const auto block = text.find("**** Runtime Error No. 18 ****");
  ASSERT_NE(block, std::string::npos) << what;
  const std::string before = test::Without_Clock_Lines(text.substr(0, block));
  EXPECT_EQ(test::Without_Clock_Lines(normal).substr(0, before.size()), before) << what;
}

TEST(OutputWriteFailure, AnOutputOnAFullDiskEndsTheRunWithRuntimeError18) {
  const std::string input = Example("sand_shaft_si.inp");
  const std::string ended = "\nThe analysis ended due to runtime error No. 18.\n";
  struct Case {
    const char* what;
    int full;  // which of report, plot and messages is on the full disk
  };
  const Case cases[] = {
      {"output report file", 0}, {"plot output file", 1}, {"runtime message file", 2}};
  for (const Case& c : cases) {
    // The normal run names its file "full" as well: the report's banner shows
    // a file's name without its folder.
    std::string names[3] = {"r", "p", "m"};
    names[c.full] = "full";
    const Run_Outputs normal = Run_With_Outputs(input, names[0], names[1], names[2]);
    ASSERT_EQ(normal.status, -415);  // a series of deflection against pile length stops early
    ASSERT_TRUE(Contains(normal.messages, "The analysis ended normally."));
    names[c.full] = kFull;
    const Run_Outputs run = Run_With_Outputs(input, names[0], names[1], names[2]);
    if (!run.disk_mounted) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(run.status, 218) << c.what;
    EXPECT_FALSE(Contains(run.report + run.plot + run.messages, "ended normally")) << c.what;
    // The block goes to the message file and the report, each as it can.
    const std::pair<const std::string*, const std::string*> takers[] = {
        {&run.messages, &normal.messages}, {&run.report, &normal.report}};
    for (int i = 0; i < 2; ++i) {
      if ((i == 0 && c.full == 2) || (i == 1 && c.full == 0)) continue;
      const std::string& text = *takers[i].first;
      EXPECT_TRUE(Contains(text, Block_For(c.what))) << c.what << "\n" << text;
      EXPECT_TRUE(Contains(text, ended)) << c.what;
      Expect_Normal_Text_Before_Block(text, *takers[i].second, c.what);
    }
    if (c.full != 0) {
      EXPECT_TRUE(Contains(run.report,
                           "\n\nTarvo ended prematurely due to runtime error number RUN00018\n"))
          << c.what;
    }
  }
}

// A message file small enough to stay in its buffer until the end of the run
// fails only when it is closed: that failure too is the run's error, told in
// the report, whatever the run's own outcome was.
TEST(OutputWriteFailure, AFailureFirstSeenAtTheEndOfTheRunCounts) {
  struct Case {
    const char* what;
    std::string input;
  };
  const Case cases[] = {
      {"an input error", "TARVOP11\nTITLE\nnot finished\n"},
      {"a wrong header word", "NOT A TARVO FILE\n"},
  };
  for (const Case& c : cases) {
    const Run_Outputs normal = Run_With_Outputs(c.input, "r", "p", "m");
    ASSERT_GT(normal.status, 100) << c.what;
    ASSERT_LT(normal.messages.size(), 4096u) << c.what << ": must fit one buffer";
    const Run_Outputs run = Run_With_Outputs(c.input, "r", "p", kFull);
    if (!run.disk_mounted) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(run.status, 218) << c.what;
    EXPECT_TRUE(Contains(run.report, Block_For("runtime message file"))) << c.what << run.report;
    EXPECT_TRUE(Contains(run.report, "\nThe analysis ended due to runtime error No. 18.\n"))
        << c.what;
  }
}

}  // namespace
}  // namespace tarvo
