// Whole calls of the run driver: interface check, NAMES.DAT, file errors, the
// header word, decimal mode and the closing lines.
#include "01_run/lgo.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::InDirectory;
using test::Read_File;
using test::ScratchDir;
using test::Write_File;
using namespace std::string_literals;

// A run that waits on a named pipe waits for good: the alarm ends this program
// instead.
constexpr unsigned kSecondsBeforeAWaitFails = 60;

// The run looks for NAMES.DAT and the relative names inside it in the current directory, so the
// scratch directory is made current until the run has returned its status.
int Run_In(const ScratchDir& dir, Model& m, int interface_number = kInterfaceNumber, int mode = 1) {
  InDirectory in(dir.path());
  return Run_Analysis(m, interface_number, mode);
}

// The interface check has to come before any file is opened: the directory holds a valid
// NAMES.DAT, and still no output may appear beside it.
TEST(RunDriver, WrongInterfaceNumberReturns99AndTouchesNoFile) {
  ScratchDir dir;
  test::Write_Names_File(dir.path());
  auto m = Make_Model();
  EXPECT_EQ(Run_In(dir, *m, 11001), 99);
  int files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1);  // NAMES.DAT only
}

// The status is 200 plus the runtime error number. A missing line is reported by its position, 203
// for the input name up to 206 for the message file, while a blank name gives 217 in any of the
// four places.
TEST(RunDriver, NamesFileErrors) {
  // The optional keeps an absent NAMES.DAT (202) apart from an empty one (203).
  struct Case {
    std::optional<std::string> names;  // none: no NAMES.DAT at all
    int status;
  };
  const Case cases[] = {
      {std::nullopt, 202},
      {"", 203},
      {"in.dat\n", 204},
      {"in.dat\nout.report\n", 205},
      {"in.dat\nout.report\nout.plot\n", 206},
      {"   \nout.report\nout.plot\nout.msg\n", 217},
      {"in.dat\n\nout.plot\nout.msg\n", 217},
      {"in.dat\nout.report\n  \nout.msg\n", 217},
      {"in.dat\nout.report\nout.plot\n\n", 217},
      // A NUL would cut the name to that of another file, here the user's
      // keep.txt, which the run would overwrite; after blanks too, and before
      // a blank line.
      {"in.dat\nkeep.txt\0.report\nout.plot\nout.msg\n"s, 204},
      {"in.dat\nout.report\nout.plot\nout.msg \0\n"s, 206},
      {"in.dat\0x\n\nout.plot\nout.msg\n"s, 203},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    if (c.names) Write_File(dir / "NAMES.DAT", *c.names);
    // A readable input file is present in each case, so the failure can come only from NAMES.DAT.
    Write_File(dir / "in.dat", "TARVOP11\nEND\n");
    Write_File(dir / "keep.txt", "the user's keep.txt\n");
    auto m = Make_Model();
    EXPECT_EQ(Run_In(dir, *m), c.status) << c.names.value_or("(no NAMES.DAT)");
    // A bad name must stop the run before any output is created, even when the names ahead of it
    // are good.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.report"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.msg"));
    EXPECT_EQ(Read_File(dir / "keep.txt"), "the user's keep.txt\n");
  }
  // A named pipe in place of NAMES.DAT is no NAMES.DAT to read, and is not
  // waited on (an open that waited would end this program by the alarm).
  ScratchDir dir;
  // Nothing ever opens the other end of this pipe, so a blocking open for reading would not
  // return.
  ASSERT_EQ(mkfifo((dir / "NAMES.DAT").c_str(), 0600), 0);
  auto m = Make_Model();
  // SIGALRM ends the process by default, which turns an endless wait into a visible failure.
  alarm(kSecondsBeforeAWaitFails);
  EXPECT_EQ(Run_In(dir, *m), 202);
  // Cancels the pending alarm, which would otherwise end the program during a later test.
  alarm(0);
}

// Captures what a run writes to the standard error stream.
class StderrCapture {
 public:
  // Keeps a duplicate of descriptor 2 so that the original stream can be put back later.
  StderrCapture() : file_(std::tmpfile()), saved_(dup(2)) {
    // Text already buffered belongs to the old stream and is flushed before the descriptor
    // changes.
    std::fflush(stderr);
    // Redirecting the descriptor rather than the FILE object catches output written through stdio
    // and output written straight to descriptor 2.
    dup2(fileno(file_), 2);
  }
  ~StderrCapture() { Restore(); std::fclose(file_); }
  // Ends the capture before reading, so anything written to the stream afterwards is not in the
  // text. The rewind is needed because the writes left the shared file position at the end.
  std::string Text() {
    Restore();
    std::rewind(file_);
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, n);
    return text;
  }

 private:
  // Runs from both Text and the destructor; saved_ at -1 marks the stream as already restored and
  // makes the second call do nothing. The flush comes first so that buffered text still lands in
  // the temporary file.
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  std::FILE* file_;
  // Not negative only while the stream is redirected; the descriptor is owned here and closed by
  // Restore.
  int saved_;
};

// With NAMES.DAT unusable, neither the report nor the message file can be opened, which leaves the
// standard error stream as the only place for the error block and closing line.
TEST(RunDriver, NamesFileErrorTextsGoToTheStandardErrorStream) {
  struct Case {
    std::optional<std::string> names;
    const char* block;
  };
  const Case cases[] = {
      {std::nullopt, "\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"},
      {"", "**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.\n"},
      {"a\n", "**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"},
      {"a\nb\n", "**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted.\n"},
      {"a\nb\nc\n", "**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted\n"},
      {"a\nb\0.x\nc\nd\n"s,
       "**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"},
      {" \nb\nc\nd\n",
       "**** Runtime Error No. 17 ****\n\nInput data filename information corrupted. No analysis "
       "was performed.\n"},
      {"a\nb\nc\n\n",
       "**** Runtime Error No. 17 ****\n\nRun message filename information is corrupted. No "
       "analysis performed.\n"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    if (c.names) Write_File(dir / "NAMES.DAT", *c.names);
    auto m = Make_Model();
    StderrCapture capture;
    Run_In(dir, *m);
    const std::string text = capture.Text();
    EXPECT_TRUE(Contains(text, c.block)) << text;
    // The prefix stops before the digits that differ between the cases.
    EXPECT_TRUE(Contains(text, "Tarvo ended prematurely due to runtime error number RUN000"));
    // The closing line is written once although neither file is open.
    const auto first = text.find("The analysis ended due to runtime error No. ");
    // This must stop the test on failure: with npos, first + 1 would wrap to 0 and the next search
    // would start again from the beginning.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("The analysis ended due to runtime error No. ", first + 1),
              std::string::npos);
  }
}

// Status 125 is 100 plus the input error number. Both output files are open by then, so each
// receives its own block, worded differently, and the same closing line.
TEST(RunDriver, EmptyInputFileIsInputError25) {
  auto m = Make_Model();
  auto r = test::Run_Input(*m, "");
  EXPECT_EQ(r.status, 125);
  const std::string ended = "\nThe analysis ended due to input error No. 25.\n";
  EXPECT_TRUE(Contains(r.messages,
                       "\n\n**** Input Data Error No. 25 ****\n\nSize of the input data file is 0 "
                       "bytes. No analysis could be performed.\n\n"));
  EXPECT_TRUE(Contains(r.messages, ended));
  EXPECT_TRUE(Contains(r.report, "\n\nTarvo ended prematurely due to input error number INP00025\n"
                                 "\n**** Input Data Error No. 25 ****\n\nLength of input file is 0 "
                                 "bytes. No analysis can be performed.\n"));
  EXPECT_TRUE(Contains(r.report, ended));
  EXPECT_TRUE(Contains(r.messages, "Total runtime for analysis               = "));
}

// The search resumes one character after each hit, so overlapping matches count: "aa" occurs twice
// in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A socket bound to a name for the life of the object.
class Socket_File {
 public:
  // bind creates the directory entry that the test needs. The check is an EXPECT because the fatal
  // ASSERT macros return from the function and cannot be used in a constructor.
  explicit Socket_File(const std::filesystem::path& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array; snprintf limits the copy to its size and always ends it
    // with a NUL.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  }
  // Closing the descriptor does not remove the name from the directory.
  ~Socket_File() { close(fd_); }
  // A copy would close the same descriptor a second time.
  Socket_File(const Socket_File&) = delete;
  Socket_File& operator=(const Socket_File&) = delete;

 private:
  int fd_;
};

// Each case spoils one of the four names and expects status 218, with the problem text naming the
// file's role, its path and the reason.
TEST(RunDriver, AFileThatCannotBeOpenedIsRuntimeError18WithTheSystemsReason) {
  struct Case {
    const char* names;
    std::string problem;
    bool report_open;  // the report was opened before, and holds the block too
  };
  const std::string missing = ": No such file or directory.\n";
  // The last field is true exactly where the plot or message file is the one refused, because the
  // report is opened ahead of both.
  const Case cases[] = {
      {"nowhere/missing.dat\nout.report\nout.plot\nout.msg\n",
       "Problem: The input data file nowhere/missing.dat could not be opened" + missing, false},
      {"adir\nout.report\nout.plot\nout.msg\n",
       "Problem: The input data file adir could not be opened: it is not a regular file.\n", false},
      {"in.dat\nno/such/dir/out.report\nout.plot\nout.msg\n",
       "Problem: The output report file no/such/dir/out.report could not be opened" + missing,
       false},
      {"in.dat\nout.report\nno/out.plot\nout.msg\n",
       "Problem: The plot output file no/out.plot could not be opened" + missing, true},
      {"in.dat\nout.report\nout.plot\nadir\n",
       "Problem: The runtime message file adir could not be opened: Is a directory.\n", true},
      // A named pipe or a device is neither waited on nor written to.
      {"pipe\nout.report\nout.plot\nout.msg\n",
       "Problem: The input data file pipe could not be opened: it is not a regular file.\n", false},
      {"in.dat\npipe\nout.plot\nout.msg\n",
       "Problem: The output report file pipe could not be opened: it is not a regular file.\n", false},
      {"in.dat\nout.report\npipe\nout.msg\n",
       "Problem: The plot output file pipe could not be opened: it is not a regular file.\n", true},
      {"in.dat\nout.report\nout.plot\npipe\n",
       "Problem: The runtime message file pipe could not be opened: it is not a regular file.\n", true},
      {"in.dat\nout.report\n/dev/null\nout.msg\n",
       "Problem: The plot output file /dev/null could not be opened: it is not a regular file.\n", true},
      {"sock\nout.report\nout.plot\nout.msg\n",
       "Problem: The input data file sock could not be opened: it is not a regular file.\n", false},
      // No output is written over the input or over another output, whatever
      // name leads to it.
      {"in.dat\nin.dat\nout.plot\nout.msg\n",
       "Problem: The output report file in.dat could not be opened: it is the input data file.\n", false},
      {"in.dat\nout.report\nout.plot\nlink.dat\n",
       "Problem: The runtime message file link.dat could not be opened: it is the input data file.\n", true},
      {"in.dat\nout.report\n./out.report\nout.msg\n",
       "Problem: The plot output file ./out.report could not be opened: it is the output report file.\n",
       true},
  };
  const std::string solution =
      "Solution: Check that the path in NAMES.DAT is correct and that the file can be read or "
      "written.\n";
  for (const Case& c : cases) {
    ScratchDir dir;
    Write_File(dir / "in.dat", "TARVOP11\nEND\n");
    // A hard link is a second name for the same file, so comparing path texts would not reveal
    // that link.dat is the input; the files themselves have to be compared.
    std::filesystem::create_hard_link(dir / "in.dat", dir / "link.dat");
    std::filesystem::create_directory(dir / "adir");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Declared after the scratch directory, so the socket is closed before the directory object is
    // destroyed.
    const Socket_File socket(dir / "sock");
    Write_File(dir / "NAMES.DAT", c.names);
    auto m = Make_Model();
    StderrCapture capture;
    alarm(kSecondsBeforeAWaitFails);
    EXPECT_EQ(Run_In(dir, *m), 218) << c.names;
    alarm(0);
    const std::string text = capture.Text();
    // The message file is not open: its block and closing lines go to the
    // standard error stream, once, whether or not the report takes its own.
    EXPECT_EQ(Count(text, "**** Runtime Error No. 18 ****\n\n" + c.problem + solution), 1)
        << c.names << text;
    EXPECT_EQ(Count(text, "The analysis ended due to runtime error No. 18."), 1) << text;
    if (c.report_open) {
      EXPECT_TRUE(Contains(Read_File(dir / "out.report"),
                           "**** Runtime Error No. 18 ****\n\n" + c.problem + solution));
    }
    // Checked in every case, including those that name the input file or its link as an output:
    // opening it for writing would have emptied it.
    EXPECT_EQ(Read_File(dir / "in.dat"), "TARVOP11\nEND\n") << c.names;
  }
}

// The two runs differ only in the three bytes EF BB BF at the start, so equal plot files show that
// the mark changed nothing in the results.
TEST(RunDriver, ByteOrderMarkBeforeTheHeaderIsSkipped) {
  // Editors that save UTF-8 may put one before "TARVOP11": the same run follows.
  const std::string text = Read_File(test::Example_Path("elastic_subgrade_si.inp"));
  auto plain = Make_Model();
  auto marked = Make_Model();
  const auto a = test::Run_Input(*plain, text);
  const auto b = test::Run_Input(*marked, "\xEF\xBB\xBF" + text);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(b.status, 0) << b.report;
  EXPECT_EQ(a.plot, b.plot);
}

TEST(RunDriver, ByteOrderMarkBeforeTheFirstNameOfTheNamesFileIsSkipped) {
  // A NAMES.DAT saved by an editor that marks UTF-8: the same run as without.
  const std::string input = Read_File(test::Example_Path("elastic_subgrade_si.inp"));
  const std::string names = "in.dat\nout.report\nout.plot\nout.msg\n";
  std::string plots[2];
  // Pass 0 writes NAMES.DAT as it is and pass 1 puts the mark in front of the first name.
  for (int marked = 0; marked < 2; ++marked) {
    ScratchDir dir;
    Write_File(dir / "in.dat", input);
    Write_File(dir / "NAMES.DAT", (marked ? "\xEF\xBB\xBF" : "") + names);
    auto m = Make_Model();
    EXPECT_EQ(Run_In(dir, *m), 0) << marked;
    // If the mark stayed in the name, the run would look for a file whose name has three extra
    // bytes in front.
    EXPECT_EQ(m->Run_File_Names.Input, "in.dat") << marked;
    plots[marked] = Read_File(dir / "out.plot");
  }
  // Two empty plots would also compare equal, so the first must hold something for the next check
  // to mean anything.
  EXPECT_FALSE(plots[0].empty());
  EXPECT_EQ(plots[1], plots[0]);
}

// A file holding just a line end is not empty, so it gives this error and not number 25. In the
// third input the right word is present but refused, because a blank and a comma stand before it.
TEST(RunDriver, WrongHeaderWordIsInputError93) {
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

// An empty input is enough here, because the runtime lines are written even when the run ends in
// error 125. Mode 2 prints a decimal comma and mode 1 a point.
TEST(RunDriver, RunTimesUseTheDecimalModeOfTheCall) {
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
