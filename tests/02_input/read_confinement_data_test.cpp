/*
 * Checks how confinement lines fill a section record, then checks the one-line section options
 * with a shared table. The section type and bar layout are set before reading, because they decide
 * whether tie leg counts are expected in the text and whether they are required. Success is judged
 * by the record and by END being the next line; refusals are judged by a status of 100 plus the
 * error number and by the report text.
 */
#include "02_input/read_confinement_data.h"

#include <gtest/gtest.h>

#include <string>

#include "02_input/read_elastoplastic_option.h"
#include "02_input/read_softening_option.h"
#include "02_input/section_fixtures.h"

namespace tarvo {
namespace {

using test::Next_Line;
using test::Read_Text;

// A rectangular section with its bars in a rectangle, or a drilled shaft.
std::unique_ptr<Model> Section_One(bool rectangular_bars) {
  auto mp = Make_Model();
  mp->i_CurrentSection = 1;
  // The two settings go together: a rectangle with its bars in a rectangle makes the reader expect
  // two tie leg lines, a drilled shaft makes it expect none.
  mp->Pile_Sections[1].Section_Type_Code = rectangular_bars ? kSectionRectangularConcrete : kSectionDrilledShaft;
  mp->Pile_Sections[1].b_RectangularRebar = rectangular_bars;
  return mp;
}

TEST(ReadConfinementData, ConfinedCircleWithStrainHardening) {
  auto mp = Section_One(false);
  Model& m = *mp;
  // After the confinement type come bar size, bars per spacing, yield stress, diameter, area and
  // spacing. The strain hardening line brings three more values, which are read because its text
  // matches.
  const auto r = Read_Text(m,
                           "Confined Section\n1\n4\n1\n60000\n0.5\n0.2\n3.0\n"
                           "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.09\nEND\n",
                           Read_Confinement_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_TRUE(s.b_Confined);
  EXPECT_EQ(s.Transverse_Steel_Type, 1);
  EXPECT_EQ(s.i_TransverseBarSize, 4);
  EXPECT_EQ(s.i_TransverseBarsPerSpacing, 1);
  EXPECT_EQ(s.FyTransverse, 60000.0);
  EXPECT_EQ(s.DiaTransverse, 0.5);
  EXPECT_EQ(s.AreaTransverse, 0.2);
  EXPECT_EQ(s.SpacingTransverse, 3.0);
  EXPECT_TRUE(s.b_StrainHardening);
  EXPECT_EQ(s.FsuOverFy, 1.5);
  EXPECT_EQ(s.EpsStrainHardening, 0.008);
  EXPECT_EQ(s.EpsUltimate, 0.09);
}

TEST(ReadConfinementData, RectangularBarsAddTieLegsAndOtherHardeningTextMeansOff) {
  auto mp = Section_One(true);
  Model& m = *mp;
  m.IUNITS = i_Units_SI;
  // Set beforehand so that the false checked below must come from the reader and not from the
  // default.
  m.Pile_Sections[1].b_StrainHardening = true;
  // The tie legs, 3 and 4, stand between the bars per spacing and the yield stress. Leaving them
  // out would shift all later values by two lines.
  const auto r = Read_Text(m,
                           "Confined Section\n2\n13\n1\n3\n4\n420000\n12.7\n129\n75\nNo strain hardening\nEND\n",
                           Read_Confinement_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.i_TieLegsWidth, 3);
  EXPECT_EQ(s.i_TieLegsDepth, 4);
  // In SI units lengths are divided by 1000 and areas by 1000000: 12.7 becomes 0.0127 and 129
  // becomes 0.000129.
  EXPECT_DOUBLE_EQ(s.DiaTransverse, 0.0127);
  EXPECT_DOUBLE_EQ(s.AreaTransverse, 0.000129);
  EXPECT_DOUBLE_EQ(s.SpacingTransverse, 0.075);
  EXPECT_FALSE(s.b_StrainHardening);
}

// A rectangular core without tie legs in both directions leaves the
// effectiveness 0/0: input error 92 naming the section. (The spacing and the
// other values of the lines are checked with the section, against the table of
// valid ranges.)
TEST(ReadConfinementData, TieLegsTheFormulasCannotUseAreInputErrors) {
  struct Case {
    const char* what;
    int type;
    bool rectangular_bars, bars_in_circle;
    const char* text;
    // May be just a fragment of the message, since it is searched for within the report.
    const char* problem;
  };
  // In the first row neither bar layout flag is set, so the text has no leg lines and both counts
  // stay 0. In the second row the legs are read as 3 and 0, and a single zero is enough for
  // refusal.
  const Case cases[] = {
      {"manual bars read no tie legs", kSectionRectangularConcrete, false, false,
       "Confined Section\n2\n4\n1\n60000\n0.5\n0.2\n4\nNo strain hardening\nEND\n",
       "Problem:  Confined rectangular pile section 1 has 0 tie legs across its width and 0 across its depth."},
      {"no legs across the depth", kSectionRectangularConcrete, true, false,
       "Confined Section\n2\n4\n1\n3\n0\n60000\n0.5\n0.2\n4\nNo strain hardening\nEND\n",
       "has 3 tie legs across its width and 0 across its depth."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    m.i_CurrentSection = 1;
    Section_Record& r = m.Pile_Sections[1];
    // The record is filled directly because Section_One ties the section type to the bar layout,
    // and these rows need a rectangle without rectangular bars.
    r.Section_Type_Code = c.type;
    r.b_RectangularRebar = c.rectangular_bars;
    r.b_RebarInCircle = c.bars_in_circle;
    const auto result = Read_Text(m, c.text, Read_Confinement_Data);
    EXPECT_EQ(result.status, 192);
    EXPECT_NE(result.report.find("Input Data Error No. 92"), std::string::npos) << result.report;
    EXPECT_NE(result.report.find(c.problem), std::string::npos) << result.report;
  }
  // A rectangle whose bars lie in a circle is confined like a shaft: no tie legs needed.
  auto mp = Make_Model();
  Model& m = *mp;
  m.i_CurrentSection = 1;
  m.Pile_Sections[1].Section_Type_Code = kSectionRectangularConcrete;
  // With this flag the same rectangular type reads no leg lines and passes with zero legs, where
  // the first row above failed.
  m.Pile_Sections[1].b_RebarInCircle = true;
  const auto ok = Read_Text(m, "Confined Section\n1\n4\n1\n60000\n0.5\n0.2\n3\nNo strain hardening\nEND\n",
                            Read_Confinement_Data);
  EXPECT_EQ(ok.status, 0) << ok.report;
}

TEST(ReadConfinementData, UnconfinedReadsNoMore) {
  auto mp = Section_One(false);
  Model& m = *mp;
  const auto r = Read_Text(m, "Unconfined Section\nEND\n", Read_Confinement_Data);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(m.Pile_Sections[1].b_Confined);
  // The unconfined text ends the group: END follows at once and is left for the next reader.
  EXPECT_EQ(Next_Line(m), "END");
}

// The option lines that end a section's groups: the accepted texts and the
// error of any other.
struct OptionCase {
  const char* what;
  void (*reader)(Model&);
  // Null for confinement, since "Confined Section" needs further lines and cannot be tested as a
  // single option line; the loop then leaves out the switching-on step.
  const char* on;
  const char* off;
  // A pointer to member lets one loop check a different flag for each reader.
  bool Section_Record::*flag;
  const char* error_text;  // the report's own line, or nullptr when the block shows the line
};

const OptionCase kOptions[] = {
    {"confinement", Read_Confinement_Data, nullptr, "Unconfined Section", &Section_Record::b_Confined,
     "\nINPUT ERROR - Unrecognized command for confined option\n"},
    {"softening", Read_Softening_Option, "Adjust Softening of Moment Curvature",
     "Do not Adjust Softening of Moment Curvature", &Section_Record::b_AdjustSoftening, nullptr},
    {"elastoplastic", Read_Elastoplastic_Option, "Compute ElastoPlastic Moment Curvature",
     "Do not Compute ElastoPlastic Moment Curvature", &Section_Record::b_ElastoPlasticMPhi,
     "\nINPUT ERROR - Unrecognized command for elastoplastic option\n"},
};

TEST(SectionOptionLines, AcceptExactTextsAndRefuseOthersWithError95) {
  for (const OptionCase& c : kOptions) {
    SCOPED_TRACE(c.what);
    if (c.on) {
      auto mp = Section_One(false);
      const auto r = Read_Text(*mp, std::string(c.on) + "\nEND\n", c.reader);
      EXPECT_EQ(r.status, 0);
      // The member access in c.flag binds tighter than the pointer-to-member operator, so no
      // brackets are needed around it.
      EXPECT_TRUE(mp->Pile_Sections[1].*c.flag);
    }
    {
      auto mp = Section_One(false);
      // Starting from true proves that the off text clears the flag instead of merely leaving it
      // at its default.
      mp->Pile_Sections[1].*c.flag = true;
      const auto r = Read_Text(*mp, std::string(c.off) + "\nEND\n", c.reader);
      EXPECT_EQ(r.status, 0);
      EXPECT_FALSE(mp->Pile_Sections[1].*c.flag);
      EXPECT_EQ(Next_Line(*mp), "END");
    }
    {
      auto mp = Section_One(false);
      // Trailing blanks do not matter; a different case does.
      const auto r = Read_Text(*mp, std::string(c.off) + "   \nEND\n", c.reader);
      EXPECT_EQ(r.status, 0);
      // None of the three readers accepts this text, so one bad line serves the whole table.
      const auto bad = Read_Text(*mp, "do not adjust\n", c.reader);
      EXPECT_EQ(bad.status, 195);
      if (c.error_text) {
        EXPECT_EQ(bad.report, std::string(c.error_text) + test::Ended_Prematurely("INP00095"));
      } else {
        // The user sees which line was not understood.
        EXPECT_TRUE(test::Contains(bad.report, "Input Data Error No. 95")) << bad.report;
        EXPECT_TRUE(test::Contains(bad.report, "\n          do not adjust\n")) << bad.report;
      }
    }
  }
}

}  // namespace
}  // namespace tarvo
