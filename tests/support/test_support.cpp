/*
 * Gives tests whole runs and single pieces of the program to work on. A whole run goes through a
 * scratch directory: the input and the file of names are written there, the analysis runs with
 * that directory as the current one, and the three outputs are read back as strings before the
 * directory is removed. Tests of single parts instead fill the model's input lines straight from a
 * string and catch its sinks in temporary files. Cleanup rests on destructors, so the order in
 * which these objects are declared matters.
 */
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "01_run/lgo.h"
#include "02_input/list_directed.h"

namespace tarvo::test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  std::string pattern = (fs::temp_directory_path() / "tarvo-test-XXXXXX").string();
  // mkdtemp replaces the X's in the string itself, so path_ is taken from pattern only after the
  // call.
  if (!mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// The old directory is read before the change. The current directory belongs to the whole process,
// so nested objects must end in reverse order.
InDirectory::InDirectory(const fs::path& dir) : previous_(fs::current_path()) {
  fs::current_path(dir);
}

InDirectory::~InDirectory() {
  std::error_code ec;
  fs::current_path(previous_, ec);
}

void Write_File(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string Number(double x) {
  // The longest finite result takes 24 characters, as in -1.7976931348623157e+308, plus the final
  // null. 0.1 becomes 0.10000000000000001.
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

std::string Read_File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::vector<std::string> Read_Lines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  // EXPECT_NE does not stop the test, so the check below is still needed; replace at npos would
  // throw.
  EXPECT_NE(at, std::string::npos) << "not in the text: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string Without_Clock_Lines(const std::string& text) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    const bool clock =
        (line.find("Date:") != std::string::npos && line.find("Time:") != std::string::npos) ||
        line.rfind("Runtime in moment-curvature computations", 0) == 0 ||
        line.rfind("Total runtime for analysis", 0) == 0;
    if (!clock) kept += line + "\n";
  }
  return kept;
}

void Write_Names_File(const fs::path& dir) {
  Write_File(dir / "NAMES.DAT", "input.dat\noutput.report\noutput.plot\noutput.messages\n");
}

RunResult Run_Input(Model& m, const std::string& input, int decimal_mode) {
  ScratchDir dir;
  Write_Names_File(dir.path());
  Write_File(dir / "input.dat", input);
  RunResult result;
  {
    // This scope puts the old directory back before dir is destroyed, so the process is never left
    // in a removed directory.
    InDirectory in(dir.path());
    result.status = Run_Analysis(m, kInterfaceNumber, decimal_mode);
  }
  result.report = Read_File(dir / "output.report");
  result.plot = Read_File(dir / "output.plot");
  result.messages = Read_File(dir / "output.messages");
  return result;
}

bool Load_Input_File_At(Model& m, const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool loaded = Load_Input_File(m, fd);
  close(fd);
  return loaded;
}

void Load_Input_Text(Model& m, const std::string& text) {
  m.Input = InputSource{};
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The cut comes before the trimming, so blanks that the cut leaves at the end go too. "1 2
    // \r" is kept as "1 2".
    if (line.size() > kInputLineLength) line.resize(kInputLineLength);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    m.Input.lines.push_back(line);
  }
  m.Input.next = 0;
  m.Input.loaded = true;
}

namespace {
std::string Drain(TextSink& sink) {
  // A line still being built is ended first so that it shows in the text; what is written
  // afterwards starts a new line.
  if (sink.line_open) Sink_End_Line(sink);
  if (!sink.file) return {};
  std::fflush(sink.file);
  std::rewind(sink.file);
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, sink.file)) > 0) text.append(buffer, n);
  // Back to the end, so later output is added after the old; C also requires a reposition between
  // reading and writing one stream.
  std::fseek(sink.file, 0, SEEK_END);
  return text;
}
}  // namespace

CapturedSinks::CapturedSinks(Model& m) : m_(m) {
  m_.Report.file = std::tmpfile();
  m_.Plot.file = std::tmpfile();
  m_.Messages.file = std::tmpfile();
}

CapturedSinks::~CapturedSinks() {
  for (TextSink* s : {&m_.Report, &m_.Plot, &m_.Messages}) {
    // Closing a tmpfile stream also deletes its file. The model outlives this object, so its
    // pointer is cleared as well.
    if (s->file) std::fclose(s->file);
    s->file = nullptr;
    s->line.clear();
    s->line_open = false;
  }
}

std::string CapturedSinks::report() { return Drain(m_.Report); }
std::string CapturedSinks::plot() { return Drain(m_.Plot); }
std::string CapturedSinks::messages() { return Drain(m_.Messages); }

fs::path Example_Path(const std::string& name) {
  return fs::path(TARVO_SOURCE_DIR) / "examples" / name;
}

void Expect_Input_Error_92_Lines(const RunResult& run, const std::vector<std::string>& lines) {
  EXPECT_EQ(run.status, 192) << run.messages;
  for (const std::string& line : lines) {
    // The newline pins the end of the line: "N = 1" is not found in "N = 12".
    EXPECT_TRUE(Contains(run.report, line + "\n")) << line << "\n" << run.report;
    EXPECT_TRUE(Contains(run.messages, line + "\n")) << line << "\n" << run.messages;
  }
  EXPECT_TRUE(Contains(run.messages, "The analysis ended due to input error No. 92."));
  EXPECT_FALSE(Contains(run.messages, "The analysis ended normally."));
}

}  // namespace tarvo::test
