/*
 * Fills warning lines word by word, splitting at blanks only. Joined values count as one word
 * until their joins are replaced after the split.
 */
#include "06_analyses/warning_lines.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr std::size_t kMaxColumns = 80;
const std::string kIndent(10, ' ');

}  // namespace

void Append_Warning_Paragraph(std::vector<std::string>& lines, const std::string& lead,
                              const std::string& text) {
  lines.push_back(lead);
  bool empty = true;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string word = text.substr(at, end - at);
    at = end + 1;
    std::replace(word.begin(), word.end(), kWarningJoin, ' ');
    // The 1 is the separating blank: a line of 74 takes a word of 5 but not of 6. A word is never
    // cut, so an overlong one exceeds the limit.
    if (!empty && lines.back().size() + 1 + word.size() > kMaxColumns) {
      lines.push_back(kIndent + word);
    } else {
      lines.back() += (empty ? "" : " ") + word;
    }
    empty = false;
  }
}

std::vector<std::string> Warning_Lines(const std::string& text) {
  std::vector<std::string> lines;
  Append_Warning_Paragraph(lines, "WARNING:  ", text);
  return lines;
}

}  // namespace tarvo
