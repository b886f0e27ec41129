// The shared library and the command-line host, as a caller sees them.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_support.h"
#include "tarvo/lgo.h"

namespace tarvo {
namespace {

using test::Contains;
using test::InDirectory;
using test::Read_File;
using test::ScratchDir;
using test::Write_File;

using LgoFn = int (*)(int, int, int);

// Opens the library afresh for a test and calls LGO through the address dlsym returns, so the
// calls depend on the exported name and not on a header declaration.
class SharedLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves undefined functions at load time, so a missing dependency fails here with
    // dlerror's text instead of inside a later call.
    handle_ = dlopen(TARVO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    lgo_ = reinterpret_cast<LgoFn>(dlsym(handle_, "LGO"));
    ASSERT_NE(lgo_, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when an ASSERT in SetUp has failed, and handle_ may then be null. lgo_
    // must not be called after this.
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
  LgoFn lgo_ = nullptr;
};

TEST_F(SharedLibrary, ExportsOnlyLgo) {
  // These are the mangled forms of Run_LGO(int, int, int) and Run_Analysis(Model&, int, int). They
  // must follow the signatures: dlsym also returns null for a name that exists nowhere.
  EXPECT_EQ(dlsym(handle_, "_ZN5tarvo7Run_LGOEiii"), nullptr);
  EXPECT_EQ(dlsym(handle_, "_ZN5tarvo12Run_AnalysisERNS_5ModelEii"), nullptr);
}

TEST_F(SharedLibrary, StatusCodesThroughTheEntry) {
  ScratchDir dir;
  // NAMES.DAT is looked up in the current directory. Declared after dir, this object is destroyed
  // before the scratch folder is.
  InDirectory in(dir.path());
  // A wrong interface number is answered with 99 even though NAMES.DAT is missing, so that check
  // comes before the names are read.
  EXPECT_EQ(lgo_(11001, 1, 0), 99);
  EXPECT_FALSE(std::filesystem::exists(dir / "NAMES.DAT"));
  EXPECT_EQ(lgo_(11002, 1, 0), 202);  // no NAMES.DAT
  Write_File(dir / "NAMES.DAT", "in.dat\nout.report\nout.plot\nout.msg\n");
  Write_File(dir / "in.dat", "");
  // Input errors come back as 100 plus their number: the empty file is error 25, hence 125.
  // Runtime errors add 200, as in 202 above.
  EXPECT_EQ(lgo_(11002, 2, 0), 125);
  EXPECT_TRUE(Contains(Read_File(dir / "out.report"),
                       "The analysis ended due to input error No. 25."));
  // One line of text gets past the size check and fails on the header word instead, error 93.
  Write_File(dir / "in.dat", "NOTTARVO\n");
  EXPECT_EQ(lgo_(11002, 1, 0), 193);
}

TEST_F(SharedLibrary, OpensItsFilesThroughThePathsGivenAfterTheirNames) {
  // The names are what the run shows; the files are those the paths after
  // TARVO_OPENED_THROUGH lead to, whatever the names would lead to.
  ScratchDir dir;
  InDirectory in(dir.path());
  const std::filesystem::path real = dir / "real";
  std::filesystem::create_directory(real);
  Write_File(real / "x.inp", Read_File(test::Example_Path("softclay_us.inp")));
  // A decoy under the same file name in the current directory. Reading it would end the run with
  // 193.
  Write_File(dir / "x.inp", "NOTTARVO\n");
  const std::string names = "/shown/x.inp\nshown.report\nshown.plot\nshown.msg\n" TARVO_OPENED_THROUGH "\n";
  // The paths follow in the order of the names: input, report, plot, messages.
  Write_File(dir / "NAMES.DAT", names + (real / "x.inp").string() + "\n" + (real / "r").string() + "\n" +
                                    (real / "p").string() + "\n" + (real / "m").string() + "\n");
  // This negative status belongs to a completed run; the messages file below says that it ended
  // normally.
  EXPECT_EQ(lgo_(11002, 1, 0), -415);
  const std::string report = Read_File(real / "r");
  // The shown name is split at its last slash: "/shown/x.inp" gives the folder "/shown/" and the
  // file "x.inp".
  EXPECT_TRUE(Contains(report, "Path to file locations:\n/shown/\n")) << report;
  EXPECT_TRUE(Contains(report, "Name of input data file:      \nx.inp\n")) << report;
  EXPECT_TRUE(Contains(report, "Name of output report file:   \nshown.report\n")) << report;
  EXPECT_TRUE(Contains(Read_File(real / "m"), "The analysis ended normally."));
  EXPECT_TRUE(Contains(Read_File(real / "p"), "Line 1"));
  EXPECT_FALSE(std::filesystem::exists(dir / "shown.report"));
  // A file that cannot be opened is named by its name.
  std::filesystem::remove(real / "p");
  // A folder in the plot file's place makes opening it for writing fail whatever the user's
  // permissions. The file left by the first run has to go first.
  std::filesystem::create_directory(real / "p");
  EXPECT_EQ(lgo_(11002, 1, 0), 218);
  EXPECT_TRUE(Contains(Read_File(real / "r"), "Problem: The plot output file shown.plot could not be opened: "));
}

// The arguments pass through the shell, so callers must quote paths. A shell that did not exit
// normally gives -1, which cannot be confused with an exit status, since those run from 0 to 255.
int Run_Host(const std::string& args) {
  const std::string command = std::string(TARVO_CLI_PATH) + " " + args + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CommandLineHost, HelpAndArguments) {
  EXPECT_EQ(Run_Host("--help"), 0);
  // Exit status 3 marks a command line the host refuses; a run that starts and fails gives 2 in
  // the tests below.
  EXPECT_EQ(Run_Host("--bogus"), 3);
  EXPECT_EQ(Run_Host("a.inp b.inp"), 3);
}

TEST(CommandLineHost, WritesItsFilesBesideTheInput) {
  ScratchDir dir;
  Write_File(dir / "case one.inp", "NOTTARVO\n");
  // The library's 193 for this input becomes 2 at the host. The blank in the name checks that the
  // path stays whole.
  EXPECT_EQ(Run_Host("'" + (dir / "case one.inp").string() + "'"), 2);
  EXPECT_TRUE(Contains(Read_File(dir / "case one.report"), "Input Data Error No. 93"));
  EXPECT_TRUE(std::filesystem::exists(dir / "case one.plot"));
  EXPECT_TRUE(Contains(Read_File(dir / "case one.messages"),
                       "The analysis ended due to input error No. 93."));
  EXPECT_EQ(Run_Host("'" + (dir / "absent.inp").string() + "'"), 2);
}

TEST(CommandLineHost, RunsInTheCurrentDirectoryWithoutArguments) {
  ScratchDir dir;
  InDirectory in(dir.path());
  // Without an argument the host relies on NAMES.DAT. The 2 is the host's status for a failed run
  // and matches the error number by chance: error 93 gives 2 as well.
  EXPECT_EQ(Run_Host(""), 2);  // no NAMES.DAT: runtime error 2
}

// Folders nested until the folder's path is `length` characters long.
std::filesystem::path Folder_Of_Length(const std::filesystem::path& base, std::size_t length) {
  std::filesystem::path folder = base;
  while (folder.string().size() + 51 < length) folder /= std::string(50, 'd');
  // The loop adds 51 characters a step, a separator and 50 letters, and leaves at most 50 to fill.
  // From a base of 40 to 240: 91, 142, 193, then rest = 46, and 193 + 1 + 46 = 240. The base must
  // be shorter than length, or the unsigned subtraction wraps.
  const std::size_t rest = length - folder.string().size() - 1;
  if (rest > 0) folder /= std::string(rest, 'e');
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(CommandLineHost, RunsAnInputWhosePathsAreLongerThanANamesLine) {
  // The files' full paths straddle and pass the 256 characters of a NAMES.DAT line.
  const std::string input = test::Read_File(test::Example_Path("elastic_subgrade_si.inp"));
  ScratchDir dir;
  // "/pile.inp" adds 9 characters and "/pile.messages" 14. Folder 240 gives paths of 249 to 254,
  // 246 gives 255 to 260 on both sides of the limit, and from 250 on all four are longer than 256.
  for (std::size_t folder_length : {240u, 246u, 250u, 300u, 1000u}) {
    const auto folder = Folder_Of_Length(dir.path(), folder_length);
    ASSERT_EQ(folder.string().size(), folder_length);
    Write_File(folder / "pile.inp", input);
    EXPECT_EQ(Run_Host("'" + (folder / "pile.inp").string() + "'"), 0) << folder_length;
    EXPECT_TRUE(Contains(Read_File(folder / "pile.report"), "The analysis ended normally."))
        << folder_length;
    EXPECT_TRUE(Contains(Read_File(folder / "pile.plot"), "Line 9:")) << folder_length;
    EXPECT_TRUE(Contains(Read_File(folder / "pile.messages"), "The analysis ended normally."))
        << folder_length;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file()) ++files;
    }
    EXPECT_EQ(files, 4u) << folder_length << ": the input and its three outputs, nothing else";
  }
}

TEST(CommandLineHost, LeavesANamesFileOfTheInputFolderAsItWas) {
  ScratchDir dir;
  // The mixed line endings and the fifth line make any rewriting of the file show up in the
  // comparison.
  const std::string own = "mine.dat\r\nmine.report\nmine.plot\nmine.msg\nextra line\n";
  Write_File(dir / "NAMES.DAT", own);
  Write_File(dir / "pile.inp", test::Read_File(test::Example_Path("elastic_subgrade_si.inp")));
  EXPECT_EQ(Run_Host("'" + (dir / "pile.inp").string() + "'"), 0);
  EXPECT_EQ(Read_File(dir / "NAMES.DAT"), own);
  EXPECT_TRUE(Contains(Read_File(dir / "pile.report"), "The analysis ended normally."));
  // An input named NAMES.DAT would name itself.
  EXPECT_EQ(Run_Host("'" + (dir / "NAMES.DAT").string() + "'"), 3);
  EXPECT_EQ(Read_File(dir / "NAMES.DAT"), own);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 5u);  // NAMES.DAT, the input and its three outputs
}

TEST(CommandLineHost, RunsInOneFolderAtOnceKeepApart) {
  ScratchDir dir;
  const std::string input = test::Read_File(test::Example_Path("softclay_us.inp"));
  std::string command;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "pile" + std::to_string(i) + ".inp";
    Write_File(dir / name, input);
    // The "&" puts each host in the background, so the four runs overlap in the same folder.
    command += std::string(TARVO_CLI_PATH) + " '" + (dir / name).string() + "' >/dev/null 2>&1 & ";
  }
  // A plain "wait" returns 0 whatever the jobs returned, so the success of each run is read from
  // its messages file below.
  ASSERT_EQ(std::system((command + "wait").c_str()), 0);
  // The same input must give the same plot in all four runs. The messages files are not compared
  // whole because they hold run times.
  const std::string alone = Read_File(dir / "pile0.plot");
  for (int i = 0; i < 4; ++i) {
    const std::string stem = "pile" + std::to_string(i);
    EXPECT_TRUE(Contains(Read_File(dir / (stem + ".messages")), "The analysis ended normally.")) << i;
    EXPECT_EQ(Read_File(dir / (stem + ".plot")), alone) << i;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "NAMES.DAT"));
}

}  // namespace
}  // namespace tarvo
