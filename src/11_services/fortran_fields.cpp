#include "11_services/fortran_fields.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tarvo {

namespace {

constexpr std::string_view kNotANumber = "Not-a-Number";

void Append_Asterisks(std::string& out, int w) {
  if (w > 0) out.append(static_cast<std::size_t>(w), '*');
}

// Right-justifies `body` in w characters, or w asterisks when it is too long.
void Append_Justified(std::string& out, std::string_view body, int w) {
  if (w <= 0) return;
  if (body.size() > static_cast<std::size_t>(w)) {
    Append_Asterisks(out, w);
    return;
  }
  out.append(static_cast<std::size_t>(w) - body.size(), ' ');
  out.append(body);
}

// A real that is not finite. Not-a-number follows the report's rule (the text
// right-justified, or its first w characters in a narrower field); an infinity
// prints as the Fortran runtime does: "Infinity", else "Inf", else asterisks.
void Append_Non_Finite(std::string& out, double x, int w) {
  if (w <= 0) return;
  if (std::isnan(x)) {
    Append_A(out, kNotANumber, w);
    return;
  }
  const bool negative = std::signbit(x);
  std::string body = negative ? "-Infinity" : "Infinity";
  if (body.size() > static_cast<std::size_t>(w)) body = negative ? "-Inf" : "Inf";
  Append_Justified(out, body, w);
}

// A conversion of |x| held on the stack: report tables convert thousands of
// numbers, so no heap string is made per number.
struct Digits {
  char text[400];
  std::size_t size = 0;
  std::string_view view() const { return {text, size}; }
};

// Correctly rounded fixed ('f') or exponent ('e') form of ax >= 0 with `digits`
// decimals; the separator is always written, also with no decimals ("12.").
Digits Print_Real(char form, int digits, double ax) {
  Digits out;
  const auto format = form == 'f' ? std::chars_format::fixed : std::chars_format::scientific;
  auto result = std::to_chars(out.text, out.text + sizeof out.text - 2, ax, format, digits);
  out.size = static_cast<std::size_t>(result.ptr - out.text);
  if (digits == 0) {
    // "12" -> "12.", "1e+05" -> "1.e+05"
    const std::size_t at = form == 'f' ? out.size : out.view().find('e');
    for (std::size_t i = out.size; i > at; --i) out.text[i] = out.text[i - 1];
    out.text[at] = '.';
    ++out.size;
  }
  return out;
}

// The binary layout of a finite ax > 0: ax = odd * 2^lowest_bit, and
// 2^(exponent-1) <= ax < 2^exponent (the exponent of frexp).
struct Binary_Layout {
  int lowest_bit;
  int exponent;
};

Binary_Layout Layout_Of(double ax) {
  const auto bits = std::bit_cast<unsigned long long>(ax);
  const auto biased = static_cast<int>(bits >> 52) & 0x7ff;
  const unsigned long long fraction = bits & ((1ULL << 52) - 1);
  if (biased == 0) {  // subnormal: fraction * 2^-1074
    return {-1074 + std::countr_zero(fraction), -1074 + static_cast<int>(std::bit_width(fraction))};
  }
  const unsigned long long mantissa = fraction | (1ULL << 52);
  return {biased - 1075 + std::countr_zero(mantissa), biased - 1022};
}

// The power of ten of the last non-zero digit of the exact decimal value of a
// finite ax > 0. A double M * 2^-k (M odd, k > 0) has exactly k decimals, the
// last a 5; an integer's last non-zero digit is read from its exact digits.
int Last_Digit_Power(double ax) {
  const int lowest = Layout_Of(ax).lowest_bit;
  if (lowest < 0) return lowest;
  const Digits whole = Print_Real('f', 0, ax);  // "1200."
  const std::string_view integer = whole.view().substr(0, whole.size - 1);
  const std::size_t last = integer.find_last_not_of('0');
  return static_cast<int>(integer.size() - 1 - last);
}

// Whether ax > 0 can be an exact tie with `digits` decimals. A tie ends in a 5
// at some power of ten p, so it is odd * 5^(p+1) * 2^p: its last set bit is at
// 2^p. In fixed form p is -(digits + 1); in exponent form p is the exponent
// less digits + 1, and the exponent lies within a step of log10(ax). Most
// values fail this at once, and only the rest need the probe conversion.
bool Tie_Possible(double ax, int digits, char form) {
  const Binary_Layout layout = Layout_Of(ax);
  if (form == 'f') return layout.lowest_bit == -(digits + 1);
  const int e = layout.exponent;
  const int exponent = layout.lowest_bit + digits + 1;
  // floor(log10(ax)) lies between floor((e-1) log10 2) and floor(e log10 2),
  // and rounding up may add one; a margin of one more on each side is cheap.
  const int low = static_cast<int>(std::floor((e - 1) * 0.30102999566398120)) - 1;
  const int high = static_cast<int>(std::floor(e * 0.30102999566398120)) + 2;
  return exponent >= low && exponent <= high;
}

// The decimal exponent written after the 'e' of a conversion ("e+05", "e-123").
int Exponent_Of(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int exponent = 0;
  std::from_chars(text.data(), text.data() + text.size(), exponent);
  return exponent;
}

// Conversion of |x| with `digits` decimals in fixed ('f') or exponent ('e')
// form, correctly rounded from the binary value, with an exact tie rounded away
// from zero as the Fortran runtime rounds (a plain conversion would round it to
// even). A tie is a value whose exact decimal ends in a 5 just after the last
// printed digit; the next double above it then rounds the right way. Only a
// value that can be a tie pays for the probe conversion with one more digit.
Digits Convert_Rounded(double ax, int digits, char form) {
  if (ax > 0.0 && Tie_Possible(ax, digits, form)) {
    const Digits probe = Print_Real(form, digits + 1, ax);
    const std::string_view text = probe.view();
    const std::size_t mantissa_end = form == 'f' ? text.size() : text.find('e');
    if (mantissa_end != std::string_view::npos && mantissa_end > 0 &&
        text[mantissa_end - 1] == '5') {
      int probe_last = -(digits + 1);
      if (form == 'e') probe_last += Exponent_Of(text.substr(mantissa_end + 1));
      if (Last_Digit_Power(ax) == probe_last) ax = std::nextafter(ax, INFINITY);
    }
  }
  return Print_Real(form, digits, ax);
}

bool All_Zero_Digits(std::string_view s) {
  for (char c : s) {
    if (c >= '1' && c <= '9') return false;
  }
  return true;
}

// Right-justifies sign, digits and suffix in w characters (asterisks when they
// do not fit), with a comma for the decimal point in comma mode.
void Append_Signed(std::string& out, bool negative, std::string_view digits,
                   std::string_view suffix, int w, bool comma) {
  const std::size_t size = (negative ? 1 : 0) + digits.size() + suffix.size();
  if (size > static_cast<std::size_t>(w)) {
    Append_Asterisks(out, w);
    return;
  }
  // One growth of the line, then the field written in place.
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(w), ' ');
  char* at = out.data() + start + (static_cast<std::size_t>(w) - size);
  if (negative) *at++ = '-';
  for (char c : digits) *at++ = comma && c == '.' ? ',' : c;
  for (char c : suffix) *at++ = c;
}

}  // namespace

void Append_I(std::string& out, long long n, int w) {
  if (w <= 0) {
    Append_I0(out, n);
    return;
  }
  Append_Justified(out, std::to_string(n), w);
}

void Append_I0(std::string& out, long long n) { out.append(std::to_string(n)); }

// A negative value that rounds to zero in the field prints without its sign
// ("0.00", not "-0.00"), and so does a negative zero: a table of results then
// never shows a signed zero beside its unsigned twins.
void Append_F(std::string& out, double x, int w, int d, bool comma) {
  if (w <= 0) return;
  if (!std::isfinite(x)) {
    Append_Non_Finite(out, x, w);
    return;
  }
  if (d < 0) d = 0;
  if (d >= w) {  // the separator and d digits alone overflow the field
    Append_Asterisks(out, w);
    return;
  }
  const Digits converted = Convert_Rounded(std::fabs(x), d, 'f');  // "123.45", "0.50", "12."
  std::string_view digits = converted.view();
  const bool negative = std::signbit(x) && !All_Zero_Digits(digits);
  // The leading 0 of a magnitude below 1 is optional: dropped when the field is short.
  if (digits.size() + (negative ? 1 : 0) > static_cast<std::size_t>(w) && d > 0 &&
      digits.size() > 1 && digits[0] == '0' && digits[1] == '.') {
    digits.remove_prefix(1);
  }
  Append_Signed(out, negative, digits, {}, w, comma);
}

void Append_ES(std::string& out, double x, int w, int d, bool comma) {
  if (w <= 0) return;
  if (!std::isfinite(x)) {
    Append_Non_Finite(out, x, w);
    return;
  }
  if (d < 0) d = 0;
  if (d + 2 > w) {  // a digit, the separator and d digits alone overflow the field
    Append_Asterisks(out, w);
    return;
  }
  int exponent = 0;
  const bool negative = std::signbit(x) && x != 0.0;
  // x is zero or converted with the exponent read off; the mantissa text is
  // "0.000" for zero and the leading part of "1.23e+05" otherwise.
  const Digits converted = Convert_Rounded(std::fabs(x), d, 'e');
  std::string_view mantissa = converted.view();
  const std::size_t at = mantissa.find('e');
  if (at != std::string_view::npos) {
    exponent = Exponent_Of(mantissa.substr(at + 1));
    mantissa = mantissa.substr(0, at);
  }
  if (x == 0.0) exponent = 0;
  const int ae = std::abs(exponent);
  // "E+05" up to 99, "-123" up to 999, written digit by digit.
  char exp_text[4];
  std::size_t exp_size = 0;
  if (ae > 999) {
    Append_Asterisks(out, w);
    return;
  }
  if (ae <= 99) exp_text[exp_size++] = 'E';
  exp_text[exp_size++] = exponent < 0 ? '-' : '+';
  if (ae > 99) exp_text[exp_size++] = static_cast<char>('0' + ae / 100);
  exp_text[exp_size++] = static_cast<char>('0' + ae / 10 % 10);
  exp_text[exp_size++] = static_cast<char>('0' + ae % 10);
  Append_Signed(out, negative, mantissa, {exp_text, exp_size}, w, comma);
}

void Append_A(std::string& out, std::string_view text, int w) {
  if (w <= 0) return;
  const auto width = static_cast<std::size_t>(w);
  if (text.size() >= width) {
    out.append(text.substr(0, width));
  } else {
    out.append(width - text.size(), ' ');
    out.append(text);
  }
}

void Append_X(std::string& out, int n) {
  if (n > 0) out.append(static_cast<std::size_t>(n), ' ');
}

std::string Format_I(long long n, int w) {
  std::string s;
  Append_I(s, n, w);
  return s;
}

std::string Format_I0(long long n) { return std::to_string(n); }

std::string Format_F(double x, int w, int d, bool comma) {
  std::string s;
  Append_F(s, x, w, d, comma);
  return s;
}

std::string Format_ES(double x, int w, int d, bool comma) {
  std::string s;
  Append_ES(s, x, w, d, comma);
  return s;
}

std::string Format_F_Or_ES(double x, int w, int d, bool comma) {
  std::string s = Format_F(x, w, d, comma);
  if (!std::isfinite(x) || s.find('*') == std::string::npos) return s;
  const int decimals = std::max(d, 1);
  return Format_ES(x, std::max(w, decimals + 7), decimals, comma);
}

std::string Format_F0(double x, int d, bool comma) {
  // Wide enough for the 309 digits of the largest double, its sign and separator.
  return Unpadded(Format_F(x, 312 + std::max(d, 0), d, comma));
}

std::string Trimmed_Text(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Unpadded(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : Trimmed_Text(text.substr(first));
}

}  // namespace tarvo
