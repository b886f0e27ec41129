// Report writers checked against fields worked by hand from the magnitude
// rules (blanks counted), and the open-line and heading layouts.
#include "11_services/report_writers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

// Checks report text character by character, so every blank, padding column and line end is part
// of the result. The number tests go through Cell, which formats into a plain string, while the
// others build a model, attach captured sinks to it and then call the writers. Those writers share
// the report's open line: some only append to it, others also end it, so the order of calls
// decides where the newlines fall. The unit label test stands apart, since it reads strings back
// from the model and not from a sink.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The formatter appends to its argument, so starting from an empty string makes the result exactly
// one cell, leading blanks included.
std::string Cell(double x, int W, bool comma = false) {
  std::string s;
  Append_Real_In_Width(s, x, W, comma);
  return s;
}

struct BandCase {
  double x;
  int W;
  const char* expected;
};

// The form depends on the magnitude. Above 0.1 and up to 1000 a cell of 10 has four decimals, from
// 0.001 to 0.1 five, and above 1000 up to 9999999 none; outside these limits it turns to an
// exponent. So 1000.0 prints as 1000.0000 but 1000.4 as 1000. with its point. A three-digit
// exponent drops the letter E to keep the width, as in 1.00+200.
TEST(WriteRealInWidth, FormsByMagnitudeWidth10) {
  const BandCase cases[] = {
      {0.0, 10, "      0.00"},
      {1.0e-13, 10, "      0.00"},     // below 1e-12 counts as zero
      {-1.0e-13, 10, "      0.00"},
      {12345.678, 10, "    12346."},
      {12.5, 10, "   12.5000"},
      {0.05, 10, "   0.05000"},
      {0.0005, 10, "  5.00E-04"},
      {123456789.0, 10, "  1.23E+08"},
      {-0.5, 10, "   -0.5000"},
      // Band edges: each limit belongs to the band below it.
      {9999999.0, 10, "  9999999."},
      {10000000.0, 10, "  1.00E+07"},
      {1000.0, 10, " 1000.0000"},
      {1000.4, 10, "     1000."},
      {0.1, 10, "   0.10000"},
      {0.1000001, 10, "    0.1000"},
      {0.001, 10, "   0.00100"},
      {0.000999, 10, "  9.99E-04"},
      {-9999999.0, 10, " -9999999."},
      {-12345678.0, 10, " -1.23E+07"},
      {-999.5, 10, " -999.5000"},
      {1.0e-11, 10, "  1.00E-11"},
      {1.0e-20, 10, "      0.00"},
      {1.0e200, 10, "  1.00+200"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cell(c.x, c.W), c.expected) << c.x << " in " << c.W;
}

// Two more columns move the outer limits as well as the decimals: whole numbers reach 999999999,
// and the smallest fixed form goes down to 1e-5 instead of 0.001. The change between the two small
// forms moves from 0.1 to 0.001, while the limit at 1000 stays.
TEST(WriteRealInWidth, FormsByMagnitudeWidth12) {
  const BandCase cases[] = {
      {0.0, 12, "      0.0000"},
      {999999999.0, 12, "  999999999."},
      {1.0e9, 12, "  1.0000E+09"},
      {1000.0, 12, " 1000.000000"},
      {1000.5, 12, "       1001."},   // F11.0, the half rounds away from zero
      {0.0011, 12, "    0.001100"},
      {0.001, 12, "   0.0010000"},
      {1.0e-5, 12, "   0.0000100"},
      {9.9e-6, 12, "  9.9000E-06"},
      {-123.456789, 12, " -123.456789"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cell(c.x, c.W), c.expected) << c.x << " in " << c.W;
}

// A negative value that rounds to -1000 in the fixed form (a head shear of
// -1000 lbs) must not print as asterisks: one decimal fewer makes it fit.
TEST(WriteRealInWidth, NegativeThousandDropsADecimalInsteadOfAsterisks) {
  // At width 10, -1000.0000 takes all ten characters and leaves no room for the leading blank, so
  // three decimals are used. The value -999.99999 is below 1000 in magnitude but rounds to the
  // same text, so the fit must be judged on the rounded digits and not on the value.
  const BandCase cases[] = {
      {-1000.0, 10, " -1000.000"},
      {-999.99999, 10, " -1000.000"},
      {-1000.0, 12, " -1000.00000"},
      {-1000.0, 8, " -1000.0"},
      {-1000.0, 9, " -1000.00"},
      {1000.0, 10, " 1000.0000"},  // the positive twin fits as it is
  };
  for (const auto& c : cases) {
    const std::string cell = Cell(c.x, c.W);
    EXPECT_EQ(cell, c.expected) << c.x << " in " << c.W;
    EXPECT_EQ(cell.find('*'), std::string::npos);
  }
}

TEST(WriteRealInWidth, NotANumberAndInfinity) {
  // The words stand after at least two blanks, and what passes the width is cut on the right: 2
  // blanks and 12 letters fill 14 columns, while width 10 keeps only 8 letters.
  EXPECT_EQ(Cell(kNaN, 14), "  Not-a-Number");
  EXPECT_EQ(Cell(kNaN, 16), "    Not-a-Number");
  EXPECT_EQ(Cell(kNaN, 10), "  Not-a-Nu");  // only the first W characters
  EXPECT_EQ(Cell(kInf, 10), "  Infinity");
  EXPECT_EQ(Cell(-kInf, 12), "   -Infinity");
}

TEST(WriteRealInWidth, CellIsAlwaysWCharacters) {
  const double values[] = {0.0, 1e-30, 3e-7, 0.004, 0.5, 7.0, 999.9, -999.99999, 1234.5, -9.9e6, 3e9, -4e15, 1e300};
  // Columns of a table line up only if each cell has its exact width, and neighbouring cells stay
  // apart only because the first character is blank. The values reach each form, including the
  // rounding to -1000 and a three-digit exponent.
  for (int W = 8; W <= 16; ++W) {
    for (double x : values) {
      const std::string cell = Cell(x, W);
      EXPECT_EQ(cell.size(), static_cast<std::size_t>(W)) << x << " in " << W << ": [" << cell << "]";
      EXPECT_EQ(cell.find('*'), std::string::npos) << x << " in " << W << ": [" << cell << "]";
      EXPECT_EQ(cell[0], ' ');
    }
  }
}

TEST(WriteRealInWidth, CommaModeInReportOnly) {
  EXPECT_EQ(Cell(0.0, 10, true), "      0,00");
  EXPECT_EQ(Cell(12.5, 10, true), "   12,5000");
  EXPECT_EQ(Cell(0.0005, 10, true), "  5,00E-04");

  // The model is declared before the sinks, so on leaving the test the sinks are destroyed first,
  // while the model still exists.
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  // The writer reads this flag at each call, so switching it between two cells changes only the
  // later one.
  m.Report.comma = true;
  Write_Real_In_Width(m, 0.0, 10);
  Write_Line_End(m);
  m.Report.comma = false;
  Write_Real_In_Width(m, 0.0, 10);
  Write_Line_End(m);
  EXPECT_EQ(sinks.report(), "      0,00\n      0.00\n");
}

TEST(ReportWriters, CellsShareOneOpenLine) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  Write_Line_End(m);  // nothing open: an empty line
  // These two blanks and the three that pad 12.5000 to ten columns give the five blanks at the
  // start of the expected line.
  Write_Blanks(m, 2);
  Write_Real_In_Width(m, 12.5, 10);
  int w = 5;
  Write_Integer_In_Width(m, 42, w);
  // A text cell of ten is aligned to the right when short, and a longer text keeps its first ten
  // characters, so KL is lost below.
  Write_String10(m, "Depth");
  Write_String10(m, "ABCDEFGHIJKL");
  Write_Line_End(m);
  Write_Blanks(m, 0);  // writes nothing, opens nothing
  // This writer ends the line itself and keeps the trailing blanks of its text. The later call
  // with "tail" first continues the line that the three blanks opened.
  Write_String(m, "ab  ");
  Write_Blanks(m, 3);
  Write_String(m, "tail");
  EXPECT_EQ(w, 5);
  EXPECT_EQ(sinks.report(), "\n     12.5000   42     DepthABCDEFGHIJ\nab  \n   tail\n");
}

TEST(ReportWriters, IntegerWidthOutsideRangeBecomesTen) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  // Widths 1 to 16 are accepted. Any other is replaced by 10, and the new value is written back
  // into the caller's variable, which is why it is checked after the call.
  for (int width : {0, 17, -3}) {
    int w = width;
    Write_Integer_In_Width(m, -73, w);
    Write_Line_End(m);
    EXPECT_EQ(w, 10);
  }
  // Width 1 is in range, so it is not replaced by 10. Unlike the real cells, an integer has no
  // shorter form to fall back on and becomes an asterisk.
  int w1 = 1;
  Write_Integer_In_Width(m, 12, w1);  // too wide for I1
  Write_Line_End(m);
  int w16 = 16;
  Write_Integer_In_Width(m, 7, w16);
  Write_Line_End(m);
  EXPECT_EQ(sinks.report(),
            "       -73\n       -73\n       -73\n*\n               7\n");
}

TEST(ReportWriters, TrimmedString) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  // Each call writes one blank, the text without its trailing blanks, and a line end. Leading and
  // inner blanks stay, so a text starting with two blanks is printed after three, and an empty or
  // blank text leaves a line of one blank.
  Write_Trimmed_String(m, "Pile Length   ");
  Write_Trimmed_String(m, "     ");
  Write_Trimmed_String(m, "");
  Write_Trimmed_String(m, "  inner  blanks ");
  EXPECT_EQ(sinks.report(), " Pile Length\n \n \n   inner  blanks\n");
}

TEST(ReportWriters, CenteredCell10) {
  struct Case {
    int W;
    const char* expected;
  };
  // The W - 10 spare blanks are split with the odd one on the left: width 15 has 5 spare, 3 before
  // and 2 after. Outside 10 to 20 nothing is written.
  const Case cases[] = {
      {10, "ABCDEFGHIJ"},
      {11, " ABCDEFGHIJ"},
      {15, "   ABCDEFGHIJ  "},
      {20, "     ABCDEFGHIJ     "},
      {9, ""},
      {21, ""},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    test::CapturedSinks sinks(m);
    // The mark opens the line beforehand, so the cases that write nothing still have an open line
    // to compare, and the cell is seen to append without ending it.
    Sink_Put(m.Report, "|");
    Write_Centered_Cell10(m, "ABCDEFGHIJ", c.W);
    EXPECT_TRUE(m.Report.line_open);
    EXPECT_EQ(m.Report.line, std::string("|") + c.expected) << "W = " << c.W;
  }
}

TEST(ReportWriters, SoilDisplayNames) {
  // The short names of each criterion, as the two lines read without their centring blanks.
  const char* names[18][2] = {
      {"", ""},
      {"Soft", "Clay"},
      {"Soft Clay", "with User-defined J"},
      {"Stiff Clay", "with Free Water"},
      {"Stiff Clay", "w/o Free Water"},
      {"Stiff Clay w/o", "Free Water, using k"},
      {"Sand", "(Reese, et al.)"},
      {"API", "Sand"},
      {"Liquefied", "Sand"},
      {"Liq. Sand", "Hybrid Model"},
      {"Weak", "Rock"},
      {"Strong Rock", "(Vuggy Limestone)"},
      {"Piedmont", "Residual Soil"},
      {"Massive", "Rock"},
      {"Loess", ""},
      {"Cemented", "Silt"},
      {"Elastic", "Subgrade"},
      {"User Input", "p-y Curves"},
  };
  // A blank text has no first non-blank position, and substr would throw on npos, so that case
  // returns early.
  auto trim = [](const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
  };
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  for (int i = 1; i <= 17; ++i) {
    for (int line = 1; line <= 2; ++line) {
      // The name writers append, so the line is emptied to measure one cell at a time.
      m.Report.line.clear();
      if (line == 1) {
        Write_Soil_Name_Line1(m, i);
      } else {
        Write_Soil_Name_Line2(m, i);
      }
      EXPECT_EQ(m.Report.line.size(), 19u) << i << "/" << line;
      EXPECT_EQ(trim(m.Report.line), names[i][line - 1]) << i << "/" << line;
    }
  }
  m.Report.line.clear();
  // The trimmed comparison above cannot see a shifted name, so some cells are compared whole. The
  // odd blank has no fixed side: the 14 characters of "Stiff Clay w/o" have 2 blanks before and 3
  // after, while the 10 of "User Input" have 5 and 4.
  Write_Soil_Name_Line1(m, 5);
  Write_Soil_Name_Line2(m, 11);
  Write_Soil_Name_Line2(m, 14);
  Write_Soil_Name_Line1(m, 17);
  EXPECT_EQ(m.Report.line, std::string("  Stiff Clay w/o   ") + " (Vuggy Limestone) " + std::string(19, ' ') +
                                "     User Input    ");
  // Without a display name the columns stay: 19 blanks.
  m.Report.line.clear();
  Write_Soil_Name_Line1(m, 0);
  Write_Soil_Name_Line2(m, 18);
  EXPECT_EQ(m.Report.line, std::string(38, ' '));
}

TEST(ReportWriters, CenteredHeadingBlock) {
  const std::string rule(80, '-');
  struct Case {
    std::string text;
    int column;
  };
  // The starting column, counted from 1, is 41 less half the length rounded down: 20 and 21
  // characters both give 31, and 80 characters start at column 1.
  const Case cases[] = {
      {std::string(20, 'a'), 31},
      {std::string(21, 'b'), 31},
      {std::string(41, 'c'), 21},
      {std::string(80, 'd'), 1},
      {std::string(1, 'e'), 41},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    test::CapturedSinks sinks(m);
    Print_Centered_Heading(m, c.text);
    EXPECT_EQ(sinks.report(), "\n" + rule + "\n" + std::string(c.column - 1, ' ') + c.text + "\n" + rule + "\n\n")
        << c.text.size() << " characters";
  }
  // An open line is ended instead of writing the empty line.
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  Sink_Put(m.Report, "open");
  Print_Centered_Heading(m, "Pile Response");  // 13 characters: column 35
  EXPECT_EQ(sinks.report(), "open\n" + rule + "\n" + std::string(34, ' ') + "Pile Response\n" + rule + "\n\n");
}

TEST(ReportWriters, PYTableHeader) {
  const std::string rule = "---------------   ---------------";
  struct Case {
    int units;
    std::string heading;
  };
  const Case cases[] = {
      {1, "   y, inches         p, lbs/in   \n"},
      {2, "   y, meters          p, kN/m    \n"},
      {3, ""},
      {0, ""},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    test::CapturedSinks sinks(m);
    // With no line open the header begins with an empty line. The second call finds "x" open and
    // only ends that line.
    Write_PY_Table_Header(m, c.units);
    Sink_Put(m.Report, "x");
    Write_PY_Table_Header(m, c.units);
    const std::string block = c.heading + rule + "\n";
    EXPECT_EQ(sinks.report(), "\n" + block + "x\n" + block) << "units " << c.units;
    // An unknown unit code writes no heading but still writes the rule. A heading counts 34 with
    // its newline, so its text is as wide as the rule of 33.
    if (!c.heading.empty()) {
      EXPECT_EQ(c.heading.size(), 34u);
    }
  }
  EXPECT_EQ(rule.size(), 33u);
}

TEST(ReportWriters, PYTableRowCells) {
  struct Case {
    double y, p;
    const char* expected;
  };
  // The form is chosen on the value before rounding: -99999999.99 still prints as a whole number
  // and rounds to nine digits, while 99999999.995 already takes the exponent form.
  const Case cases[] = {
      {0.0, kNaN, "       0.00000      Not-a-Number"},
      {0.5, 1234.5678, "       0.50000        1234.56780"},
      {-1.0e-13, 123456.7, "       0.00000           123457."},
      {0.001, 1.0e9, "    0.00100000       1.00000E+09"},
      {1.0e-5, -99999999.99, "    0.00001000       -100000000."},
      {9.0e-6, 99999999.995, "   9.00000E-06       1.00000E+08"},
      {-2.5, -0.0001, "      -2.50000       -0.00010000"},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    test::CapturedSinks sinks(m);
    Write_PY_Table_Row(m, c.y, c.p);
    EXPECT_EQ(sinks.report(), std::string(c.expected) + "\n") << c.y << ", " << c.p;
    EXPECT_EQ(std::string(c.expected).size(), 32u);
  }
}

// A negative resistance of 10000 or more has more digits than F11.5 holds; the
// cell drops decimals until it fits instead of printing asterisks.
TEST(ReportWriters, PYTableRowNegativeLargeResistanceFits) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  Write_PY_Table_Row(m, 1.5, -12345.6);
  // With five decimals this takes 12 characters. Four decimals round it up to -100000.0000, which
  // is again 12, so only three decimals fit the 11 columns.
  Write_PY_Table_Row(m, 1.5, -99999.99999);
  EXPECT_EQ(sinks.report(),
            "       1.50000       -12345.6000\n"
            "       1.50000       -100000.000\n");
}

TEST(ReportWriters, PYTableRowCommaMode) {
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  m.Report.comma = true;
  Write_PY_Table_Row(m, 0.0, 2.25);
  EXPECT_EQ(sinks.report(), "       0,00000           2,25000\n");
}

TEST(SetUnitLabels, BothUnitSystems) {
  auto mp = Make_Model();
  auto& m = *mp;
  // A marker that must survive both calls below, showing that this label is left alone.
  m.UnitLabelEI8 = "kept";
  Set_Unit_Labels(m, 1);
  // The labels are copied here because the next call overwrites them in the model.
  const std::string us[] = {m.UnitLabelDepth, m.UnitLabelSmallLength, m.UnitLabelLength, m.UnitLabelForce,
                            m.UnitLabelStress, m.UnitLabelSoilStress, m.UnitLabelForcePerLength,
                            m.UnitLabelUnitWeight, m.UnitLabelForcePerVolume, m.UnitLabelMoment,
                            m.UnitLabelMoment8};
  const std::string us_expected[] = {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb",
                                     "in-lb   "};
  Set_Unit_Labels(m, 2);
  const std::string si[] = {m.UnitLabelDepth, m.UnitLabelSmallLength, m.UnitLabelLength, m.UnitLabelForce,
                            m.UnitLabelStress, m.UnitLabelSoilStress, m.UnitLabelForcePerLength,
                            m.UnitLabelUnitWeight, m.UnitLabelForcePerVolume, m.UnitLabelMoment,
                            m.UnitLabelMoment8};
  const std::string si_expected[] = {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ",
                                     "kN-m    "};
  // Each label keeps one length in both unit systems, padded with blanks where the text is
  // shorter, such as "ft" and "m ", so a change of units does not shift the text after it.
  const std::size_t lengths[] = {2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 8};
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(us[i], us_expected[i]) << i;
    EXPECT_EQ(si[i], si_expected[i]) << i;
    EXPECT_EQ(us[i].size(), lengths[i]) << i;
    EXPECT_EQ(si[i].size(), lengths[i]) << i;
  }
  EXPECT_EQ(m.UnitLabelSlash + m.UnitLabelDash + m.UnitLabelTwo + m.UnitLabelThree + m.UnitLabelFour +
                m.UnitLabelPower,
            "/-234**");
  EXPECT_EQ(m.UnitLabelEI8, "kept");  // the section driver's own label
  // Back to US customary: nothing of the SI texts remains.
  Set_Unit_Labels(m, 1);
  EXPECT_EQ(m.UnitLabelMoment8, "in-lb   ");
  EXPECT_EQ(m.UnitLabelForcePerVolume, "pci  ");
}

TEST(ReportWriters, LabelLinesPutTheValueAtColumn58) {
  const std::string long_label(60, 'L');
  // The label is padded to 55 characters, 11 and 44 here, so the equals sign is at column 56 and
  // the value follows at 58. A longer label is not cut and pushes the value to the right.
  EXPECT_EQ(Label_Equals("Pile Length"), "Pile Length" + std::string(44, ' ') + "= ");
  EXPECT_EQ(Label_Equals(long_label), long_label + "= ");
  std::string line = "ab";
  // Padding to column 5 fills four characters, so that the next text starts in the fifth. A line
  // already past the column is left as it is.
  Pad_To_Column(line, 5);
  EXPECT_EQ(line, "ab  ");
  Pad_To_Column(line, 2);
  EXPECT_EQ(line, "ab  ");
  auto mp = Make_Model();
  auto& m = *mp;
  test::CapturedSinks sinks(m);
  // The text itself starts at column 56, so the caller supplies the equals sign and the blanks
  // after it.
  Write_Label_Text(m, "Direction", "=     Positive");
  EXPECT_EQ(sinks.report(), "Direction" + std::string(46, ' ') + "=     Positive\n");
}

TEST(ReportWriters, NameFieldsAreCutOrPaddedTo256Characters) {
  EXPECT_EQ(Name_Field_256(""), std::string(256, ' '));
  EXPECT_EQ(Name_Field_256("W14X90"), "W14X90" + std::string(250, ' '));
  // A name keeps its own trailing blanks inside the field.
  EXPECT_EQ(Name_Field_256("A  "), "A" + std::string(255, ' '));
  const std::string long_name = std::string(256, 'N') + "cut";
  EXPECT_EQ(Name_Field_256(long_name), std::string(256, 'N'));
}

}  // namespace
}  // namespace tarvo
