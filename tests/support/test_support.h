#pragma once
// Helpers shared by the test programs: scratch directories, file text, and
// running a whole analysis in a directory.
#include <filesystem>
#include <string>
#include <vector>

#include "12_model/model.h"

namespace tarvo::test {

// A fresh directory under the system's temporary directory, removed on destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Changes the current directory for the lifetime of the object.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir);
  ~InDirectory();

 private:
  std::filesystem::path previous_;
};

void Write_File(const std::filesystem::path& path, const std::string& text);
std::string Read_File(const std::filesystem::path& path);
std::vector<std::string> Read_Lines(const std::filesystem::path& path);
bool Contains(const std::string& text, const std::string& part);
// `text` with its first `from` replaced by `to`; a `from` not in the text fails
// the calling test, so an input edit that misses never passes unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to);
// `x` as an input line reads it back exactly (17 significant digits).
std::string Number(double x);
// The text without the lines that hold the clock: the date and time of the
// analysis and the runtimes.
std::string Without_Clock_Lines(const std::string& text);

// Writes NAMES.DAT naming input.dat, output.report, output.plot, output.messages in dir.
void Write_Names_File(const std::filesystem::path& dir);

// The result of one whole run in a scratch directory.
struct RunResult {
  int status = 0;
  std::string report, plot, messages;
};

// Expects the run to have ended with input error 92 whose block holds each of
// `lines` whole, in the report and in the message file, and no normal end.
void Expect_Input_Error_92_Lines(const RunResult& run, const std::vector<std::string>& lines);

// Writes `input` as input.dat in a fresh scratch directory and runs the analysis
// there on model m (decimal mode 1 or 2).
RunResult Run_Input(Model& m, const std::string& input, int decimal_mode = 1);

// Loads the file at `path` as the input data file of m, as a run loads it; false
// when it cannot be opened or read.
bool Load_Input_File_At(Model& m, const std::filesystem::path& path);

// Loads `text` as the input data file of m (lines as the reader keeps them) and
// positions the reader at its first line.
void Load_Input_Text(Model& m, const std::string& text);

// Opens the report, plot and message sinks of m on temporary files.
class CapturedSinks {
 public:
  explicit CapturedSinks(Model& m);
  ~CapturedSinks();
  std::string report();
  std::string plot();
  std::string messages();

 private:
  Model& m_;
};

// The path of an example input file under examples/.
std::filesystem::path Example_Path(const std::string& name);

}  // namespace tarvo::test
