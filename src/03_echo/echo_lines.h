#pragma once
// Line builders shared by the blocks of the input echo. Every number goes
// through the project's field writers in the report's decimal mode.
#include <initializer_list>
#include <string>
#include <string_view>

#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"
#include "12_model/model.h"

namespace tarvo {

// One report line per text (an empty text is an empty line).
void Write_Report_Lines(Model& m, std::initializer_list<std::string_view> lines);
// n empty report lines.
void Write_Empty_Lines(Model& m, int n);

// The label, "= " at column 56, the value by Write_Real_In_Width with width 12
// and `unit` (given with its own leading blank, or empty), as one report line.
void Write_Value_Line(Model& m, std::string_view label, double value, std::string_view unit);
// The label, "= " at column 56 and n as I12 (`unit` follows as given).
void Write_Count_Line(Model& m, std::string_view label, int n, std::string_view unit = {});

// " " followed by a unit label without its trailing blanks.
std::string Unit(std::string_view label);

}  // namespace tarvo

namespace tarvo {

// A block of lines that carries numbers, built once per file in that file's
// decimal mode: first for the runtime message file, then for the report.
template <class Build>
void Write_Block_To_Both(Model& m, Build build);

// n truncated toward zero as an integer (0 for not-a-number; clamped to the
// range of int).
int Truncated_Int(double x);

}  // namespace tarvo

#include "03_echo/echo_lines_inl.h"
