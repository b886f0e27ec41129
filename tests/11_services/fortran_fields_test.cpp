// Field edits checked against results worked by hand from the Fortran edit
// rules: right-justified, rounded half away from zero on the exact binary value,
// asterisks when the digits do not fit.
#include "11_services/fortran_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tarvo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FixedCase {
  double x;
  int w, d;
  const char* expected;
};

TEST(FortranFields, FixedPointTable) {
  const FixedCase cases[] = {
      {0.5, 4, 2, "0.50"},          // room for the leading 0
      {0.5, 3, 2, ".50"},           // no room: the 0 goes
      {-0.5, 5, 2, "-0.50"},
      {-0.5, 4, 2, "-.50"},
      {-0.5, 3, 2, "***"},
      {12345.678, 9, 0, "   12346."}, // d = 0 still ends with the separator
      {7.0, 4, 0, "  7."},
      {-7.0, 4, 0, " -7."},
      {123.456, 6, 2, "123.46"},
      {1234.5, 6, 2, "******"},
      {1000.0, 9, 4, "1000.0000"},
      {-1000.0, 9, 4, "*********"}, // one column short
      {1.0e20, 10, 2, "**********"},
      {0.0, 9, 2, "     0.00"},
      {3.14159, 8, 3, "   3.142"},
      {-2.71828, 8, 3, "  -2.718"},
      {0.0009, 6, 3, " 0.001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format_F(c.x, c.w, c.d), c.expected) << "F" << c.w << "." << c.d << " of " << c.x;
  }
}

TEST(FortranFields, ExactTiesRoundAwayFromZeroOthersByTheirBinaryValue) {
  const FixedCase cases[] = {
      {0.125, 5, 2, " 0.13"},   // exactly representable tie
      {-0.125, 5, 2, "-0.13"},
      {0.375, 5, 2, " 0.38"},
      {2.5, 3, 0, " 3."},
      {-2.5, 3, 0, "-3."},
      {1.005, 5, 2, " 1.00"},   // the double lies just below 1.005
      {1.015, 5, 2, " 1.01"},   // likewise 1.01499999...
      {0.045, 6, 2, "  0.04"},  // 0.04499999...
      {1.125, 6, 2, "  1.13"},
      {0.5, 3, 0, " 1."},
      {-0.5, 3, 0, "-1."},
      {0.00048828125, 15, 10, "   0.0004882813"},          // 2^-11, eleven decimals
      {9.5367431640625e-07, 22, 19, " 0.0000009536743164063"},  // 2^-20
      {0.00048828125, 15, 11, "  0.00048828125"},          // all decimals shown: no rounding
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format_F(c.x, c.w, c.d), c.expected) << "F" << c.w << "." << c.d << " of " << c.x;
  }
}

TEST(FortranFields, NegativeValuesRoundingToZeroPrintUnsigned) {
  EXPECT_EQ(Format_F(-0.001, 6, 2), "  0.00");
  EXPECT_EQ(Format_F(-0.0, 6, 2), "  0.00");
  EXPECT_EQ(Format_F(-0.4, 3, 0), " 0.");
  EXPECT_EQ(Format_F(-0.005, 6, 2), " -0.01");  // a tie rounds away, so it keeps its sign
  EXPECT_EQ(Format_ES(-0.0, 9, 2), " 0.00E+00");
}

struct SciCase {
  double x;
  int w, d;
  const char* expected;
};

TEST(FortranFields, ScientificTable) {
  const SciCase cases[] = {
      {0.0, 9, 2, " 0.00E+00"},
      {123456789.0, 9, 2, " 1.23E+08"},
      {0.0005, 9, 2, " 5.00E-04"},
      {-0.00125, 9, 2, "-1.25E-03"},
      {9.9996, 9, 2, " 1.00E+01"},        // rounding carries into the exponent
      {9.995, 9, 2, " 9.99E+00"},         // the double lies below 9.995
      {125.0, 8, 1, " 1.3E+02"},          // exact tie, away from zero
      {-0.0625, 8, 1, "-6.3E-02"},
      {1.0e-100, 9, 2, " 1.00-100"},      // three exponent digits drop the E
      {-1.5e100, 9, 2, "-1.50+100"},
      {1.5e100, 8, 2, "1.50+100"},
      {-1.5e100, 8, 2, "********"},
      {1.0, 15, 7, "  1.0000000E+00"},
      {-2.5e-7, 15, 7, " -2.5000000E-07"},
      {1.0e5, 4, 2, "****"},
      {1.0, 7, 0, " 1.E+00"},
      {4.9e-324, 12, 3, "   4.941-324"}, // smallest subnormal
      {9.5, 7, 0, " 1.E+01"},             // tie carrying into the exponent
      {99.5, 8, 1, " 1.0E+02"},
      {-99.5, 8, 1, "-1.0E+02"},
      {1.25e15, 8, 1, " 1.3E+15"},        // an integer tie far from the units digit
      {1.35e15, 8, 1, " 1.4E+15"},
      {0.00048828125, 13, 6, " 4.882813E-04"},  // 2^-11
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format_ES(c.x, c.w, c.d), c.expected) << "ES" << c.w << "." << c.d << " of " << c.x;
  }
}

TEST(FortranFields, NonFiniteValues) {
  EXPECT_EQ(Format_F(kNaN, 14, 2), "  Not-a-Number");
  EXPECT_EQ(Format_F(kNaN, 12, 2), "Not-a-Number");
  EXPECT_EQ(Format_F(kNaN, 6, 2), "Not-a-");  // cut to the field
  EXPECT_EQ(Format_ES(kNaN, 15, 7), "   Not-a-Number");
  EXPECT_EQ(Format_F(kInf, 9, 2), " Infinity");
  EXPECT_EQ(Format_F(-kInf, 5, 2), " -Inf");
  EXPECT_EQ(Format_ES(-kInf, 10, 2), " -Infinity");
  EXPECT_EQ(Format_F(kInf, 2, 1), "**");
}

TEST(FortranFields, CommaModeChangesOnlyTheSeparator) {
  EXPECT_EQ(Format_F(3.25, 6, 1, true), "   3,3");
  EXPECT_EQ(Format_F(0.0, 9, 2, true), "     0,00");
  EXPECT_EQ(Format_F(12.0, 4, 0, true), " 12,");
  EXPECT_EQ(Format_ES(-1.5e-3, 10, 2, true), " -1,50E-03");
  EXPECT_EQ(Format_F(-0.5, 4, 2, true), "-,50");
  EXPECT_EQ(Format_F(1234.5, 6, 2, true), "******");
}

TEST(FortranFields, IntegersTextsAndBlanks) {
  EXPECT_EQ(Format_I(42, 5), "   42");
  EXPECT_EQ(Format_I(-42, 3), "-42");
  EXPECT_EQ(Format_I(-420, 3), "***");
  EXPECT_EQ(Format_I(0, 1), "0");
  EXPECT_EQ(Format_I(7, 0), "7");  // no width: the number at its own length
  EXPECT_EQ(Format_I0(-12), "-12");
  EXPECT_EQ(Format_I0(123456789012LL), "123456789012");

  std::string s = "x";
  Append_A(s, "abc", 5);
  Append_A(s, "abcdef", 3);
  Append_A(s, "xyz", 3);
  Append_A(s, "never", 0);
  Append_X(s, 2);
  Append_X(s, 0);
  Append_X(s, -3);
  Append_I0(s, 9);
  EXPECT_EQ(s, "x  abcabcxyz  9");
}

TEST(FortranFields, AppendFormsEqualFormatForms) {
  std::string s = "|";
  Append_F(s, 2.5, 6, 2);
  Append_ES(s, 2.5, 10, 2, true);
  Append_I(s, 5, 3);
  EXPECT_EQ(s, "|  2.50  2,50E+00  5");
}

TEST(FortranFields, F0AndTrimmedTexts) {
  EXPECT_EQ(Format_F0(12.3456, 3), "12.346");
  EXPECT_EQ(Format_F0(-0.5, 2, true), "-0,50");
  EXPECT_EQ(Format_F0(0.0, 0), "0.");
  EXPECT_EQ(Format_F0(kNaN, 3), "Not-a-Number");
  EXPECT_EQ(Trimmed_Text("kN/m  "), "kN/m");
  EXPECT_EQ(Trimmed_Text("  in "), "  in");
  EXPECT_EQ(Trimmed_Text("   "), "");
  EXPECT_EQ(Unpadded("   1.50  "), "1.50");
  EXPECT_EQ(Unpadded(Format_F(1.0e10, 15, 4)), "***************");
  EXPECT_EQ(Unpadded(""), "");
}

// F0.d has no field to overflow: the largest values print all their digits
// (those of their exact binary value) and read back as themselves.
TEST(FortranFields, F0NeverWritesAsterisks) {
  for (double x : {1.0e45, -1.0e40, 2.5e200, -1.7976931348623157e308}) {
    const std::string text = Format_F0(x, 2);
    EXPECT_EQ(text.find('*'), std::string::npos) << text;
    EXPECT_EQ(std::stod(text), x) << text;
  }
  EXPECT_EQ(Format_F0(std::ldexp(1.0, 140), 1, true), "1393796574908163946345982392040522594123776,0");
  EXPECT_EQ(Format_F0(-1.7976931348623157e308, 0).size(), 1u + 309u + 1u);
}

// A value written into a message: Fw.d while its digits fit, else ESw.d in a
// field wide enough for it, never asterisks.
TEST(FortranFields, FixedPointFallsBackToScientificWhenItDoesNotFit) {
  EXPECT_EQ(Format_F_Or_ES(95.0, 12, 3), "      95.000");
  EXPECT_EQ(Format_F_Or_ES(-9999999.0, 12, 3), "-9999999.000");
  EXPECT_EQ(Format_F_Or_ES(1.0e20, 12, 3), "   1.000E+20");
  EXPECT_EQ(Format_F_Or_ES(-1.0e9, 12, 3, true), "  -1,000E+09");
  EXPECT_EQ(Format_F_Or_ES(-2.5e300, 12, 3), "  -2.500+300");
  EXPECT_EQ(Format_F_Or_ES(12.0, 3, 0), "12.");
  EXPECT_EQ(Format_F_Or_ES(123.0, 3, 0), " 1.2E+02");
  EXPECT_EQ(Format_F_Or_ES(kNaN, 12, 3), Format_F(kNaN, 12, 3));
}

}  // namespace
}  // namespace tarvo
