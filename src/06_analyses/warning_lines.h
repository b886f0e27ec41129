#pragma once
// The lines of a warning that a special analysis writes in its own words.
#include <string>
#include <vector>

namespace tarvo {

// Joins a value to its unit in a warning's text: never broken across lines,
// written as a blank.
inline constexpr char kWarningJoin = '\t';

// The words of `text` appended to `lines` in lines of at most 80 columns, the
// first starting with `lead` ("WARNING:  ", or blanks for a paragraph after
// it), the others indented to column 11.
void Append_Warning_Paragraph(std::vector<std::string>& lines, const std::string& lead,
                              const std::string& text);

// `text` as one paragraph after "WARNING:  ".
std::vector<std::string> Warning_Lines(const std::string& text);

}  // namespace tarvo
