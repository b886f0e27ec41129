#pragma once
// Checks of single values against their rows of the table of valid ranges.
// Each returns true when the value lies in its range; otherwise it writes the
// block of input error 92 to the report and the message file,
//   Problem:  The <value> <place> = <value as given> <unit> is outside its valid range (<range>).
//             <why>.
//   Solution: Enter a value in the valid range (<range>).
// records the error and returns false. Numbers are written in the run's decimal
// mode, each followed by the value's unit as the input gives it (the table of
// input_value_units.h; none for a count, a code or a ratio); SI values read in
// mm (mm2, ...) are shown as given. A value that is not a number is outside
// every range. They return false at once, writing nothing, when an error is
// already recorded.
#include <string>
#include <string_view>

#include "02_input/input_value_ranges.h"
#include "12_model/model.h"

namespace tarvo {

// `place` names the line, layer or section ("at the top of soil layer 2", "of
// pile section 1"); `bound` is the named bound of a row that has one. An
// integer (a code or a count) is written as one.
bool Accept_Input_Value(Model& m, Value_Id id, double value, std::string_view place, double bound = 0.0);
bool Accept_Input_Integer(Model& m, Value_Id id, int code, std::string_view place);

// A depth of a table read from the top down: not above the depth before it
// by more than `repeat` (the difference within which a table takes two depths
// for one).
bool Accept_Next_Depth(Model& m, Value_Id id, double before, double depth, std::string_view place,
                       double repeat = 0.0);
// An abscissa of a curve: in the row's range and above the one before it (the
// first point of a curve has no point before it: pass first = true).
bool Accept_Next_Abscissa(Model& m, Value_Id id, bool first, double before, double value,
                          std::string_view place);

// The block of input error 92 for a row whose value is not one number (a bar's
// position, a profile's depths): the subject, the value and the range as
// written by the caller.
void Refuse_Input_Value(Model& m, Value_Id id, std::string_view subject, std::string_view value,
                        std::string_view range);

// A real as the error blocks write it: ES12.4 without its blanks, in the decimal mode.
std::string Value_Text(const Model& m, double value);

// A value of a row as the error blocks write it: the value as the input gives
// it (SI values read in mm, mm2, ... scaled back by the row's si_shown), then
// the row's unit in the run's unit system ("2.5000E+01 ft"); `value` is the
// value as stored.
std::string Value_With_Unit(const Model& m, Value_Id id, double value);
// The range of a row in words, every number followed by the row's unit;
// `bound` is the named bound of a row that has one, as stored.
std::string Range_With_Unit(const Model& m, Value_Id id, double bound = 0.0);

}  // namespace tarvo
