#pragma once
// Reading the input data file: whole lines (keywords and titles) and
// list-directed values (blanks and/or commas between values, a decimal point
// always, integers only in integer fields, a short line continuing on the next
// one, a slash ending the read and leaving the remaining fields unchanged, the
// rest of a line after the values needed ignored).
#include <initializer_list>
#include <string>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// One field of a list-directed read.
struct ListField {
  enum class Kind { Integer, Real, Text };
  Kind kind;
  void* target;
  ListField(int& v) : kind(Kind::Integer), target(&v) {}
  ListField(double& v) : kind(Kind::Real), target(&v) {}
  ListField(std::string& v) : kind(Kind::Text), target(&v) {}
};

// Reads the fields starting at the next line of the input data file. A file that
// ends first, or a value that is not a number of the field's kind, records input
// error 91 (its block names the offending line) and returns false. Two commas in
// a row, or a comma opening the read, leave their field unchanged (a null value);
// "r*v" gives the next r fields the value v, "r*" leaves them unchanged.
// Text fields take one word, or a quoted text ('...' or "...").
// Returns false at once, reading nothing, when the error number is already set.
bool Read_List(Model& m, std::initializer_list<ListField> fields);

// Reads the next line whole (cut at 256 characters, trailing blanks removed).
// Returns false at the end of the file without recording an error.
bool Read_Line(Model& m, std::string& line);

// Read_Line for a line the section must have: at the end of the file it records
// input error 91 (the file ended inside a section) and returns false.
bool Read_Required_Line(Model& m, std::string& line);

// The next line without consuming it (cut and trimmed like Read_Line), or
// nullptr at the end of the file.
const std::string* Peek_Line(Model& m);

// 1-based number in the input data file of the line read last (0 before any).
int Last_Line_Number(const Model& m);

// A line as the reader holds it: the text padded with blanks to 256 characters.
std::string Padded_Input_Line(std::string_view line);

// A line as Read_Line returns it: carriage returns dropped, cut after column 256,
// trailing blanks removed.
std::string Clean_Input_Line(std::string_view raw);

// Records input error 91 for a file that ends before the line "END" or inside a
// section.
void Raise_End_Of_File_Error(Model& m);

// Loads the input data file open on `fd` into m.Input (every line cleaned as
// above, the next line the first). Returns false (errno set) when it cannot be read.
bool Load_Input_File(Model& m, int fd);

}  // namespace tarvo
