/*
 * Checks how prestressing strands are read, given their properties and placed in a section. Most
 * tests call Read_Strand_Data directly on a model prepared by Prestressed; the last one goes
 * through Read_Section_Data, which reads the section outline and concrete before the strands. The
 * strands come in two forms, positioned automatically from a cover and an arrangement code, or
 * listed one by one with size and coordinates. Set_Strand_Properties is also tested alone against
 * the strand tables.
 */
#include "02_input/read_strand_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "02_input/read_section_data.h"
#include "02_input/section_fixtures.h"
#include "02_input/set_strand_properties.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Next_Line;
using test::Read_Text;

// An absolute tolerance, needed for coordinates that should be zero: the cosine of a rounded right
// angle is a tiny number, not 0, and a relative comparison would reject it.
constexpr double kRoundOff = 1e-12;

// Supplies what the strand read takes from the model and not from its text: the units, the current
// section and the section width, from which automatic positions are worked out.
std::unique_ptr<Model> Prestressed(double width, int units = i_Units_USCS) {
  auto mp = Make_Model();
  mp->IUNITS = units;
  mp->i_CurrentSection = 1;
  mp->Pile_Sections[1].SectionDiameter = width;
  return mp;
}

TEST(ReadStrandData, TwelveStrandsOnACircle) {
  auto mp = Prestressed(24.0);
  Model& m = *mp;
  // After the option line come strand type 1, size 3, count 12, force, loss fraction, cover and
  // arrangement code 0, which is the circle.
  const auto r = Read_Text(m, "Autoposition strands\n1\n3\n12\n300000\n0.2\n3.0\n0\nEND\n", Read_Strand_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_TRUE(s.b_AutopositionStrands);
  EXPECT_EQ(s.i_NumStrands, 12);
  EXPECT_EQ(s.PrestressForce, 300000.0);
  EXPECT_EQ(s.PrestressLossFraction, 0.2);
  EXPECT_EQ(s.DiaStrand, 0.5);
  EXPECT_EQ(s.AreaStrand, 0.153);
  EXPECT_EQ(s.FpuStrand, 270000.0);
  EXPECT_EQ(s.ERebar, 28000.0);
  const double R = 8.75;  // (24 - 0.5)/2 - 3
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(s.i_StrandSizeOf[k], 3);
    EXPECT_EQ(s.BarDiameter[k], 0.5);
    EXPECT_EQ(s.BarArea[k], 0.153);
    // Strand 1 lies on the positive X axis and the others follow in steps of 360 / 12 = 30
    // degrees, so strand 4 is at the top of the circle.
    const double angle = (k - 1) * std::numbers::pi / 6.0;
    EXPECT_NEAR(s.BarX[k], R * std::cos(angle), kRoundOff);
    EXPECT_NEAR(s.BarY[k], R * std::sin(angle), kRoundOff);
  }
}

TEST(ReadStrandData, SIStrandsConvertFromInchesButKeepFpuInPsi) {
  auto mp = Prestressed(0.6, i_Units_SI);
  Model& m = *mp;
  const auto r = Read_Text(m, "Autoposition strands\n1\n3\n12\n1300\n0.2\n75\n0\nEND\n", Read_Strand_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_DOUBLE_EQ(s.DiaStrand, 0.0127);
  // An area takes the inch factor twice, a diameter once: 0.5 in becomes 0.5 * 0.0254 = 0.0127 m.
  EXPECT_DOUBLE_EQ(s.AreaStrand, 0.153 * 0.0254 * 0.0254);
  EXPECT_EQ(s.ERebar, 193053204.0);
  EXPECT_EQ(s.FpuStrand, 270000.0);
  // The cover is entered in millimeters here, 75 for 0.075 m, while the section width in the model
  // is already in meters.
  EXPECT_DOUBLE_EQ(s.CoverStrand, 0.075);
  // Strand 1 is at angle 0, so its X is the full radius: 0.29365 - 0.075 = 0.21865.
  EXPECT_NEAR(s.BarX[1], (0.6 - 0.0127) / 2.0 - 0.075, kRoundOff);
}

TEST(ReadStrandData, FibreCableTakesTheSITableAsItIs) {
  auto mp = Prestressed(0.6, i_Units_SI);
  Model& m = *mp;
  const auto r = Read_Text(m, "Autoposition strands\n6\n4\n8\n1000\n0.1\n60\n1\nEND\n", Read_Strand_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.FpuStrand, 2335640.0);
  EXPECT_EQ(s.ERebar, 155000000.0);
  EXPECT_EQ(s.DiaStrand, 0.0152);
  EXPECT_EQ(s.AreaStrand, 1.156e-04);
  // Pattern 1 with 8 strands: a corner first, a = (0.6 - 0.0152)/2 - 0.06.
  const double a = (0.6 - 0.0152) / 2.0 - 0.06;
  // With a = 0.2924 - 0.06 = 0.2324, strand 1 sits in the corner (-a, -a) and strand 4 halfway up
  // the right side at (a, 0).
  EXPECT_NEAR(s.BarX[1], -a, kRoundOff);
  EXPECT_NEAR(s.BarY[1], -a, kRoundOff);
  EXPECT_NEAR(s.BarX[4], a, kRoundOff);
  EXPECT_NEAR(s.BarY[4], 0.0, kRoundOff);
}

TEST(ReadStrandData, ArrangementCodeOutsideZeroToTwoIsRefused) {
  // The two values just outside the range, one on each side.
  for (const char* code : {"3", "-1"}) {
    SCOPED_TRACE(code);
    auto mp = Prestressed(24.0);
    Model& m = *mp;
    const auto r = Read_Text(
        m, std::string("Autoposition strands\n0\n5\n4\n1000\n0.1\n3\n") + code + "\nEND\n",
        Read_Strand_Data);
    EXPECT_EQ(r.status, 192);
    EXPECT_TRUE(test::Contains(r.report, std::string("strand arrangement code of section 1 = ") +
                                             code + " is outside the valid range of 0 to 2."))
        << r.report;
  }
}

TEST(ReadStrandData, ManualStrandsTakeTheirOwnSizes) {
  auto mp = Prestressed(18.0);
  Model& m = *mp;
  // A value no strand can have, so that any write to the field would be noticed at the end of the
  // test.
  m.Pile_Sections[1].DiaStrand = -1.0;  // the manual form leaves it alone
  const auto r = Read_Text(m,
                           "Manually-positioned strands\n1\n4\n200000\n0.15\n"
                           "1 3 -6 -6\n2 5 6 -6\n3 3 6 6\n4 7 -6 6\nEND\n",
                           Read_Strand_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_FALSE(s.b_AutopositionStrands);
  EXPECT_EQ(s.i_NumStrands, 4);
  // The type is common to all strands, but a strand line gives number, size, X and Y. Sizes 3, 5
  // and 7 of type 1 therefore lead to diameters 0.5, 0.5625 and 0.7 in the same section.
  EXPECT_EQ(s.BarDiameter[1], 0.5);
  EXPECT_EQ(s.BarArea[2], 0.192);
  EXPECT_EQ(s.BarDiameter[2], 0.5625);
  EXPECT_EQ(s.BarDiameter[4], 0.7);
  EXPECT_EQ(s.BarX[2], 6.0);
  EXPECT_EQ(s.BarY[4], 6.0);
  EXPECT_EQ(s.DiaStrand, -1.0);
}

// Error 95 names the line it could not take, the section and what it
// expected, in both files.
TEST(ReadStrandData, Error95NamesAnUnknownLineOrAStrandOutOfSequence) {
  const struct {
    const char* what;
    // Varies between the cases so that a message with a fixed section number would fail.
    int section;
    const char* text;
    std::string block;
    const char* next;  // the line after the one refused
  } cases[] = {
      {"unknown line", 1, "Automatic strands\nEND\n",
       "Problem:  The prestressing strand line of section 1 is not recognized:\n"
       "          Automatic strands\n"
       "Solution: Write \"Autoposition strands\" or \"Manually-positioned strands\".\n",
       "END"},
      // Case matters, as for every option line.
      {"other case", 2, "autoposition strands\n",
       "Problem:  The prestressing strand line of section 2 is not recognized:\n"
       "          autoposition strands\n"
       "Solution: Write \"Autoposition strands\" or \"Manually-positioned strands\".\n",
       ""},
      {"strand 3 for strand 2", 1,
       "Manually-positioned strands\n1\n3\n1000\n0.1\n1 3 0 0\n3 3 1 1\n2 3 2 2\n",
       "Problem:  Strand 2 of section 1 was expected in line 7 of the input data file, which holds "
       "strand 3:\n"
       "          3 3 1 1\n"
       "Solution: Give the 3 strand lines of section 1 the strand numbers 1 to 3 in their order.\n",
       "2 3 2 2"},
      // The read passes over a blank line to the strand number; the values may
      // go on in the next line.
      {"blank line before a strand split over two lines", 4,
       "Manually-positioned strands\n1\n2\n1000\n0.1\n1 3 0 0\n\n0 3\n1 1\nEND\n",
       "Problem:  Strand 2 of section 4 was expected in line 8 of the input data file, which holds "
       "strand 0:\n"
       "          0 3\n"
       "Solution: Give the 2 strand lines of section 4 the strand numbers 1 to 2 in their order.\n",
       "END"},
      {"one strand numbered 2", 1, "Manually-positioned strands\n1\n1\n1000\n0.1\n2 3 0 0\n",
       "Problem:  Strand 1 of section 1 was expected in line 6 of the input data file, which holds "
       "strand 2:\n"
       "          2 3 0 0\n"
       "Solution: Give the strand line of section 1 the strand number 1.\n",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Prestressed(18.0);
    mp->i_CurrentSection = c.section;
    // Prestressed prepares section 1 only, so the section of the case needs its width as well.
    mp->Pile_Sections[c.section].SectionDiameter = 18.0;
    const auto r = Read_Text(*mp, c.text, Read_Strand_Data);
    EXPECT_EQ(r.status, 195);
    const std::string block = "**** Input Data Error No. 95 ****\n\n" + c.block;
    // The whole report is compared, which also proves that nothing is printed between the block
    // and the closing text.
    EXPECT_EQ(r.report, block + test::Ended_Prematurely("INP00095"));
    EXPECT_EQ(r.messages, "Reading prestressing strand data for Section " + std::to_string(c.section) +
                              "\n" + block);
    EXPECT_EQ(Next_Line(*mp), c.next);
  }
}

// Types and sizes count from 0, and the largest size depends on the type: 7 for type 1, but 4 for
// type 2. A bad type or size gives 192, and a count beyond the table gives 190. In the manual case
// strand 1 is valid, so the size has to be checked for strand 2 too.
TEST(ReadStrandData, RefusesStrandsWithoutATableEntry) {
  const struct {
    const char* what;
    const char* text;
    int error;
    const char* problem;
  } cases[] = {
      {"type 7", "Autoposition strands\n7\n0\n4\n1000\n0.1\n3\n1\n", 192,
       "Problem:  Strand type 7 of pile section 1 is outside the accepted range 0 to 6."},
      {"negative type", "Manually-positioned strands\n-1\n1\n1000\n0.1\n1 0 0 0\n", 192,
       "Problem:  Strand type -1 of pile section 1 is outside the accepted range 0 to 6."},
      {"size 8 of type 1", "Autoposition strands\n1\n8\n4\n1000\n0.1\n3\n1\n", 192,
       "Problem:  Strand size 8 of strand 1 of pile section 1 is outside the range 0 to 7 of strand type 1."},
      {"size 5 of type 2 on strand 2", "Manually-positioned strands\n2\n2\n1000\n0.1\n1 0 0 0\n2 5 1 1\n", 192,
       "Problem:  Strand size 5 of strand 2 of pile section 1 is outside the range 0 to 4 of strand type 2."},
      {"151 strands", "Autoposition strands\n1\n3\n151\n1000\n0.1\n3\n1\n", 190,
       "Problem:  The number of prestressing strands = 151 exceeds the maximum of 150."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Prestressed(18.0);
    const auto r = Read_Text(*mp, c.text, Read_Strand_Data);
    EXPECT_EQ(r.status, c.error);
    // The blank line before and "Solution:" right after show that the problem is a single line of
    // its own.
    EXPECT_TRUE(Contains(r.report, std::string("\n\n") + c.problem + "\nSolution: ")) << r.report;
  }
}

TEST(SetStrandProperties, EveryTypeReadsItsTable) {
  // The rows sample the tables at different types and sizes. Strength can change with size within
  // a type, as type 5 shows with 157000 and 150000. With units 2 the expected size of type 4 is an
  // inch value times 0.0254, while type 6 is expected with its metric values unscaled.
  const struct {
    int type, size, units;
    double diameter, area, fpu, modulus;
  } cases[] = {
      {0, 6, 1, 0.6, 0.216, 250000.0, 28000.0},
      {2, 1, 1, 0.438, 0.115, 300000.0, 28000.0},
      {3, 5, 1, 1.375, 1.485, 145000.0, 29000.0},
      {4, 0, 2, 0.75 * 0.0254, 0.442 * 0.0254 * 0.0254, 160000.0, 199947761.3},
      {5, 0, 1, 0.625, 0.28, 157000.0, 29000.0},
      {5, 3, 1, 1.25, 1.25, 150000.0, 29000.0},
      {6, 10, 1, 1.6, 1.238, 217912.0, 21030.57},
      {6, 0, 2, 0.005, 1.52e-05, 2500000.0, 167000000.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " size " << c.size);
    auto mp = Make_Model();
    mp->IUNITS = c.units;
    mp->i_CurrentSection = 1;
    // Slot 2 is filled, not 1, so that a result written to a fixed first slot would be missed by
    // the checks below.
    int i = 2, type = c.type, size = c.size;
    Set_Strand_Properties(*mp, i, type, size);
    const Section_Record& s = mp->Pile_Sections[1];
    EXPECT_DOUBLE_EQ(s.BarDiameter[2], c.diameter);
    EXPECT_DOUBLE_EQ(s.BarArea[2], c.area);
    EXPECT_EQ(s.FpuStrand, c.fpu);
    EXPECT_EQ(s.ERebar, c.modulus);
  }
}

TEST(ReadSectionData, PrestressedPilesReadTheirOutlineInOrder) {
  // The type decides which numbers follow the width: a void diameter for 6 and 10, a chamfer for
  // 7, and both for 8 with the void first, so "24, 11, 1" is width, void, chamfer. Dimensions a
  // type does not have must stay 0.
  const struct {
    const char* type;
    const char* outline;
    double width, void_diameter, chamfer;
  } cases[] = {{"5", "24\n", 24.0, 0.0, 0.0},       {"6", "24\n12\n", 24.0, 12.0, 0.0},
               {"7", "18\n0.75\n", 18.0, 0.0, 0.75}, {"8", "24\n11\n1\n", 24.0, 11.0, 1.0},
               {"9", "20\n", 20.0, 0.0, 0.0},       {"10", "20\n10\n", 20.0, 10.0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto mp = Make_Model();
    Model& m = *mp;
    // The outline, the concrete, the strands and the closing options have to come in this order. A
    // misread outline would shift the lines after it, which the status and the END check below
    // would reveal.
    const auto r = Read_Text(m,
                             test::One_Section(c.type, std::string("40\n0\n") + c.outline + test::kDefaultConcrete +
                                                           "Autoposition strands\n1\n3\n8\n300000\n0.2\n4.0\n2\n" +
                                                           test::kNoOptions),
                             Read_Section_Data);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Next_Line(m), "END");
    const Section_Record& s = m.Pile_Sections[1];
    EXPECT_EQ(s.SectionDiameter, c.width);
    EXPECT_EQ(s.VoidDiameter, c.void_diameter);
    EXPECT_EQ(s.ChamferSize, c.chamfer);
    EXPECT_EQ(m.WidthPoint[1], c.width);
    // A cover of 4 keeps the corner strands of the square pattern inside the round piles.
    const double a = (c.width - 0.5) / 2.0 - 4.0;
    // For a width of 24 this is a = 11.75 - 4 = 7.75, so the eighth strand is expected at (-7.75,
    // 0).
    EXPECT_NEAR(s.BarX[8], -a, kRoundOff);  // pattern 2, eight strands: left face centre
    EXPECT_NEAR(s.BarY[8], 0.0, kRoundOff);
    // Shows that the section read handed over to the strand read for this section type.
    EXPECT_TRUE(Contains(r.messages, "Reading prestressing strand data for Section 1\n"));
  }
}

}  // namespace
}  // namespace tarvo
