/*
 * Feeds concrete property lines to Read_Concrete_Data and checks the section record, the status,
 * the next unread line and the text sent to the report and message sinks. The accepted input is
 * strength, aggregate size, a tensile strength option and, in these texts, a stress-strain curve
 * option with its points. The failing cases pin down the exact error text and which sink receives
 * which part of it.
 */
#include "02_input/read_concrete_data.h"

#include <gtest/gtest.h>

#include <string>

#include "02_input/section_fixtures.h"

namespace tarvo {
namespace {

using test::Error99_Block;
using test::Next_Line;
using test::Read_Text;

std::unique_ptr<Model> Section_One() {
  auto mp = Make_Model();
  // The reader takes no section argument and stores into the record of i_CurrentSection, so this
  // must be set before any text is read.
  mp->i_CurrentSection = 1;
  return mp;
}

TEST(ReadConcreteData, OverriddenTensileStrengthAndInputCurve) {
  auto mp = Section_One();
  Model& m = *mp;
  // The override line is followed by its value, 530, while the default option in the other tests
  // goes straight on to the curve option. The curve then gives its point count and one numbered
  // line per point.
  const auto r = Read_Text(m,
                           "5000\n1.0\nOverride concrete tensile strength\n530\n"
                           "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.002 5000\n3 0.004 4250\nEND\n",
                           Read_Concrete_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.Fc, 5000.0);
  EXPECT_EQ(s.MaxAggregateSize, 1.0);
  EXPECT_FALSE(s.b_DefaultTensileStrength);
  EXPECT_EQ(s.TensileStrength, 530.0);
  EXPECT_TRUE(s.b_UserConcreteCurve);
  EXPECT_EQ(s.i_NumConcreteCurvePoints, 3);
  // Points are stored under their own line number, counted from 1: "2 0.002 5000" fills element 2
  // of both arrays.
  EXPECT_EQ(s.ConcreteCurveStrain[2], 0.002);
  EXPECT_EQ(s.ConcreteCurveStress[3], 4250.0);
  EXPECT_EQ(r.messages, "Reading concrete property data for Section 1\n");
}

TEST(ReadConcreteData, CurveOfNoPointsReadsNoPointLine) {
  auto mp = Section_One();
  Model& m = *mp;
  const auto r = Read_Text(m,
                           "4000\n0.75\nUse default concrete tensile strength\n"
                           "Input stress-strain curve for concrete\n0\nEND\n",
                           Read_Concrete_Data);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(m.Pile_Sections[1].b_DefaultTensileStrength);
  // A count of 0 is accepted, and the line after it already belongs to the next reader.
  EXPECT_EQ(Next_Line(m), "END");
}

TEST(ReadConcreteData, UnrecognisedTensileStrengthLine) {
  auto mp = Section_One();
  Model& m = *mp;
  // The word "concrete" is absent from the option line, which is enough for it to be refused.
  const auto r = Read_Text(m, "4000\n0.75\nUse default tensile strength\n", Read_Concrete_Data);
  EXPECT_EQ(r.status, 199);
  EXPECT_EQ(r.report, "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" +
                          Error99_Block("Use default tensile strength") + test::Ended_Prematurely("INP00099"));
  // The heading line "INPUT ERROR" goes to the report alone here; the messages get just the error
  // block. The curve option error below sends its heading to both.
  EXPECT_EQ(r.messages,
            "Reading concrete property data for Section 1\n" + Error99_Block("Use default tensile strength"));
}

TEST(ReadConcreteData, UnrecognisedCurveOptionLine) {
  auto mp = Section_One();
  Model& m = *mp;
  const auto r = Read_Text(m, "4000\n0.75\nUse default concrete tensile strength\nInternal curve\n",
                           Read_Concrete_Data);
  EXPECT_EQ(r.status, 199);
  const std::string block = "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" +
                            Error99_Block("Internal curve");
  EXPECT_EQ(r.report, block + test::Ended_Prematurely("INP00099"));
  EXPECT_EQ(r.messages, "Reading concrete property data for Section 1\n" + block);
}

TEST(ReadConcreteData, CurvePointOutOfSequence) {
  auto mp = Section_One();
  Model& m = *mp;
  // The second point line bears number 3 where 2 is due, so reading stops at that line.
  const auto r = Read_Text(m,
                           "4000\n0.75\nUse default concrete tensile strength\n"
                           "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n3 0.002 4000\n2 0.001 3000\n",
                           Read_Concrete_Data);
  EXPECT_EQ(r.status, 199);
  // The block quotes the curve option line, not the point line that broke the sequence.
  const std::string block =
      "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
      "Expecting line no. 2 but line no. 3 was read\n\n\n" +
      Error99_Block("Input stress-strain curve for concrete");
  EXPECT_EQ(r.report, block + test::Ended_Prematurely("INP00099"));
  EXPECT_EQ(r.messages, "Reading concrete property data for Section 1\n" + block);
  // The offending line has been consumed, but nothing after it.
  EXPECT_EQ(Next_Line(m), "2 0.001 3000");
}

TEST(ReadConcreteData, RefusesACurveLongerThanItsTable) {
  auto mp = Section_One();
  Model& m = *mp;
  const auto r = Read_Text(m,
                           "4000\n0.75\nUse default concrete tensile strength\n"
                           "Input stress-strain curve for concrete\n101\n1 0 0\n",
                           Read_Concrete_Data);
  EXPECT_EQ(r.status, 190);
  EXPECT_TRUE(test::Contains(
      r.report, "Problem:  The number of points of the concrete stress-strain curve = 101 exceeds the maximum of 100."));
  // The count is checked against the limit of 100 before it is stored, so the record still holds 0
  // after 101 is refused.
  EXPECT_EQ(m.Pile_Sections[1].i_NumConcreteCurvePoints, 0);
}

}  // namespace
}  // namespace tarvo
