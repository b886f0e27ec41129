#pragma once
// The input data file held in memory: its lines as read (cut at 256 characters,
// carriage return and trailing blanks removed) and the index of the next line.
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo {

inline constexpr std::size_t kInputLineLength = 256;
inline constexpr unsigned char kTextPastEnd = 1;
inline constexpr unsigned char kValueCutAtEnd = 2;

struct InputSource {
  std::vector<std::string> lines;
  std::size_t next = 0;  // 0-based index of the next line to read
  // By line: kTextPastEnd when the line as written had text after column 256,
  // kValueCutAtEnd when that cut also split a value; empty when none had.
  std::vector<unsigned char> past_end;
  bool loaded = false;
};

}  // namespace tarvo
