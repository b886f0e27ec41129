#pragma once
// Value readers shared by the section line readers: one value from a line of
// its own, text lines whole. Each returns false once i_Error_Code is set, so a
// group of lines reads as a chain of calls joined by &&.
#include <string>
#include <string_view>

#include "02_input/input_value_ranges.h"
#include "12_model/model.h"

namespace tarvo {

// SI divisors of the values read in millimeters.
inline constexpr double kSIDimension = 1000.0;  // mm -> m
inline constexpr double kSIArea = 1.0e6;        // mm2 -> m2
inline constexpr double kSIInertia = 1.0e12;    // mm4 -> m4
inline constexpr double kSIModulus = 1.0e9;     // mm3 -> m3

bool Read_Section_Int(Model& m, int& value);
bool Read_Section_Real(Model& m, double& value);
// A real that SI input gives in millimetre units: divided by si_divisor when
// IUNITS is 2.
bool Read_Section_Scaled(Model& m, double& value, double si_divisor);
bool Read_Section_Dimension(Model& m, double& value);
// A width, depth or diameter of the section's outline, refused by its row `id`
// (input error 92) when it is 0 or less, as soon as it is read: bars, strands,
// walls and depth points are built on it. `where` are the words before "pile
// section N" that place it ("of", "at the top of", "of the core of").
bool Read_Section_Size(Model& m, double& value, Value_Id id, std::string_view where = "of");
// A text line, trailing blanks removed. The file ending here is input error 91.
bool Read_Section_Text(Model& m, std::string& line);

// Refuse a value of the current section that has no meaning, with input error
// 92 naming the section, the quantity and the value as the input gives it, with
// the unit of its row `id` (kShapeArea, kShapeInertia); true when refused. The
// first refuses a value below zero; the second a negative outside diameter of
// a pipe or casing, or a wall thicker than the radius of the diameter.
bool Refuse_Negative_Section_Value(Model& m, double value, Value_Id id, std::string_view what);
// The row of a pipe's outside diameter, the words before "pile section N"
// that place it ("of", "of the core of", "at the top of") and the row's named
// bound; a negative diameter is refused by this row.
struct Pipe_Diameter {
  Value_Id id;
  std::string_view where;
  double bound = 0.0;
};
bool Refuse_Pipe_Wall(Model& m, double diameter, double wall, std::string_view what, const Pipe_Diameter& row);

// The block of an unrecognised or out-of-order line: two empty lines, the
// title, an empty line, the lead text, an empty line, the line as read, two
// empty lines; to the given channels.
void Write_Unrecognized_Line_Block(Model& m, unsigned channels, std::string_view line);

// "Reading ... for Section " and the current section number.
void Write_Section_Progress(Model& m, std::string_view text);

}  // namespace tarvo
