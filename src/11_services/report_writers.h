#pragma once
// Report-writing primitives and unit labels. Table rows are built cell by cell on
// the report's open line and closed with Write_Line_End. None of these fails or
// sets the error number.
#include <string>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// One real in W characters (W at least 8), its form chosen by magnitude; no line
// end. A fixed form that would overflow into asterisks (a value rounding to
// -1000) is written with as many decimals fewer as it needs to fit; not-a-number
// is "  Not-a-Number" as AW.
void Write_Real_In_Width(Model& m, double x, int W);
// The same field as text, for building lines of other channels (mode from `comma`).
void Append_Real_In_Width(std::string& out, double x, int W, bool comma);
// Fw.d where the value's digits fit; a finite value that would print as w
// asterisks is written as Append_Real_In_Width writes it in w characters (in
// exponent form, as the input echo's tables show large values). A field of
// fewer than 8 columns keeps its width with fewer decimals; a value too large
// for w.0 is written in 12 columns.
std::string Format_F_Or_Real_In_Width(double x, int w, int d, bool comma);
// n as IW; a W outside 1..16 becomes 10 (and the caller's W is set to 10).
void Write_Integer_In_Width(Model& m, int n, int& W);
void Write_Line_End(Model& m);
// The text at its full length as one line.
void Write_String(Model& m, std::string_view text);
// One blank and the text without trailing blanks, as one line.
void Write_Trimmed_String(Model& m, std::string_view text);
// A10 cell; no line end.
void Write_String10(Model& m, std::string_view text);
// Line 1 or 2 of the display name of p-y criterion i (1..17) as A19; any other
// index writes 19 blanks. No line end.
void Write_Soil_Name_Line1(Model& m, int i);
void Write_Soil_Name_Line2(Model& m, int i);
// A 10-character text centred in W columns (10..20, else nothing); no line end.
void Write_Centered_Cell10(Model& m, std::string_view text, int W);
void Write_Blanks(Model& m, int n);
// Empty line (or line end), 80 hyphens, the heading at column 41 - L/2, 80 hyphens, empty line.
void Print_Centered_Heading(Model& m, std::string_view text);
void Write_PY_Table_Header(Model& m, int units);
// Two blanks, the y cell, six blanks, the p cell (12 characters each), line end.
void Write_PY_Table_Row(Model& m, double y, double p);
// Fills the unit labels: US customary for units 1, SI otherwise. UnitLabelEI8
// belongs to the section driver and is left as it is.
void Set_Unit_Labels(Model& m, int units);

// `line` padded with blanks so that the next text starts at column `column`
// (a longer line is kept whole).
void Pad_To_Column(std::string& line, int column);
// A label-value line up to its value: the label padded to column 55, then "= ",
// so the value starts at column 58. A longer label is kept whole.
std::string Label_Equals(std::string_view label);
// One report line: the label padded to column 55, then `text` ("=     Positive").
void Write_Label_Text(Model& m, std::string_view label, std::string_view text);
// A name as a 256-character text field holds it: cut to 256 characters or padded
// with blanks to 256 (titles, section and load-combination names print so).
std::string Name_Field_256(std::string_view name);

}  // namespace tarvo
