#include "cli/run_outcome.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::cli {

namespace {

// Lines of an error block beyond these are left to the files.
constexpr std::size_t kMaxBlockLines = 20;

// The lines of the output the host holds open as `fd` (none for -1), read
// from its start without moving its offset: the very file the run wrote,
// whatever its name leads to by now, and a read that no lease can hold.
std::vector<std::string> Read_Lines(int fd) {
  std::vector<std::string> lines;
  if (fd < 0) return lines;
  std::string text;
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string_view Trimmed(std::string_view s) {
  const auto begin = s.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// The number after `prefix` at the start of `line`, or -1.
int Number_After(std::string_view line, std::string_view prefix) {
  if (!line.starts_with(prefix)) return -1;
  int n = -1;
  for (const char c : line.substr(prefix.size())) {
    if (c < '0' || c > '9') break;
    n = (n < 0 ? 0 : n * 10) + (c - '0');
  }
  return n;
}

// A title's words as they are compared: without its stars and dots, in lower
// case, one blank between words. A few titles differ from the rest in case or
// in a dot ("**** RUNTIME ERROR NO. 44 ****", "**** Runtime Error No 36. ****").
std::string Title_Words(std::string_view line) {
  std::string words;
  for (const char c : line) {
    if (c == '*' || c == '.') continue;
    if (c == ' ') {
      if (!words.empty() && words.back() != ' ') words += ' ';
      continue;
    }
    words += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

bool Is_Error_Title(std::string_view line) {
  const std::string_view t = Trimmed(line);
  return t.starts_with('*') && t.ends_with('*') &&
         Title_Words(t).find("error no ") != std::string::npos;
}

// "**** Input Data Error No. 56 ****" (blocks differ in their number of stars).
bool Is_Title_Of(std::string_view line, std::string_view title) {
  return Is_Error_Title(line) && Title_Words(line) == Title_Words(title);
}

bool Is_Blank(std::string_view line) { return Trimmed(line).empty(); }

// The error block titled `title`, the last one in `lines`: the lines its writer
// put after the title and the empty line under it, up to the closing lines of
// the run (or another block). Of a block with a "Problem:" line, the Problem
// and Solution paragraphs whole, whatever their lines begin with: from the
// Problem line to the first empty line after the Solution line (to the block's
// end when it has none); what follows them (the matrix dumps of a small pivot,
// a table of the input) is left to the files. Empty lines are dropped.
std::vector<std::string> Error_Block(const std::vector<std::string>& lines,
                                     std::string_view title) {
  std::size_t start = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Is_Title_Of(lines[i], title)) start = i;
  }
  if (start == lines.size()) return {};
  std::vector<std::string> block;
  for (std::size_t i = start + 1; i < lines.size(); ++i) {
    const std::string_view t = Trimmed(lines[i]);
    if (t.starts_with("The analysis ended") || t.starts_with("Tarvo ended prematurely") ||
        Is_Error_Title(t))
      break;
    block.push_back(lines[i]);
  }
  const auto starts = [](std::string_view prefix) {
    return [prefix](const std::string& line) { return Trimmed(line).starts_with(prefix); };
  };
  const auto problem = std::find_if(block.begin(), block.end(), starts("Problem:"));
  if (problem != block.end()) {
    const auto solution = std::find_if(problem, block.end(), starts("Solution:"));
    const auto end = solution == block.end() ? block.end()
                                             : std::find_if(solution, block.end(), Is_Blank);
    block.erase(end, block.end());
    block.erase(block.begin(), problem);
  }
  std::erase_if(block, [](const std::string& line) { return Is_Blank(line); });
  // A few readers say what they were reading in an "INPUT ERROR - " line (and
  // what they expected) just above the title: that is the block's first line.
  constexpr std::size_t kMaxPrefaceLines = 8;
  for (std::size_t i = start; i-- > 0 && start - i <= kMaxPrefaceLines;) {
    if (Is_Error_Title(lines[i])) break;  // the end of an earlier block
    if (!Trimmed(lines[i]).starts_with("INPUT ERROR - ")) continue;
    std::vector<std::string> preface(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                     lines.begin() + static_cast<std::ptrdiff_t>(start));
    std::erase_if(preface, [](const std::string& line) { return Is_Blank(line); });
    block.insert(block.begin(), preface.begin(), preface.end());
    break;
  }
  if (block.size() > kMaxBlockLines) block.resize(kMaxBlockLines);
  return block;
}

// The text of an error written with no title: from the last line that begins
// with `first` after every titled block of the file, up to the closing lines
// of the run, or, with `to_blank`, up to the first empty line. Empty lines are
// dropped.
std::vector<std::string> Untitled_Text(const std::vector<std::string>& lines,
                                       std::string_view first, bool to_blank) {
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (Is_Error_Title(lines[i])) return {};
    if (!Trimmed(lines[i]).starts_with(first)) continue;
    std::vector<std::string> text;
    for (std::size_t j = i; j < lines.size() && text.size() < kMaxBlockLines; ++j) {
      const std::string_view t = Trimmed(lines[j]);
      if ((t.empty() && to_blank) || t.starts_with("The analysis ended") ||
          t.starts_with("Tarvo ended prematurely"))
        break;
      if (!t.empty()) text.push_back(lines[j]);
    }
    return text;
  }
  return {};
}

// A reader that stops at a line it does not know may write no block of its
// own, only its "INPUT ERROR - " line (error 95 for an elastoplastic,
// confinement or rebar-continuation option line): the last such line after
// every titled block of the file, with the lines under it up to an empty
// line, is then the error's text.
std::vector<std::string> Untitled_Input_Error(const std::vector<std::string>& lines) {
  return Untitled_Text(lines, "INPUT ERROR - ", true);
}

// The first line of the errors written with no title, in the report only: the
// stiffness matrix that reaches its iterations limit (runtime error 45), and
// the internal error of a layer interface that cannot be located (status 999).
std::string_view Untitled_Error_Start(int status) {
  switch (status) {
    case 245: return "A computational error occurred when computing the pile-head stiffness matrix";
    case 999: return "Internal error in function C";
    default: return {};
  }
}

// The block as a whole, from its copies in the message file and the report: a
// block may write its Solution, its Problem or its first line to the report
// only, and the message file may name more (the nodes of a deflection that is
// not a number). Each part (the lines before the first "Solution:" line, and
// the rest) comes from the copy that has more of it, the message file's on a tie.
std::vector<std::string> Whole_Block(const std::vector<std::string>& messages,
                                     const std::vector<std::string>& report) {
  const auto solution_of = [](const std::vector<std::string>& block) {
    return std::find_if(block.begin(), block.end(), [](const std::string& line) {
      return Trimmed(line).starts_with("Solution:");
    });
  };
  const auto m = solution_of(messages), r = solution_of(report);
  std::vector<std::string> whole;
  if (m - messages.begin() >= r - report.begin()) {
    whole.assign(messages.begin(), m);
  } else {
    whole.assign(report.begin(), r);
  }
  if (messages.end() - m >= report.end() - r) {
    whole.insert(whole.end(), m, messages.end());
  } else {
    whole.insert(whole.end(), r, report.end());
  }
  if (whole.size() > kMaxBlockLines) whole.resize(kMaxBlockLines);
  return whole;
}

struct Unsolved_Case {
  int load_case;
  int runtime_error;
};

// The analysed load cases whose message-file lines end without "The convergence
// criteria have been met": a case ended by an error names its runtime error; a
// case that ran out of iterations (runtime error 10) writes its block to the
// report only.
std::vector<Unsolved_Case> Unsolved_Cases(const std::vector<std::string>& lines) {
  constexpr std::string_view kStart = "Computing lateral response of pile for load number ";
  constexpr std::string_view kSolved = "The convergence criteria have been met for load case ";
  constexpr std::string_view kEnded = "The analysis ended due to runtime error No. ";
  std::vector<Unsolved_Case> unsolved;
  int current = -1, error = 0;
  bool solved = false;
  const auto close_case = [&] {
    if (current >= 0 && !solved) unsolved.push_back({current, error > 0 ? error : 10});
    current = -1;
  };
  for (const std::string& line : lines) {
    if (const int c = Number_After(line, kStart); c >= 0) {
      close_case();
      current = c;
      error = 0;
      solved = false;
    } else if (line.starts_with("Completed Analysis of All Pile Loading Cases")) {
      close_case();
    } else if (current >= 0 && Number_After(line, kSolved) == current) {
      solved = true;
    } else if (current >= 0 && Number_After(line, kEnded) > 0) {
      error = Number_After(line, kEnded);
    }
  }
  close_case();
  return unsolved;
}

std::string_view Unsolved_Reason(int runtime_error) {
  switch (runtime_error) {
    case 9: return "a computed deflection passed the deflection iteration limit";
    case 10: return "the deflections did not converge within the iterations limit";
    case 28: return "a computed deflection is not a number";
    default: return "see the report";
  }
}

// The library could not open the message file and wrote these errors to the
// standard error stream itself: the file holds nothing of this run.
bool Written_Without_Message_File(int status) {
  return (status >= 202 && status <= 206) || status == 217;
}

// Runtime error 18 is an output that could not be opened, whose block the
// library wrote to the standard error stream itself (the files may hold an
// earlier run's), or one that could not be written, whose block is in
// whichever of the message file and the report could still take it.
bool Tells_A_Failed_Write(const std::vector<std::string>& block) {
  return std::any_of(block.begin(), block.end(), [](const std::string& line) {
    return line.starts_with("Problem:") && line.find(" could not be written: ") != std::string::npos;
  });
}

}  // namespace

void Tell_Run_Outcome(int status, const Run_Files& files, const Held_Outputs& held,
                      std::string_view outputs_state, std::ostream& out) {
  if (status == 999) {
    // The library's own internal error has its text in the report; any other
    // failure escaped the library without a word (memory exhausted, for one).
    const std::vector<std::string> text =
        Untitled_Text(Read_Lines(held.report), Untitled_Error_Start(status), false);
    out << "tarvo: " << Shown(files.input) << " ended with an internal "
        << (text.empty() ? "failure" : "error") << " of the library (status " << status << ")";
    if (text.empty()) {
      out << ", such as memory exhausted";
      if (!outputs_state.empty()) out << "; " << outputs_state;
      out << "\n";
    } else {
      out << ":\n";
      for (const std::string& line : text) out << line << "\n";
    }
  } else if (status >= 100 && status <= 299 && !Written_Without_Message_File(status)) {
    const bool input_error = status < 200;
    const std::string error =
        (input_error ? "input error No. " : "runtime error No. ") + std::to_string(status % 100);
    const std::string title = (input_error ? "Input Data Error No. " : "Runtime Error No. ") +
                              std::to_string(status % 100);
    // A few input errors title their block "Input Error No." instead, and the
    // pushover's runtime error 48 titles its block with the whole number, 248.
    const std::string other_title = input_error ? "Input Error No. " + std::to_string(status % 100)
                                                : "Runtime Error No. " + std::to_string(status);
    std::vector<std::string> copies[2];
    const int fds[2] = {held.messages, held.report};
    for (int i = 0; i < 2; ++i) {
      const std::vector<std::string> lines = Read_Lines(fds[i]);
      copies[i] = Error_Block(lines, title);
      if (copies[i].empty()) copies[i] = Error_Block(lines, other_title);
      if (copies[i].empty() && input_error) copies[i] = Untitled_Input_Error(lines);
      if (copies[i].empty() && !Untitled_Error_Start(status).empty())
        copies[i] = Untitled_Text(lines, Untitled_Error_Start(status), false);
      if (status == 218 && !Tells_A_Failed_Write(copies[i])) copies[i].clear();
    }
    const std::vector<std::string> block = Whole_Block(copies[0], copies[1]);
    if (status == 218 && block.empty()) return;
    if (block.empty()) {
      out << "tarvo: " << Shown(files.input) << " ended with " << error << "; see the report "
          << Shown(files.report) << "\n";
    } else {
      out << "tarvo: " << Shown(files.input) << " ended with " << error << ":\n";
      for (const std::string& line : block) out << line << "\n";
    }
  } else if (status == -500) {
    for (const Unsolved_Case& c : Unsolved_Cases(Read_Lines(held.messages))) {
      out << "tarvo: load case " << c.load_case << " has no solution: runtime error No. "
          << c.runtime_error << ", " << Unsolved_Reason(c.runtime_error) << "\n";
    }
  }
}

}  // namespace tarvo::cli
