#pragma once
// Small helpers of the input echo tests.
#include <string>

namespace tarvo::test {

// The report's heading block: an empty line, 80 hyphens, the heading after
// `blanks` blanks, 80 hyphens, an empty line.
inline std::string Heading_Block(int blanks, const std::string& heading) {
  const std::string rule(80, '-');
  return "\n" + rule + "\n" + std::string(static_cast<std::size_t>(blanks), ' ') + heading + "\n" +
         rule + "\n\n";
}

// The report's closing lines after an input error n (n < 100).
inline std::string Ended_Prematurely(const std::string& code) {
  return "\n\nTarvo ended prematurely due to input error number " + code + "\n";
}

}  // namespace tarvo::test
