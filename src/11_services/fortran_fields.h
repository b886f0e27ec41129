#pragma once
// Fortran-style edit descriptors used by every report, plot and message line.
// Each appends one field to `out`. A value that does not fit its field is
// written as w asterisks; a real that is not a number as "Not-a-Number" (cut or
// right-justified to the field). `comma` selects a decimal comma.
//
// Reals are rounded from their exact binary value; an exact tie (0.125 to two
// decimals) rounds away from zero, as the Fortran runtime does. A negative value
// that rounds to zero, and a negative zero, print without a sign ("0.00", not
// "-0.00"). An infinity prints as "Infinity", "Inf" in a narrower field, or
// asterisks.
#include <string>
#include <string_view>

namespace tarvo {

// Iw: integer right-justified in w characters.
void Append_I(std::string& out, long long n, int w);
// I0: integer at its own length.
void Append_I0(std::string& out, long long n);
// Fw.d: fixed point, d digits after the separator (d = 0 still writes the separator);
// a magnitude below 1 shows the leading 0 when the field has room.
void Append_F(std::string& out, double x, int w, int d, bool comma = false);
// ESw.d: scientific, one non-zero digit, d decimals, exponent E+nn (three digits
// without the letter beyond 99); zero prints as 0.<d zeros>E+00.
void Append_ES(std::string& out, double x, int w, int d, bool comma = false);
// Aw: text in w characters (cut to the first w, or right-justified).
void Append_A(std::string& out, std::string_view text, int w);
// nX: n blanks.
void Append_X(std::string& out, int n);

// Convenience forms that return the field.
std::string Format_I(long long n, int w);
std::string Format_I0(long long n);
std::string Format_F(double x, int w, int d, bool comma = false);
std::string Format_ES(double x, int w, int d, bool comma = false);
// F0.d: x with d decimals at its own length (no leading blanks); never asterisks.
std::string Format_F0(double x, int d, bool comma = false);
// Fw.d for a value written into the text of a message rather than a table
// column: a value whose digits do not fit the field is written as ESw.d (d at
// least 1, the field widened to hold it) instead of as w asterisks.
std::string Format_F_Or_ES(double x, int w, int d, bool comma = false);

// The text without its trailing blanks (TRIM).
std::string Trimmed_Text(std::string_view text);
// The text without its leading and trailing blanks (a field written in a
// fixed width, then printed at its own length).
std::string Unpadded(std::string_view text);

}  // namespace tarvo
