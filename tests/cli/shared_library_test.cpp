// The shared library and the command-line host, as a caller sees them.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::InDirectory;
using test::Read_File;
using test::ScratchDir;
using test::Write_File;

using LgoFn = int (*)(int, int, int);

class SharedLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = dlopen(TARVO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    lgo_ = reinterpret_cast<LgoFn>(dlsym(handle_, "LGO"));
    ASSERT_NE(lgo_, nullptr);
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
  LgoFn lgo_ = nullptr;
};

TEST_F(SharedLibrary, ExportsOnlyLgo) {
  EXPECT_EQ(dlsym(handle_, "_ZN5tarvo7Run_LGOEiii"), nullptr);
  EXPECT_EQ(dlsym(handle_, "_ZN5tarvo12Run_AnalysisERNS_5ModelEii"), nullptr);
}

TEST_F(SharedLibrary, StatusCodesThroughTheEntry) {
  ScratchDir dir;
  InDirectory in(dir.path());
  EXPECT_EQ(lgo_(11001, 1, 0), 99);
  EXPECT_FALSE(std::filesystem::exists(dir / "NAMES.DAT"));
  EXPECT_EQ(lgo_(11002, 1, 0), 202);  // no NAMES.DAT
  Write_File(dir / "NAMES.DAT", "in.dat\nout.report\nout.plot\nout.msg\n");
  Write_File(dir / "in.dat", "");
  EXPECT_EQ(lgo_(11002, 2, 0), 125);
  EXPECT_TRUE(Contains(Read_File(dir / "out.report"),
                       "The analysis ended due to input error No. 25."));
  Write_File(dir / "in.dat", "NOTTARVO\n");
  EXPECT_EQ(lgo_(11002, 1, 0), 193);
}

int Run_Host(const std::string& args) {
  const std::string command = std::string(TARVO_CLI_PATH) + " " + args + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CommandLineHost, HelpAndArguments) {
  EXPECT_EQ(Run_Host("--help"), 0);
  EXPECT_EQ(Run_Host("--bogus"), 3);
  EXPECT_EQ(Run_Host("a.inp b.inp"), 3);
}

TEST(CommandLineHost, WritesItsFilesBesideTheInput) {
  ScratchDir dir;
  Write_File(dir / "case one.inp", "NOTTARVO\n");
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
  EXPECT_EQ(Run_Host(""), 2);  // no NAMES.DAT: runtime error 2
}

}  // namespace
}  // namespace tarvo
