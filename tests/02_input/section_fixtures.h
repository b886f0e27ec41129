#pragma once
// Input text of one pile section for the SECTIONS reader tests: the count and
// number lines, the type line and the type's lines, then the keyword that must
// be the next line read.
#include <string>

#include "02_input/reader_test_support.h"

namespace tarvo::test {

inline constexpr char kDefaultConcrete[] =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
inline constexpr char kNoOptions[] =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

// One section of the given type with its lines, followed by "END".
inline std::string One_Section(const std::string& type, const std::string& lines) {
  return "1\n1\n" + type + "\n" + lines + "END\n";
}

// The line the reader would read next (empty past the end).
inline std::string Next_Line(const Model& m) {
  return m.Input.next < m.Input.lines.size() ? m.Input.lines[m.Input.next] : std::string();
}

}  // namespace tarvo::test
