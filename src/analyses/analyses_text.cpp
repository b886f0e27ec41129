/*
 * Trims spaces, but not tabs or line ends, and returns new strings.
 */
#include "analyses/analyses_text.h"

namespace tarvo {

std::string Without_Trailing_Blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Field_Unpadded(std::string_view field) {
  const std::size_t begin = field.find_first_not_of(' ');
  // For an empty or all-blank field, substr(npos) would throw std::out_of_range.
  if (begin == std::string_view::npos) return std::string();
  return Without_Trailing_Blanks(field.substr(begin));
}

}  // namespace tarvo
