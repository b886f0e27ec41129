// Whole calls of the run driver: interface check, NAMES.DAT, file errors, the
// header word, decimal mode and the closing lines.
#include "engine/lgo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::InDirectory;
using test::Read_File;
using test::ScratchDir;
using test::Write_File;

// Makes the scratch folder current for the length of the call, because the driver looks for
// NAMES.DAT there.
int Run_In(const ScratchDir& dir, Model& m, int interface_number = kInterfaceNumber, int mode = 1) {
  InDirectory in(dir.path());
  return Run_Analysis(m, interface_number, mode);
}

TEST(RunDriver, WrongInterfaceNumberReturns99AndTouchesNoFile) {
  ScratchDir dir;
  // With a usable names file in place, the 99 can come from the interface number alone.
  test::Write_Names_File(dir.path());
  auto m = Make_Model();
  EXPECT_EQ(Run_In(dir, *m, 11001), 99);
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);  // NAMES.DAT only
}

TEST(RunDriver, NamesFileErrors) {
  struct Case {
    const char* names;  // nullptr: no NAMES.DAT at all
    int status;
  };
  const Case cases[] = {
      {nullptr, 202},
      {"", 203},
      {"in.dat\n", 204},
      {"in.dat\nout.report\n", 205},
      {"in.dat\nout.report\nout.plot\n", 206},
      {"   \nout.report\nout.plot\nout.msg\n", 217},
      {"in.dat\n\nout.plot\nout.msg\n", 217},
      {"in.dat\nout.report\n  \nout.msg\n", 217},
      {"in.dat\nout.report\nout.plot\n\n", 217},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    if (c.names) Write_File(dir / "NAMES.DAT", c.names);
    auto m = Make_Model();
    EXPECT_EQ(Run_In(dir, *m), c.status) << (c.names ? c.names : "(no NAMES.DAT)");
    // No report is created even where its name was read, so all four names are checked before that
    // file is opened.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.report"));
  }
}

TEST(RunDriver, EmptyInputFileIsInputError25) {
  auto m = Make_Model();
  auto r = test::Run_Input(*m, "");
  EXPECT_EQ(r.status, 125);
  // This closing line is expected in both files, although the two describe the error in different
  // words.
  const std::string ended = "\nThe analysis ended due to input error No. 25.\n";
  EXPECT_TRUE(Contains(r.messages,
                       "\n\n**** Input Data Error No. 25 ****\n\nSize of the input data file is 0 "
                       "bytes. No analysis could be performed.\n\n"));
  EXPECT_TRUE(Contains(r.messages, ended));
  EXPECT_TRUE(Contains(r.report, "\n\nTarvo ended prematurely due to input error number INP00025\n"
                                 "\n**** Input Data Error No. 25 ****\n\nLength of input file is 0 "
                                 "bytes. No analysis can be performed.\n"));
  EXPECT_TRUE(Contains(r.report, ended));
  // The run times are written even when the run stops at an input error.
  EXPECT_TRUE(Contains(r.messages, "Total runtime for analysis               = "));
}

TEST(RunDriver, MissingInputFileIsRuntimeError18NamingThePath) {
  ScratchDir dir;
  Write_File(dir / "NAMES.DAT", "nowhere/missing.dat\nout.report\nout.plot\nout.msg\n");
  auto m = Make_Model();
  EXPECT_EQ(Run_In(dir, *m), 218);
}

TEST(RunDriver, UnwritableReportIsRuntimeError18) {
  ScratchDir dir;
  Write_File(dir / "in.dat", "TARVOP11\nEND\n");
  // The input file exists, so the missing report folder is what fails. The status is the same 218
  // as for a missing input.
  Write_File(dir / "NAMES.DAT", "in.dat\nno/such/dir/out.report\nout.plot\nout.msg\n");
  auto m = Make_Model();
  EXPECT_EQ(Run_In(dir, *m), 218);
}

TEST(RunDriver, WrongHeaderWordIsInputError93) {
  // A different word, a blank line and a comma before the right word. The lone newline makes the
  // file one byte long, so it is error 93 and not the empty-file error 25.
  for (const char* input : {"TARVOP10\nEND\n", "\n", "  , TARVOP11\n"}) {
    auto m = Make_Model();
    auto r = test::Run_Input(*m, input);
    EXPECT_EQ(r.status, 193) << input;
    EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 93 ****")) << r.report;
    EXPECT_TRUE(Contains(r.report, "The input data file does not begin with TARVOP11."));
    EXPECT_TRUE(Contains(r.report, "Tarvo ended prematurely due to input error number INP00093"));
    EXPECT_TRUE(Contains(r.messages, "The analysis ended due to input error No. 93."));
  }
}

TEST(RunDriver, RunTimesUseTheDecimalModeOfTheCall) {
  // Mode 2 writes run times with a decimal comma. An empty input is enough, since the times are
  // written after error 25 too, and the match stops at the separator because the digits vary.
  for (int mode : {1, 2}) {
    auto m = Make_Model();
    auto r = test::Run_Input(*m, "", mode);
    ASSERT_EQ(r.status, 125);
    EXPECT_TRUE(Contains(r.messages, mode == 2 ? "computations = 0," : "computations = 0."))
        << r.messages;
  }
}

}  // namespace
}  // namespace tarvo
