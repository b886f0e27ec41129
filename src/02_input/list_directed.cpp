#include "02_input/list_directed.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <sstream>

#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/open_regular_file.h"

namespace tarvo {

namespace {

bool Is_Blank(char c) { return c == ' ' || c == '\t'; }
bool Ends_Value(char c) { return Is_Blank(c) || c == ',' || c == '/'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// An integer literal: optional sign, then digits only.
bool Parse_Integer(std::string_view t, int& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) return false;
  for (std::size_t k = i; k < t.size(); ++k)
    if (!Is_Digit(t[k])) return false;
  long long v = 0;
  for (std::size_t k = i; k < t.size(); ++k) {
    v = v * 10 + (t[k] - '0');
    if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

// A real literal as list-directed input writes it: optional sign, digits with an
// optional decimal point (at least one digit), then an optional exponent given by
// E or D with an optional sign, or by a sign alone ("1.5+3"). The value must be
// finite.
bool Parse_Real(std::string_view t, double& out) {
  std::size_t i = 0;
  std::string norm;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') norm += '-';
    ++i;
  }
  int digits = 0;
  while (i < t.size() && Is_Digit(t[i])) {
    norm += t[i++];
    ++digits;
  }
  if (i < t.size() && t[i] == '.') {
    norm += t[i++];
    while (i < t.size() && Is_Digit(t[i])) {
      norm += t[i++];
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < t.size()) {
    char c = t[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
      ++i;
    } else if (c != '+' && c != '-') {
      return false;
    }
    norm += 'e';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) norm += t[i++];
    int exp_digits = 0;
    while (i < t.size() && Is_Digit(t[i])) {
      norm += t[i++];
      ++exp_digits;
    }
    if (exp_digits == 0 || i != t.size()) return false;
  }
  double v = 0.0;
  const char* first = norm.data();
  const char* last = norm.data() + norm.size();
  auto [ptr, ec] = std::from_chars(first, last, v);
  if (ptr != last) return false;
  if (ec == std::errc::result_out_of_range) {
    // Underflow (a negative exponent) reads as zero; overflow is no usable number.
    const std::size_t e = norm.find('e');
    if (e == std::string::npos || e + 1 >= norm.size() || norm[e + 1] != '-') return false;
    v = 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

void Raise_Bad_Value(Model& m, std::string_view token, ListField::Kind kind, int line_number,
                     std::string_view line) {
  std::string problem = "Problem:  The value ";
  problem += token;
  problem += " in line ";
  problem += Format_I0(line_number);
  problem += " of the input data file is not ";
  problem += kind == ListField::Kind::Integer ? "an integer number (no decimal point)." : "a real number.";
  std::string shown = "          ";
  shown += line;
  Raise_Input_Error(m, 91,
                    {problem, shown,
                     "Solution: Correct the line. Values are numbers separated by blanks or commas, "
                     "written with a decimal point; integer values have no decimal point."});
}

// What a line as written holds after column 256 (carriage returns dropped):
// nothing but blanks (0), text (kTextPastEnd), or the rest of a value that
// column 256 cut (kValueCutAtEnd).
unsigned char Text_Past_Line_End(std::string_view raw) {
  if (raw.size() <= kInputLineLength) return 0;
  std::string line;
  for (char c : raw)
    if (c != '\r') line += c;
  if (line.size() <= kInputLineLength ||
      line.find_first_not_of(" \t", kInputLineLength) == std::string::npos)
    return 0;
  const bool split = !Ends_Value(line[kInputLineLength - 1]) && !Ends_Value(line[kInputLineLength]);
  return split ? kValueCutAtEnd : kTextPastEnd;
}

unsigned char Past_End_Of(const Model& m, int line_number) {
  const std::size_t index = static_cast<std::size_t>(line_number - 1);
  return index < m.Input.past_end.size() ? m.Input.past_end[index] : 0;
}

// Values the read needs stand after column 256, where no line is read.
void Raise_Value_Past_Line_End(Model& m, int line_number, std::string_view line) {
  std::string shown = "          ";
  shown += line;
  Raise_Input_Error(m, 91,
                    {"Problem:  Line " + Format_I0(line_number) +
                         " of the input data file has a value past column 256, which is not read.",
                     shown,
                     "Solution: Write the values of the line within its first 256 columns, or "
                     "continue them on the next line."});
}

// Stores one value in its field; a value that is no number of the field's kind
// is input error 91.
bool Store_Value(Model& m, const ListField& field, std::string_view value, int line_number,
                 std::string_view line) {
  switch (field.kind) {
    case ListField::Kind::Integer: {
      int v = 0;
      if (!Parse_Integer(value, v)) {
        Raise_Bad_Value(m, value, field.kind, line_number, line);
        return false;
      }
      *static_cast<int*>(field.target) = v;
      return true;
    }
    case ListField::Kind::Real: {
      double v = 0.0;
      if (!Parse_Real(value, v)) {
        Raise_Bad_Value(m, value, field.kind, line_number, line);
        return false;
      }
      *static_cast<double*>(field.target) = v;
      return true;
    }
    case ListField::Kind::Text:
      *static_cast<std::string*>(field.target) = std::string(value);
      return true;
  }
  return false;
}

}  // namespace

std::string Clean_Input_Line(std::string_view raw) {
  std::string line;
  line.reserve(raw.size() < kInputLineLength ? raw.size() : kInputLineLength);
  for (char c : raw) {
    if (c == '\r') continue;
    if (line.size() == kInputLineLength) break;
    line += c;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string Padded_Input_Line(std::string_view line) {
  std::string out(line.substr(0, kInputLineLength));
  out.resize(kInputLineLength, ' ');
  return out;
}

int Last_Line_Number(const Model& m) { return static_cast<int>(m.Input.next); }

const std::string* Peek_Line(Model& m) {
  if (m.Input.next >= m.Input.lines.size()) return nullptr;
  std::string& line = m.Input.lines[m.Input.next];
  line = Clean_Input_Line(line);
  return &line;
}

bool Read_Line(Model& m, std::string& line) {
  const std::string* next = Peek_Line(m);
  if (next == nullptr) return false;
  line = *next;
  ++m.Input.next;
  return true;
}

void Raise_End_Of_File_Error(Model& m) {
  Raise_Input_Error(m, 91,
                    {"Problem:  The input data file ended before all data were read "
                     "(a section is incomplete or the line END is missing).",
                     "Solution: Complete the data of the last section and end the input data "
                     "file with the line END."});
}

bool Read_Required_Line(Model& m, std::string& line) {
  if (m.i_Error_Code != 0) return false;
  if (Read_Line(m, line)) return true;
  Raise_End_Of_File_Error(m);
  return false;
}

bool Read_List(Model& m, std::initializer_list<ListField> fields) {
  if (m.i_Error_Code != 0) return false;
  auto field = fields.begin();
  // True after a value (or the start of a line) whose separating comma has not
  // been met yet; a comma then only separates. After a comma, or at the start of
  // the read, a comma stands for a null value.
  bool value_pending_comma = false;
  std::string line;
  while (field != fields.end()) {
    if (!Read_Line(m, line)) {
      Raise_End_Of_File_Error(m);
      return false;
    }
    const int line_number = Last_Line_Number(m);
    std::size_t i = 0;
    while (field != fields.end()) {
      while (i < line.size() && Is_Blank(line[i])) ++i;
      if (i >= line.size()) {
        if (Past_End_Of(m, line_number) != 0) {
          Raise_Value_Past_Line_End(m, line_number, line);
          return false;
        }
        break;  // the read goes on in the next line
      }
      const char c = line[i];
      if (c == '/') return true;  // the remaining fields keep their contents
      if (c == ',') {
        ++i;
        if (value_pending_comma) {
          value_pending_comma = false;
        } else {
          ++field;  // null value
        }
        continue;
      }
      std::string token;
      const bool quoted = field->kind == ListField::Kind::Text && (c == '\'' || c == '"');
      if (quoted) {
        ++i;
        while (i < line.size()) {
          if (line[i] == c) {
            if (i + 1 < line.size() && line[i + 1] == c) {
              token += c;
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          token += line[i++];
        }
      } else {
        while (i < line.size() && !Ends_Value(line[i])) token += line[i++];
        if (i == line.size() && Past_End_Of(m, line_number) == kValueCutAtEnd) {
          Raise_Value_Past_Line_End(m, line_number, line);
          return false;
        }
      }
      // A repeat count "r*value" gives r fields the value, "r*" leaves r fields
      // unchanged.
      std::string_view value = token;
      int repeat = 1;
      const std::size_t star = quoted ? std::string::npos : token.find('*');
      if (star != std::string::npos && star > 0 &&
          token.find_first_not_of("0123456789") == star) {
        if (!Parse_Integer(std::string_view(token).substr(0, star), repeat) || repeat < 1) {
          Raise_Bad_Value(m, token, field->kind, line_number, line);
          return false;
        }
        value = std::string_view(token).substr(star + 1);
      }
      for (int r = 1; r <= repeat && field != fields.end(); ++r, ++field) {
        if (value.empty() && !quoted) continue;
        if (!Store_Value(m, *field, value, line_number, line)) return false;
      }
      value_pending_comma = true;
    }
  }
  return true;
}

bool Load_Input_File(Model& m, int fd) {
  m.Input = InputSource{};
  std::string text;
  if (!Read_Whole_File(fd, text)) return false;
  // A byte-order mark is no part of the header word.
  std::size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view raw = std::string_view(text).substr(start, end - start);
    m.Input.lines.push_back(Clean_Input_Line(raw));
    const unsigned char past = Text_Past_Line_End(raw);
    if (past != 0) {
      m.Input.past_end.resize(m.Input.lines.size(), 0);
      m.Input.past_end.back() = past;
    }
    start = end + 1;
  }
  m.Input.next = 0;
  m.Input.loaded = true;
  return true;
}

}  // namespace tarvo
