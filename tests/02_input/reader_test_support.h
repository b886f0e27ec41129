#pragma once
// Running one reader of the input data file on inline text, with the report and
// the message file captured.
#include <string>

#include "12_model/model.h"
#include "support/test_support.h"

namespace tarvo::test {

struct ReadResult {
  int status = 0;
  std::string report, messages;
  std::size_t next = 0;  // 0-based index of the line after the last one read
};

// Loads `text` as the lines after the header word and runs `reader` on m.
template <class Reader>
ReadResult Read_Text(Model& m, const std::string& text, Reader reader) {
  CapturedSinks sinks(m);
  Load_Input_Text(m, text);
  reader(m);
  ReadResult r;
  r.status = m.i_Error_Code;
  r.report = sinks.report();
  r.messages = sinks.messages();
  r.next = m.Input.next;
  return r;
}

// A line as the reader holds it, blank padded to 256 characters.
inline std::string Pad256(const std::string& line) {
  std::string padded = line;
  padded.resize(256, ' ');
  return padded;
}

// The block of input error 99 as both files get it, for the offending line.
inline std::string Error99_Block(const std::string& line) {
  std::string padded = line;
  padded.resize(256, ' ');
  return "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
         "out-of-order\n\n" +
         padded + "\n\n\n";
}

// The report's closing line of an input error recorded with its message code.
inline std::string Ended_Prematurely(const std::string& code) {
  return "\n\nTarvo ended prematurely due to input error number " + code + "\n";
}

// "INP000nn" for status 100 + nn.
inline std::string Input_Code(int status) {
  std::string digits = std::to_string(status - 100);
  return "INP" + std::string(5 - digits.size(), '0') + digits;
}

inline bool Ends_With(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace tarvo::test
