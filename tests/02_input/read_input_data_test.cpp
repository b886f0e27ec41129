/*
 * Feeds short input texts to Read_Input_Data and checks the tables it fills, the progress messages
 * it writes and the exact errors it raises. Most tests join kLateralOptions, further option lines
 * and one or more sections, read the text into a fresh model through Read_File_Text, and look at
 * the returned status, report, messages and next line. The status is 100 plus the error number, or
 * 0. OPTIONS has to come before the sections that depend on it, because its switches decide
 * whether their data lines are read at all. Two tests go further, one through a complete run and
 * one through the built program.
 */
#include "02_input/read_input_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "02_input/list_directed.h"
#include "02_input/reader_test_support.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Ended_Prematurely;
using test::Error99_Block;
using test::Read_Text;

// Options of a lateral analysis whose numerical controls pass their range tests.
const std::string kLateralOptions =
    "OPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\n";

// One load case, so that a lateral analysis has something to analyse.
const std::string kOneLoadCase = "LOADING\n1\n1 1 10.0 0.0 0.0 0 1\n";

// The text with kOneLoadCase after its options when no section of it gives load cases.
std::string With_Load_Case(const std::string& text) {
  // A text with its own load cases or thrust loads must stay as it is, since a second LOADING
  // section would change what the case tests.
  if (Contains(text, "LOADING\n") || Contains(text, "AXIAL THRUST")) return text;
  const std::size_t end = text.find("END OPTIONS\n");
  if (end == std::string::npos) return text;
  std::string out = text;
  // "END OPTIONS\n" is 12 characters long, so the load case lands at the start of the following
  // line. Going in ahead of the later sections, it cannot split the data of one, such as the five
  // lines after TITLE.
  out.insert(end + 12, kOneLoadCase);
  return out;
}

// The text begins at the first section, without the header word, as Read_Input_Data finds it after
// the run driver has taken that line.
test::ReadResult Read_File_Text(Model& m, const std::string& text) {
  return Read_Text(m, text, Read_Input_Data);
}

// One accepted text and the check of what it leaves in the model. The checks shared by all cases,
// such as no error and an empty report, are in the loop of the test.
struct SectionCase {
  const char* name;
  std::string text;  // after the header line
  std::function<void(const Model&)> check;
};

// Each text must be read to its last line. That also proves how many lines a section takes: one
// line too few leaves data where a keyword is due, one too many swallows the next keyword or END.
TEST(ReadInputData, EachKeywordFillsItsTables) {
  // Slack for the conversion from degrees to radians, a few units in the last place for angles of
  // this size.
  constexpr double kRoundOff = 1e-15;
  const double pi = 3.141592653589793;
  const SectionCase cases[] = {
      {"end only, bending properties", "OPTIONS\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n",
       [](const Model& m) { EXPECT_EQ(m.i_Analysis_Type, 2); }},
      {"title lines taken whole",
       kLateralOptions + "END OPTIONS\nTITLE\n  first line, indented\nEND\n\nOPTIONS\nfifth\nEND\n",
       [](const Model& m) {
         // The five lines after TITLE are data whatever they hold, so "END" and "OPTIONS" are
         // titles here and the leading blanks stay. Each is padded with blanks to 256 characters.
         EXPECT_EQ(m.Problem_Title[1], test::Pad256("  first line, indented"));
         EXPECT_EQ(m.Problem_Title[2], test::Pad256("END"));
         // An empty line counts as one of the five titles and is stored as blanks.
         EXPECT_EQ(m.Problem_Title[3], std::string(256, ' '));
         EXPECT_EQ(m.Problem_Title[4], test::Pad256("OPTIONS"));
         EXPECT_EQ(m.Problem_Title[5], test::Pad256("fifth"));
       }},
      {"tip curves, a point split over two lines",
       kLateralOptions + "END OPTIONS\nTIP SHEAR\n2\n1 0.0 0.0\n2 0.1\n  50.0\nTIP MOMENT\n0\nEND\n",
       [](const Model& m) {
         // Reading goes on to the next line until a point has its three values: "2 0.1" gives
         // number and deflection, and the shear 50.0 comes from the line below.
         EXPECT_EQ(m.Num_TipShear_Points, 2);
         EXPECT_EQ(m.TipCurveDeflection[2], 0.1);
         EXPECT_EQ(m.TipCurveShear[2], 50.0);
         // A count of 0 is valid and takes no point lines, so END is read as the next keyword.
         EXPECT_EQ(m.Num_TipMoment_Points, 0);
       }},
      {"tip moment curve", kLateralOptions + "END OPTIONS\nTIP MOMENT\n1\n1, 0.002, 300\nEND\n",
       [](const Model& m) {
         // Commas separate values just as blanks do.
         EXPECT_EQ(m.Num_TipMoment_Points, 1);
         EXPECT_EQ(m.TipCurveRotation[1], 0.002);
         EXPECT_EQ(m.TipCurveMoment[1], 300.0);
       }},
      {"batter and slope", kLateralOptions + "END OPTIONS\nPILE BATTER AND SLOPE\n10\n4\nEND\n",
       [&](const Model& m) {
         // The ground slope is the first line and the batter the second. The effective slope is
         // their difference, 10 - 4 = 6 degrees, and all three are stored in radians.
         EXPECT_NEAR(m.GroundSlopeAngle, 10.0 * pi / 180.0, kRoundOff);
         EXPECT_NEAR(m.BatterAngle, 4.0 * pi / 180.0, kRoundOff);
         EXPECT_NEAR(m.EffectiveSlopeAngle, 6.0 * pi / 180.0, kRoundOff);
       }},
      {"group effect rows",
       kLateralOptions + "UsePYModifiers YES\nEND OPTIONS\nGROUPEFF\n2\n1 0.0 0.5 1.0\n2 10.0 0.8 1.2\nEND\n",
       [](const Model& m) {
         // A row is its number, the depth, the p multiplier and the y multiplier. The number is
         // not stored among the values.
         EXPECT_EQ(m.Num_PY_Modifiers, 2);
         EXPECT_EQ(m.XPYModifier[2], 10.0);
         EXPECT_EQ(m.PMultiplier[2], 0.8);
         EXPECT_EQ(m.YMultiplier[2], 1.2);
       }},
      {"group effect factors keyword",
       kLateralOptions +
           "UsePYModifiers YES\nEND OPTIONS\nGROUP EFFECT FACTORS\n2\n1 3.0 0.7 1.1\n2 6.0 0.8 1.0\nEND\n",
       [](const Model& m) {
         // This keyword fills the same tables as GROUPEFF.
         EXPECT_EQ(m.Num_PY_Modifiers, 2);
         EXPECT_EQ(m.PMultiplier[1], 0.7);
       }},
      {"group effect off with count 0",
       kLateralOptions + "UsePYModifiers NO\nEND OPTIONS\nGROUPEFF\n0\nEND\n",
       [](const Model& m) { EXPECT_EQ(m.Num_PY_Modifiers, 0); }},
      {"stiffness matrix, method 0 reads three lines",
       kLateralOptions + "END OPTIONS\nFOUNDATION STIFFNESS\n0\n20\n1\nEND\n",
       [](const Model& m) {
         // Method, number of points and spacing are the whole section for method 0. Asking for the
         // two limits as well would run into END.
         EXPECT_EQ(m.i_Kmatrix_Method, 0);
         EXPECT_EQ(m.Num_Kmatrix_Points, 20);
         EXPECT_EQ(m.i_Kmatrix_Spacing, 1);
       }},
      {"stiffness matrix, method 2 reads five lines",
       kLateralOptions + "END OPTIONS\nFOUNDATION STIFFNESS\n2\n101\n0\n0.5\n0.01\nEND\n",
       [](const Model& m) {
         // Method 2 adds two lines, the largest deflection and then the largest rotation.
         EXPECT_EQ(m.i_Kmatrix_Method, 2);
         EXPECT_EQ(m.Num_Kmatrix_Points, 101);
         EXPECT_EQ(m.Kmatrix_YMax, 0.5);
         EXPECT_EQ(m.Kmatrix_RotationMax, 0.01);
       }},
      {"pushover, spacing 2 with three points reads seven lines",
       kLateralOptions +
           "ComputePushover YES\nEND OPTIONS\nPILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.2\n0.3\n500\nEND\n",
       [](const Model& m) {
         // Spacing 2 takes as many deflections as the count says, one to a line, before the
         // thrust: 3 leading lines + 3 deflections + 1 thrust = 7 lines.
         EXPECT_EQ(m.i_Pushover_Fixity, 1);
         EXPECT_EQ(m.i_Pushover_Spacing, 2);
         EXPECT_EQ(m.Num_Pushover_Points, 3);
         EXPECT_EQ(m.Pushover_YList[1], 0.1);
         EXPECT_EQ(m.Pushover_YList[3], 0.3);
         EXPECT_EQ(m.Pushover_AxialThrust, 500.0);
       }},
      {"pushover, spacing 0 reads six lines",
       kLateralOptions +
           "ComputePushover YES\nEND OPTIONS\nPILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n2.0\n0.01\n300\nEND\n",
       [](const Model& m) {
         // Spacing 0 takes two limits instead of a list, the maximum before the minimum. This is
         // the reverse of the buckling section, where the minimum load comes first.
         EXPECT_EQ(m.Num_Pushover_Points, 10);
         EXPECT_EQ(m.Pushover_YMax, 2.0);
         EXPECT_EQ(m.Pushover_YMin, 0.01);
         EXPECT_EQ(m.Pushover_AxialThrust, 300.0);
       }},
      {"buckling, the first load line is the minimum",
       kLateralOptions +
           "ComputePileBuckling YES\nEND OPTIONS\nDATA PILE BUCKLING ANALYSIS\n2\n5\n10\n20\n0.001\n1e6\n100\n400\nEND\n",
       [](const Model& m) {
         // The four head values V, M, S and R are all read and kept, here with head condition 2,
         // before the two load limits.
         EXPECT_EQ(m.i_Buckling_HeadCondition, 2);
         EXPECT_EQ(m.Num_Buckling_Loads, 5);
         EXPECT_EQ(m.Buckling_VHead, 10.0);
         EXPECT_EQ(m.Buckling_MHead, 20.0);
         EXPECT_EQ(m.Buckling_SHead, 0.001);
         EXPECT_EQ(m.Buckling_RHead, 1e6);
         EXPECT_EQ(m.Buckling_QMin, 100.0);
         EXPECT_EQ(m.Buckling_QMax, 400.0);
       }},
      {"a repeated section overwrites the earlier one",
       kLateralOptions + "END OPTIONS\nTIP SHEAR\n1\n1 0 5\nTIP SHEAR\n0\nEND\n",
       [](const Model& m) { EXPECT_EQ(m.Num_TipShear_Points, 0); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // A fresh model for each case keeps tables filled by one text from satisfying the check of the
    // next.
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_File_Text(m, With_Load_Case(k.text));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.next, m.Input.lines.size());
    EXPECT_EQ(r.report, "");
    // rfind with position 0 can match at the start only, so this is a test for the prefix; the
    // rest of the messages differs by case.
    EXPECT_TRUE(r.messages.rfind("Input of data begun\n\n", 0) == 0) << r.messages;
    k.check(m);
  }
}

// Compares the complete message text, so an added, lost or reordered progress line fails. TITLE
// stands before OPTIONS here, which is allowed. The TIP SHEAR section with count 0 has no line in
// the expected text, while the depths section with count 0 has one.
TEST(ReadInputData, ProgressLinesFollowTheSections) {
  auto mp = Make_Model();
  auto& m = *mp;
  auto r = Read_File_Text(m, "TITLE\na\nb\nc\nd\ne\n" + kLateralOptions +
                                 "UsePYModifiers YES\nPrintPYCurves YES\nEND OPTIONS\n" +
                                 kOneLoadCase + "TIP SHEAR\n0\nTIP MOMENT\n1\n1 0 0\nPILE BATTER AND SLOPE\n0\n0\n"
                                 "GROUPEFF\n2\n1 0 1 1\n2 5 1 1\nDEPTHS OF PRINTED P-Y CURVES\n0\nEND\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.messages,
            "Input of data begun\n\nReading title data\nReading analysis options\n"
            "Reading pile head loading data\nReading tip moment data\nReading pile batter and ground slope angles\n"
            "Reading p-y multiplier data\nReading p-y output depths and optional y-values data\n");
}

// A text that must stop with error 99, and the line at which it stops.
struct BadLineCase {
  const char* name;
  std::string text;
  std::string line;  // the offending line as the block shows it
};

// Keywords match only as exact whole lines: other case, a leading blank or a trailing comment
// makes a line unknown. The same error ends a text when a section leaves data lines behind,
// because the next of them is then taken for a keyword.
TEST(ReadInputData, LineThatIsNoKeywordIsError99WithItsExactBlock) {
  // How much a switched-off section reads differs. GROUPEFF still takes its count of 2, so its
  // first row is the offending line; the depths, pushover and buckling sections take nothing, so
  // their first data line is. In the title case the five titles are one, two, three, OPTIONS and
  // "Units SI", which leaves "END OPTIONS" as the unknown line.
  const BadLineCase cases[] = {
      {"End in other case", "End\n", "End"},
      {"END after a leading blank", " END\n", " END"},
      {"keyword with a comment", "END  ! done\n", "END  ! done"},
      {"lower-case keyword", "options\nEND OPTIONS\nEND\n", "options"},
      {"empty line between sections", kLateralOptions + "END OPTIONS\n\nEND\n", ""},
      {"group effect rows with the option off",
       kLateralOptions + "UsePYModifiers NO\nEND OPTIONS\nGROUPEFF\n2\n1 0.0 0.5 1.0\n2 9 1 1\nEND\n",
       "1 0.0 0.5 1.0"},
      {"output depths with printing off",
       kLateralOptions + "PrintPYCurves NO\nEND OPTIONS\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 10\nEND\n",
       "2"},
      {"pushover data with the option off",
       kLateralOptions + "ComputePushover NO\nEND OPTIONS\nPILE PUSHOVER ANALYSIS DATA\n0\n0\n5\n1\n0.1\n0\nEND\n",
       "0"},
      {"buckling data with the option off",
       kLateralOptions + "END OPTIONS\nDATA PILE BUCKLING ANALYSIS\n1\nEND\n", "1"},
      {"a title of three lines swallows OPTIONS",
       "TITLE\none\ntwo\nthree\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n", "END OPTIONS"},
      {"surplus data line of a section", kLateralOptions + "END OPTIONS\nTIP SHEAR\n1\n1 0 0\n2 1 1\nEND\n",
       "2 1 1"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_File_Text(m, k.text);
    EXPECT_EQ(r.status, 199);
    // The report holds the block followed by the closing notice and nothing else; the messages may
    // have progress lines in front and end with the block.
    EXPECT_EQ(r.report, Error99_Block(k.line) + Ended_Prematurely("INP00099"));
    EXPECT_TRUE(test::Ends_With(r.messages, Error99_Block(k.line)));
  }
}

// Running out of lines and meeting a value of the wrong kind give the same error number, wherever
// in the file it happens.
TEST(ReadInputData, FileEndingEarlyOrUnreadableValueIsError91) {
  // The ends fall in different places: before any keyword, within the titles, before END OPTIONS,
  // in the middle of a section's data, and after a complete section with END still to come. The
  // unreadable values are 1.5 and abc where an integer is due.
  const char* texts[] = {
      "",
      "TITLE\na\nb\n",
      "OPTIONS\nUnits SI\n",
      "TIP SHEAR\n2\n1 0 0\n",
      "TIP SHEAR\n1.5\n",
      "PILE BATTER AND SLOPE\n10\n",
      "FOUNDATION STIFFNESS\nabc\n",
      "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n",
      "OPTIONS\nComputeEIOnly YES\nEND OPTIONS\n",
      "OPTIONS\nComputePushover YES\nEND OPTIONS\nPILE PUSHOVER ANALYSIS DATA\n0\n2\n3\n0.1\n0.2\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_File_Text(m, text);
    EXPECT_EQ(r.status, 191);
    EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 91 ****"));
    EXPECT_TRUE(Contains(r.messages, "**** Input Data Error No. 91 ****"));
    EXPECT_TRUE(Contains(r.report, "INP00091"));
  }
}

// The units and the numerical controls of the pile solution have no default: a
// line never given is named, not met later as a value out of range.
TEST(ReadInputData, MissingRequiredOptionLinesAreNamedAfterEnd) {
  // Holds the three required controls but no convergence tolerance, whose absence is accepted. The
  // two cases using it thus lack one line each.
  const std::string controls =
      "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n";
  // Each rejected case leaves out required lines of one kind, so the expected problem text is the
  // only one that can apply.
  struct Case {
    const char* name;
    std::string options;
    const char* problem;  // empty: accepted
  } cases[] = {
      {"all present", kLateralOptions, ""},
      {"no units", "OPTIONS\n" + controls,
       "Problem:  The section OPTIONS has no line Units USCS or Units SI: the units of the input are "
       "not known."},
      {"no units, bending properties", "OPTIONS\nComputeEIOnly YES\n",
       "Problem:  The section OPTIONS has no line Units USCS or Units SI: the units of the input are "
       "not known."},
      {"no increments", "OPTIONS\nUnits SI\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n",
       "Problem:  The section OPTIONS has no line NumberPileIncrements: the number of pile increments "
       "is not given."},
      {"no iterations limit",
       "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nMaxDeflectionLimit\n2.54\n",
       "Problem:  The section OPTIONS has no line IterationsLimit: the iterations limit is not given."},
      {"no deflection limit",
       "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n100\n",
       "Problem:  The section OPTIONS has no line MaxDeflectionLimit: the limiting pile-head deflection "
       "is not given."},
      // The controls of the pile solution belong to a lateral analysis only, and
      // a missing tolerance is reset by the input echo.
      {"bending properties only", "OPTIONS\nUnits USCS\nComputeEIOnly YES\n", ""},
      {"no convergence tolerance", "OPTIONS\nUnits SI\n" + controls, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto mp = Make_Model();
    auto& m = *mp;
    // The load case is always added, so that a text is not turned down for having nothing to
    // analyse. The END is needed because these lines are checked once the whole file is read.
    auto r = Read_File_Text(m, k.options + "END OPTIONS\n" + kOneLoadCase + "END\n");
    if (std::string(k.problem).empty()) {
      EXPECT_EQ(r.status, 0) << r.report;
      continue;
    }
    EXPECT_EQ(r.status, 192);
    // The number line, an empty line and the problem form one piece, so a match also proves that
    // the problem belongs to error 92.
    const std::string block =
        "**** Input Data Error No. 92 ****\n\n" + std::string(k.problem) + "\n";
    EXPECT_TRUE(Contains(r.report, block)) << r.report;
    EXPECT_TRUE(Contains(r.messages, block)) << r.messages;
  }
}

// A section whose count is too large, the message expected for it, and a function that fetches the
// stored count from the model.
struct CapacityCase {
  const char* name;
  std::string text;
  const char* problem;
  std::function<int(const Model&)> count;
};

// A count above the size of its table must be refused at once: storing it would let later loops
// over the points run past the end of the arrays.
TEST(ReadInputData, CountAboveCapacityIsError90BeforeAnythingIsStored) {
  // The switches must be on, since a section whose option is off can leave its data unread and
  // would end in error 99 instead of reaching the capacity test.
  const std::string on = "UsePYModifiers YES\nPrintPYCurves YES\nComputePushover YES\n"
                         "ComputePileBuckling YES\nEND OPTIONS\n";
  // Each text stops right after the count. A reader that went on to the points would find the end
  // of the file and give 191 instead of 190. Some counts are one above the limit, such as 53 for
  // 52, and others are well above it.
  const CapacityCase cases[] = {
      {"tip shear", kLateralOptions + on + "TIP SHEAR\n53\n",
       "Problem:  The number of points of the tip shear curve = 53 and exceeds the maximum of 52",
       [](const Model& m) { return m.Num_TipShear_Points; }},
      {"tip moment", kLateralOptions + on + "TIP MOMENT\n60\n",
       "Problem:  The number of points of the tip moment curve = 60 and exceeds the maximum of 52",
       [](const Model& m) { return m.Num_TipMoment_Points; }},
      {"modifiers", kLateralOptions + on + "GROUPEFF\n81\n",
       "Problem:  The number of rows of p-y modification factors = 81 and exceeds the maximum of 80",
       [](const Model& m) { return m.Num_PY_Modifiers; }},
      {"output depths", kLateralOptions + on + "DEPTHS OF PRINTED P-Y CURVES\n101\n",
       "Problem:  The number of depths of printed p-y curves = 101 and exceeds the maximum of 100",
       [](const Model& m) { return m.Num_PY_Output_Depths; }},
      {"stiffness matrix", kLateralOptions + on + "FOUNDATION STIFFNESS\n0\n102\n",
       "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101",
       [](const Model& m) { return m.Num_Kmatrix_Points; }},
      {"pushover", kLateralOptions + on + "PILE PUSHOVER ANALYSIS DATA\n0\n2\n150\n",
       "Problem:  The number of pushover steps = 150 and exceeds the maximum of 101",
       [](const Model& m) { return m.Num_Pushover_Points; }},
      {"buckling", kLateralOptions + on + "DATA PILE BUCKLING ANALYSIS\n0\n1000\n",
       "Problem:  The number of pile buckling steps = 1000 and exceeds the maximum of 101",
       [](const Model& m) { return m.Num_Buckling_Loads; }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_File_Text(m, k.text);
    EXPECT_EQ(r.status, 190);
    EXPECT_EQ(r.next, m.Input.lines.size());  // nothing read after the count
    const std::string block = "**** Input Data Error No. 90 ****\n\n" + std::string(k.problem) + "\n";
    EXPECT_TRUE(Contains(r.report, block)) << r.report;
    EXPECT_TRUE(Contains(r.messages, block));
    EXPECT_TRUE(Contains(r.report, "INP00090"));
    // The options preset only the modifier count (to 1).
    EXPECT_EQ(k.count(m), std::string(k.name) == "modifiers" ? 1 : 0);
  }
}

// 3 and -1 lie just outside the codes 0 to 2 on either side. The remaining data are complete for a
// list of three deflections, so nothing but the code can be at fault.
TEST(ReadInputData, PushoverSpacingOutsideItsCodesIsError92) {
  for (int spacing : {3, -1}) {
    auto mp = Make_Model();
    auto& m = *mp;
    auto r = Read_File_Text(m, kLateralOptions + "ComputePushover YES\nEND OPTIONS\n"
                                                 "PILE PUSHOVER ANALYSIS DATA\n0\n" +
                                   std::to_string(spacing) + "\n3\n0.1\n0.2\n0.3\n100\nEND\n");
    EXPECT_EQ(r.status, 192) << spacing;
    EXPECT_TRUE(Contains(r.report, "Problem:  The pushover point spacing code = " +
                                       std::to_string(spacing) + " is not 0, 1 or 2."));
    // The code is refused before the count of 3 that follows it reaches the model.
    EXPECT_EQ(m.Num_Pushover_Points, 0);
  }
}

// Goes through a complete run, so the text starts with the header word. The error must survive as
// the run's status and also appear in the closing message, not just in the block written by the
// reader.
TEST(ReadInputData, PushoverOf150PointsEndsTheRunWithTheMessageInTheFinalReport) {
  auto mp = Make_Model();
  auto& m = *mp;
  auto r = test::Run_Input(m, "TARVOP11\n" + kLateralOptions +
                                  "ComputePushover YES\nEND OPTIONS\n"
                                  "PILE PUSHOVER ANALYSIS DATA\n0\n0\n150\n2.0\n0.01\n0\nEND\n");
  EXPECT_EQ(r.status, 190);
  EXPECT_TRUE(Contains(r.report, "The number of pushover steps = 150 and exceeds the maximum of 101"));
  EXPECT_TRUE(Contains(r.messages, "The analysis ended due to input error No. 90."));
}

// The list of distinct thrusts is made from the loads after the whole file is read. With the
// interaction option on, it must be left alone.
TEST(ReadInputData, ThrustListIsBuiltAfterEndUnlessInteractionIsOn) {
  for (bool interaction : {false, true}) {
    auto mp = Make_Model();
    auto& m = *mp;
    m.Num_Pile_Sections = 1;  // as a SECTIONS section leaves it
    // A marker that no correct result can equal by chance: the three loads below give at most
    // three thrusts, so a 7 afterwards means the list was not rebuilt.
    m.EI_Thrust_List.Num = 7;
    const std::string options =
        std::string("OPTIONS\nUnits SI\nComputeEIOnly YES\n") +
        (interaction ? "ComputeInteraction YES\nAASHTO\n" : "") + "END OPTIONS\n";
    auto r = Read_File_Text(m, options + "AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 300\nEND\n");
    ASSERT_EQ(r.status, 0) << r.report;
    if (interaction) {
      EXPECT_EQ(m.EI_Thrust_List.Num, 7);
    } else {
      // 300, 100, 300 becomes 100, 300, sorted and with the repeated value dropped. The SI values
      // are not scaled.
      ASSERT_EQ(m.EI_Thrust_List.Num, 2);
      EXPECT_EQ(m.EI_Thrust_List.Thrust[1], 100.0);
      EXPECT_EQ(m.EI_Thrust_List.Thrust[2], 300.0);
    }
  }
}

// Reads the same file twice, first in this process, where the model can be inspected, then with
// the built program, where the messages file is the evidence.
TEST(ReadInputData, ExampleFileReadsToEndThroughTheHost) {
  const auto example = test::Example_Path("options_control.inp");
  {
    auto mp = Make_Model();
    auto& m = *mp;
    test::CapturedSinks sinks(m);
    ASSERT_TRUE(test::Load_Input_File_At(m, example));
    // Skips the header word at index 0, which the run driver would have taken.
    m.Input.next = 1;
    Read_Input_Data(m);
    ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();
    EXPECT_EQ(m.Input.next, m.Input.lines.size());
    EXPECT_EQ(m.Num_PY_Output_Depths, 3);
    EXPECT_EQ(m.Num_Pushover_Points, 3);
    EXPECT_EQ(m.Buckling_QMax, 4000.0);
  }
  // The program puts its messages file beside the input, so it works on a copy and the examples
  // directory stays as it is.
  test::ScratchDir dir;
  std::filesystem::copy_file(example, dir / "options_control.inp");
  // TARVO_CLI_PATH has to be defined by the build. The single quotes keep a path with blanks
  // together as one argument for the shell.
  const std::string command = std::string(TARVO_CLI_PATH) + " '" +
                              (dir / "options_control.inp").string() + "' >/dev/null 2>&1";
  // A result of -1 means that the command could not be run or waited for. Whether the input was
  // read is decided by the messages file below.
  ASSERT_NE(std::system(command.c_str()), -1);
  EXPECT_TRUE(Contains(test::Read_File(dir / "options_control.messages"),
                       "Reading of input data completed"));
}

}  // namespace
}  // namespace tarvo
