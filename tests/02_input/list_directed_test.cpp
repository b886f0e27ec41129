/*
 * Checks how values, words and whole lines are taken from the loaded input, and how a read that
 * cannot be completed is reported. Each test loads text into a fresh model, calls a read function
 * and compares what came back with the position and error code left in the model. Both carry over
 * from read to read: the position says which line comes next, and a recorded error stops the list
 * reads that follow. Text given as a string covers the list rules, while files written to a
 * scratch directory cover line ends, trimming and the cut at column 256.
 */
#include "02_input/list_directed.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Load_Input_Text;

// A read of (integer a, real b, integer c), each preset to -1.
struct ValueCase {
  const char* name;
  const char* text;
  // Input error 91 is recorded as 191, and 0 means the read succeeded.
  int status;            // i_Error_Code after the read
  int a;
  double b;
  int c;
  std::size_t next;      // 0-based index of the next line after the read
};

TEST(ReadList, SeparatorsContinuationSlashAndBadValues) {
  // An expected -1 marks a field the read left at its preset, through a null value, a slash or an
  // error. Fields before a bad value keep what was read: "1 2.5 3." fails on the third field but
  // leaves 1 and 2.5 in place. In "2* 9" the two null values pass over a and b, so 9 lands in c.
  const ValueCase cases[] = {
      {"blanks", "1 2.5 3\nnext", 0, 1, 2.5, 3, 1},
      {"commas", "1,2.5,3\nnext", 0, 1, 2.5, 3, 1},
      {"blanks and commas", "  1 , 2.5 ,3\nnext", 0, 1, 2.5, 3, 1},
      {"tabs", "1\t2.5\t3", 0, 1, 2.5, 3, 1},
      {"split over lines", "1 2.5\n3\nnext", 0, 1, 2.5, 3, 2},
      {"blank lines passed over", "\n   \n1\n\n2.5 3\nnext", 0, 1, 2.5, 3, 5},
      {"surplus ignored", "1 2.5 3 4 5 abc\nnext", 0, 1, 2.5, 3, 1},
      {"slash keeps the rest", "1 /\nnext", 0, 1, -1.0, -1, 1},
      {"slash alone", "/\nnext", 0, -1, -1.0, -1, 1},
      {"slash right after a value", "1 2.5/ 7\nnext", 0, 1, 2.5, -1, 1},
      {"null value between commas", "1,,3\nnext", 0, 1, -1.0, 3, 1},
      {"leading comma is a null value", ",2.5,3", 0, -1, 2.5, 3, 1},
      {"comma at line start after a value", "1\n,2.5 3", 0, 1, 2.5, 3, 2},
      {"integer in a real field", "1 2 3", 0, 1, 2.0, 3, 1},
      {"exponent forms", "-4 1.5E3 +7", 0, -4, 1500.0, 7, 1},
      {"D exponent", "1 2.5d-1 3", 0, 1, 0.25, 3, 1},
      {"trailing point", "1 2. 3", 0, 1, 2.0, 3, 1},
      {"leading point", "1 .5 3", 0, 1, 0.5, 3, 1},
      {"repeat count", "3*7\nnext", 0, 7, 7.0, 7, 1},
      {"repeat count of null values", "2* 9\nnext", 0, -1, -1.0, 9, 1},
      {"repeat count beyond the fields", "1 5*2\nnext", 0, 1, 2.0, 2, 1},
      {"zero repeat count", "0*5 2.5 3", 191, -1, -1.0, -1, 1},
      {"real in an integer field", "1.5 2.5 3", 191, -1, -1.0, -1, 1},
      {"integer with a point", "1 2.5 3.", 191, 1, 2.5, -1, 1},
      {"word in a real field", "1 abc 3", 191, 1, -1.0, -1, 1},
      {"integer overflow", "99999999999 2.5 3", 191, -1, -1.0, -1, 1},
      {"real overflow", "1 1e999 3", 191, 1, -1.0, -1, 1},
      {"real underflow reads as zero", "1 1e-999 3", 0, 1, 0.0, 3, 1},
      {"not a number", "1 nan 3", 191, 1, -1.0, -1, 1},
      {"sign only", "1 - 3", 191, 1, -1.0, -1, 1},
      {"file ends inside the read", "1 2.5", 191, 1, 2.5, -1, 1},
      {"empty file", "", 191, -1, -1.0, -1, 0},
      {"only blank lines", "\n\n", 191, -1, -1.0, -1, 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    Load_Input_Text(m, k.text);
    int a = -1, c = -1;
    double b = -1.0;
    const bool ok = Read_List(m, {a, b, c});
    EXPECT_EQ(ok, k.status == 0);
    EXPECT_EQ(m.i_Error_Code, k.status);
    EXPECT_EQ(a, k.a);
    // Exact comparison works because the finite reals expected here, such as 0.25 and 1500, have
    // exact binary forms.
    EXPECT_EQ(b, k.b);
    EXPECT_EQ(c, k.c);
    // The position moves by whole lines, so surplus text on the last line used is dropped. In
    // "blank lines passed over" the values end on index 4 and the next read starts at 5.
    EXPECT_EQ(m.Input.next, k.next);
    const std::string report = sinks.report();
    const std::string messages = sinks.messages();
    if (k.status != 0) {
      EXPECT_TRUE(Contains(report, "**** Input Data Error No. 91 ****"));
      EXPECT_TRUE(Contains(messages, "**** Input Data Error No. 91 ****"));
      EXPECT_TRUE(Contains(report, "INP00091"));
    } else {
      EXPECT_EQ(report, "");
    }
  }
}

TEST(ReadList, ErrorBlockShowsTheLineOrTheEndOfFile) {
  {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    Load_Input_Text(m, "TARVOP11\n1 2 3\n  7   1.5   9\n");
    m.Input.next = 2;
    int a = 0, b = 0, c = 0;
    EXPECT_FALSE(Read_List(m, {a, b, c}));
    const std::string report = sinks.report();
    EXPECT_TRUE(Contains(report, "Problem:  The value 1.5 in line 3 of the input data file is "
                                 "not an integer number (no decimal point)."));
    EXPECT_TRUE(Contains(report, "\n            7   1.5   9\n"));
  }
  {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    Load_Input_Text(m, "3\n");
    int a = 0, b = 0;
    EXPECT_FALSE(Read_List(m, {a, b}));
    EXPECT_TRUE(Contains(sinks.messages(), "ended before all data were read"));
  }
}

// An unquoted word ends at a blank or comma. Quotes of either kind are removed, blanks inside them
// are kept, and a doubled quote stands for one.
TEST(ReadList, TextFieldsTakeOneWordOrAQuotedText) {
  struct TextCase {
    const char* text;
    const char* word;
  } cases[] = {{"ACI318", "ACI318"},
               {"  'ACI318'  more", "ACI318"},
               {"\"Eurocode2\"", "Eurocode2"},
               {"'it''s here', 5", "it's here"},
               {"AASHTO,ACI318", "AASHTO"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    auto mp = Make_Model();
    auto& m = *mp;
    Load_Input_Text(m, k.text);
    std::string word;
    EXPECT_TRUE(Read_List(m, {word}));
    EXPECT_EQ(word, k.word);
  }
}

TEST(ReadList, NothingIsReadOnceAnErrorIsRecorded) {
  auto mp = Make_Model();
  auto& m = *mp;
  Load_Input_Text(m, "5\n");
  // Any earlier error, here 155, must block the read before it touches the field or the position.
  m.i_Error_Code = 155;
  int a = -1;
  EXPECT_FALSE(Read_List(m, {a}));
  EXPECT_EQ(a, -1);
  EXPECT_EQ(m.Input.next, 0u);
}

TEST(ReadLine, LinesAreCutAndTrimmedAsLoaded) {
  test::ScratchDir dir;
  // The line has 260 characters; the cut at 256 keeps the 250 x's and "abcdef".
  const std::string long_line = std::string(250, 'x') + "abcdefghij";
  test::Write_File(dir / "in.dat", "TARVOP11\r\nEND   \r\n" + long_line + "\n  lead\t \nlast");
  auto mp = Make_Model();
  auto& m = *mp;
  ASSERT_TRUE(test::Load_Input_File_At(m, dir / "in.dat"));
  // The last line counts although it has no line end.
  ASSERT_EQ(m.Input.lines.size(), 5u);
  std::string line;
  ASSERT_TRUE(Read_Line(m, line));
  EXPECT_EQ(line, "TARVOP11");
  ASSERT_TRUE(Read_Line(m, line));
  EXPECT_EQ(line, "END");
  ASSERT_TRUE(Read_Line(m, line));
  EXPECT_EQ(line, std::string(250, 'x') + "abcdef");
  ASSERT_NE(Peek_Line(m), nullptr);
  // Trimming stops at the tab: only the blank after it goes, and leading blanks stay. Peeking does
  // not advance, so the next read returns this same line.
  EXPECT_EQ(*Peek_Line(m), "  lead\t");
  ASSERT_TRUE(Read_Line(m, line));
  ASSERT_TRUE(Read_Line(m, line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(Read_Line(m, line));
  EXPECT_EQ(Peek_Line(m), nullptr);
  // Running out of lines is no error for Read_Line, unlike Read_Required_Line.
  EXPECT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(Padded_Input_Line("END").size(), 256u);
  EXPECT_FALSE(test::Load_Input_File_At(m, dir / "missing.dat"));
}

// Values the read needs past column 256 are named on their own line, not on the
// next one; text past it that the read does not need stays ignored.
TEST(ReadList, ValuePastColumn256IsError91NamingItsLine) {
  // After 250 blanks, "1.0" fills columns 251 to 253. In the first case "2.0" then starts at
  // column 261; in the second only "12" of 123456 lies within the limit and must not be taken as
  // the value.
  const std::string pad(250, ' ');
  const struct {
    const char* name;
    std::string line2;
    bool error;
  } cases[] = {
      {"second value past the column", pad + "1.0       2.0", true},
      {"value cut by the column", pad + "1.0 123456", true},  // 123456 from column 255
      {"comment past the column", std::string(240, ' ') + "1.0 2.0" + std::string(20, ' ') + "extra",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScratchDir dir;
    // The third line holds valid numbers on purpose: a read that simply continued there would take
    // 3.0 for b and hide the lost value.
    test::Write_File(dir / "in.dat", "TARVOP11\n" + c.line2 + "\n3.0 4.0\n");
    auto mp = Make_Model();
    auto& m = *mp;
    test::CapturedSinks sinks(m);
    ASSERT_TRUE(test::Load_Input_File_At(m, dir / "in.dat"));
    m.Input.next = 1;
    double a = 0.0, b = 0.0;
    EXPECT_EQ(Read_List(m, {a, b}), !c.error);
    if (c.error) {
      EXPECT_EQ(m.i_Error_Code, 191);
      EXPECT_TRUE(Contains(sinks.report(), "Problem:  Line 2 of the input data file has a value past "
                                           "column 256, which is not read."))
          << sinks.report();
    } else {
      EXPECT_EQ(b, 2.0);
      EXPECT_EQ(m.Input.next, 2u);
    }
  }
}

TEST(ReadLine, RequiredLineAtTheEndOfTheFileIsError91) {
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  Load_Input_Text(m, "only\n");
  std::string line;
  EXPECT_TRUE(Read_Required_Line(m, line));
  EXPECT_FALSE(Read_Required_Line(m, line));
  EXPECT_EQ(m.i_Error_Code, 191);
}

}  // namespace
}  // namespace tarvo
