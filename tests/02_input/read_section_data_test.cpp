/*
 * Checks the reader of the pile section list, from the section count down to the depth points
 * derived from it. The type code of a section decides which groups of lines follow: dimensions,
 * concrete, bars or strands, confinement and curvature options. Once a section has been read, its
 * top and bottom points are stored, the pile length grows and i_CurrentSection moves on, so an
 * error part way through leaves these as they were. Each test runs a short text through
 * Read_Sections and checks the stored values, the status and the next unread line. One_Section
 * supplies the lines around the body of a single section.
 */
#include "02_input/read_section_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "02_input/section_fixtures.h"

namespace tarvo {
namespace {

using test::Contains;
using test::kDefaultConcrete;
using test::kNoOptions;
using test::Next_Line;
using test::One_Section;
using test::Read_Text;

// Absolute tolerance for bar coordinates; values stored just as they were read are compared
// exactly instead.
constexpr double kRoundOff = 1e-12;

test::ReadResult Read_Sections(Model& m, const std::string& text) {
  return Read_Text(m, text, Read_Section_Data);
}

TEST(ReadSectionData, RectangularConcreteWithThreeByThreeBars) {
  auto mp = Make_Model();
  Model& m = *mp;
  // The first four values are length, shear capacity, depth and width, so depth comes before
  // width. The bar group then gives 8 bundles of 1 bar in a 3 by 3 grid, size 8, diameter 1.0,
  // area 0.79, cover 2.0 and no offset.
  const auto r = Read_Sections(
      m, One_Section("0", std::string("40\n0\n24\n18\n") + kDefaultConcrete +
                              "Rebar Arrangement Not Same As Section Above\n"
                              "Rebar in Rectangular Layout\n60000\n29000000\n8\n1\n3\n3\n8\n1.0\n0.79\n2.0\n0.0\n"
                              "Unconfined Section\n" + kNoOptions));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.Section_Type_Code, 0);
  EXPECT_EQ(s.LengthOfSection, 40.0);
  // A shear capacity of 0 in the input counts as not given; the SI rectangle with 150 sets the
  // flag.
  EXPECT_FALSE(s.b_ShearCapacityGiven);
  EXPECT_EQ(s.SectionDepth, 24.0);
  EXPECT_EQ(s.SectionWidth, 18.0);
  EXPECT_EQ(s.SectionDiameter, 18.0);
  EXPECT_EQ(s.Fc, 4000.0);
  EXPECT_EQ(s.NumBars, 8);
  // Half sizes of the bar grid: (18 - 1)/2 - 2 = 6.5 and (24 - 1)/2 - 2 = 9.5.
  const double x[] = {-6.5, 0.0, 6.5, -6.5, 6.5, -6.5, 0.0, 6.5};
  // Bars run along the row at negative y first, then the two side bars of the middle row, then the
  // row at positive y, each from negative to positive x. The centre place (0, 0) is left out,
  // which is why there are 8 bars and not 9.
  const double y[] = {-9.5, -9.5, -9.5, 0.0, 0.0, 9.5, 9.5, 9.5};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(s.BarX[i], x[i - 1], kRoundOff) << i;
    EXPECT_NEAR(s.BarY[i], y[i - 1], kRoundOff) << i;
    EXPECT_EQ(s.BarDiameter[i], 1.0);
    EXPECT_EQ(s.BarArea[i], 0.79);
  }
  EXPECT_FALSE(s.b_Confined);
  EXPECT_EQ(m.Num_Pile_Sections, 1);
  // A section adds two points, its top and its bottom, so that width and stiffness can change
  // abruptly where two sections meet.
  EXPECT_EQ(m.Num_Section_Points, 2);
  EXPECT_EQ(m.PileLength, 40.0);
  EXPECT_EQ(m.XSectionPoint[1], 0.0);
  EXPECT_EQ(m.XSectionPoint[2], 40.0);
  EXPECT_EQ(m.WidthPoint[1], 18.0);
  EXPECT_EQ(m.WidthPoint[2], 18.0);
  EXPECT_EQ(s.XSectionTop, 0.0);
  EXPECT_EQ(s.XSectionBottom, 40.0);
  // The index ends one past the last section read, ready for the next section number.
  EXPECT_EQ(m.i_CurrentSection, 2);
  EXPECT_TRUE(Contains(r.messages, "Reading section properties for Section 1\n"));
  EXPECT_TRUE(Contains(r.messages, "Reading concrete property data for Section 1\n"));
  EXPECT_TRUE(Contains(r.messages, "Reading rebar property data for Section 1\n"));
  EXPECT_TRUE(Contains(r.messages, "Reading confined property data for Section 1\n"));
  EXPECT_TRUE(Contains(r.messages, "Reading elastoplastic property data for Section 1\n"));
  EXPECT_TRUE(Contains(r.messages, "Reading adjust softening property data for Section 1\n"));
}

TEST(ReadSectionData, SIRectangleIsReadInMillimetres) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.IUNITS = i_Units_SI;
  const auto r = Read_Sections(m, One_Section("0", std::string("12\n150\n600\n400\n") + kDefaultConcrete +
                                                       "No rebar\nUnconfined Section\n" + kNoOptions));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  // Cross-section dimensions are divided by 1000, and so is the aggregate size, 0.75 mm becoming
  // 0.00075 m. The length is not converted; treating it like the rest would turn 12 m into 12 mm.
  EXPECT_DOUBLE_EQ(s.SectionDepth, 0.6);
  EXPECT_DOUBLE_EQ(s.SectionWidth, 0.4);
  EXPECT_DOUBLE_EQ(s.SectionDiameter, 0.4);
  EXPECT_DOUBLE_EQ(m.WidthPoint[1], 0.4);
  EXPECT_DOUBLE_EQ(s.MaxAggregateSize, 0.00075);
  EXPECT_EQ(s.LengthOfSection, 12.0);  // lengths stay in meters as read
  EXPECT_EQ(s.ShearCapacity, 150.0);
  EXPECT_TRUE(s.b_ShearCapacityGiven);
  EXPECT_EQ(s.NumBars, 0);
}

TEST(ReadSectionData, CasedShaftReadsCasingThenConcreteAndBars) {
  auto mp = Make_Model();
  Model& m = *mp;
  // A cased shaft gives diameter, wall thickness, yield stress and modulus of the casing before
  // the concrete lines. No confinement line follows its bars: the text goes from "No rebar"
  // straight to the option lines.
  const auto r = Read_Sections(m, One_Section("2", std::string("30\n0\n36\n0.5\n36000\n29000000\n") +
                                                       kDefaultConcrete + "No rebar\n" + kNoOptions));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.SectionDiameter, 36.0);
  EXPECT_EQ(s.WallThickness, 0.5);
  EXPECT_EQ(s.FySteel, 36000.0);
  EXPECT_EQ(s.ESteel, 29000000.0);
  EXPECT_EQ(m.WidthPoint[2], 36.0);
}

TEST(ReadSectionData, SteelPipePointsCarryItsAreaAndInertia) {
  auto mp = Make_Model();
  Model& m = *mp;
  // A steel pipe has no concrete, bar or softening lines, so one curvature line ends the section.
  // Expecting a second option line would swallow END.
  const auto r = Read_Sections(m, One_Section("4", std::string("50\n0\n24\n0.5\n50000\n29000000\n") +
                                                       "Compute ElastoPlastic Moment Curvature\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  // The inner diameter is 24 - 2(0.5) = 23, which gives an area of about 36.91 and an inertia of
  // about 2549.4. The tolerances are scaled by these values because the two differ in size by a
  // factor of about 70.
  const double area = std::numbers::pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
  const double inertia = std::numbers::pi / 64.0 * (331776.0 - 279841.0);  // 24^4 - 23^4
  for (int k : {1, 2}) {
    EXPECT_NEAR(m.AreaPoint[k], area, 1e-12 * area);
    EXPECT_NEAR(m.InertiaPoint[k], inertia, 1e-12 * inertia);
    EXPECT_EQ(m.ModulusPoint[k], 29000000.0);
    EXPECT_EQ(m.WidthPoint[k], 24.0);
  }
  EXPECT_TRUE(m.Pile_Sections[1].b_ElastoPlasticMPhi);
}

TEST(ReadSectionData, SISolidCircleOfOneMeter) {
  // A pipe whose wall reaches the centre is a solid circle: pi/4 and pi/64.
  auto mp = Make_Model();
  Model& m = *mp;
  m.IUNITS = i_Units_SI;
  // The inner diameter is 1000 - 2(500) = 0 mm. This is the limit at which the pipe formulas still
  // hold and the inner terms vanish; the modulus and yield stress are given in SI units too.
  const auto r = Read_Sections(m, One_Section("4", "10\n0\n1000\n500\n345000\n200000000\n"
                                                   "Do not Compute ElastoPlastic Moment Curvature\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_NEAR(m.AreaPoint[1], 0.78539816, 1e-8);
  EXPECT_NEAR(m.InertiaPoint[2], 0.049087385, 1e-9);
  EXPECT_EQ(m.WidthPoint[1], 1.0);
}

TEST(ReadSectionData, HPilesAboutBothAxes) {
  // b = 12, d = 14, tf = 0.5, tw = 0.4: area 2(12)(0.5) + 0.4(13) = 17.2;
  // strong 12(14^3)/12 - 11.6(13^3)/12; weak 2(0.5)(12^3)/12 + 13(0.4^3)/12.
  // The p-y width is the flange width about the strong axis and the depth
  // about the weak axis.
  const struct {
    // The strong axis inertia is the full 12 by 14 block less the space beside the web, 12 - 0.4 =
    // 11.6 wide and 14 - 2(0.5) = 13 high, which leaves about 620.23. The weak axis gives about
    // 144.07. Both types read the same lines, so the type code alone selects the axis.
    const char* type;
    double inertia, width;
  } cases[] = {{"15", 2744.0 - 11.6 * 2197.0 / 12.0, 12.0}, {"16", 144.0 + 13.0 * 0.064 / 12.0, 14.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto mp = Make_Model();
    Model& m = *mp;
    const auto r = Read_Sections(m, One_Section(c.type, "60\n80000\n12\n14\n0.5\n0.4\n50000\n29000000\n"
                                                        "Do not Compute ElastoPlastic Moment Curvature\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Next_Line(m), "END");
    EXPECT_NEAR(m.AreaPoint[1], 17.2, 1e-12);
    EXPECT_NEAR(m.InertiaPoint[2], c.inertia, 1e-10);
    EXPECT_EQ(m.WidthPoint[1], c.width);
    EXPECT_EQ(m.WidthPoint[2], c.width);
    EXPECT_EQ(m.ModulusPoint[2], 29000000.0);
    EXPECT_TRUE(m.Pile_Sections[1].b_ShearCapacityGiven);
  }
}

TEST(ReadSectionData, AISCSectionsFlangedAndPipe) {
  auto mp = Make_Model();
  Model& m = *mp;
  // The flanged shape gives four dimensions (width, depth, flange and web thickness) before area,
  // inertia and section modulus; the pipe gives just diameter and wall. The two lists differ in
  // length, so reading the pipe as a flanged shape would run into the next lines.
  const auto r = Read_Sections(
      m, "2\n1\n17\n20\n0\n1\n33\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n999\n143\n50000\n29000000\n"
         "Do not Compute ElastoPlastic Moment Curvature\n"
         "2\n18\n25\n0\n12\n4\nPIPE\nPipe10STD\n10.75\n0.365\n11.5\n160\n29.9\n35000\n29000000\n"
         "Do not Compute ElastoPlastic Moment Curvature\nEND\n");
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& w = m.Pile_Sections[1];
  EXPECT_EQ(w.i_AISCFamily, 1);
  EXPECT_EQ(w.i_AISCIndex, 33);
  EXPECT_EQ(w.AISCSectionType, "W");
  EXPECT_EQ(w.AISCSectionName, "W14X90");
  EXPECT_FALSE(w.b_PipeShape);
  EXPECT_EQ(w.SectionWidth, 14.5);
  EXPECT_EQ(w.WebThickness, 0.44);
  EXPECT_EQ(w.SectionModulus, 143.0);
  EXPECT_EQ(m.WidthPoint[1], 14.5);
  // Inertia and area are the values on the input lines, not results computed from the dimensions,
  // so they can be compared exactly.
  EXPECT_EQ(m.InertiaPoint[1], 999.0);
  EXPECT_EQ(m.AreaPoint[2], 26.5);
  const Section_Record& p = m.Pile_Sections[2];
  EXPECT_TRUE(p.b_PipeShape);
  EXPECT_EQ(p.SectionDiameter, 10.75);
  EXPECT_EQ(p.WallThickness, 0.365);
  // Section k owns points 2k - 1 and 2k, so the pipe has points 3 and 4. Point 3 repeats the depth
  // 20 of point 2 but carries the pipe's width, and the bottom lies at 20 + 25 = 45.
  EXPECT_EQ(m.WidthPoint[3], 10.75);
  EXPECT_EQ(m.InertiaPoint[4], 160.0);
  EXPECT_EQ(m.ModulusPoint[4], 29000000.0);
  // The second section starts where the first ends.
  EXPECT_EQ(m.XSectionPoint[3], 20.0);
  EXPECT_EQ(m.XSectionPoint[4], 45.0);
  EXPECT_EQ(m.PileLength, 45.0);
  EXPECT_EQ(m.Num_Section_Points, 4);
  EXPECT_EQ(m.i_CurrentSection, 3);
}

TEST(ReadSectionData, ConfinedShaftReadsItsGroupsInOrder) {
  auto mp = Make_Model();
  Model& m = *mp;
  // The groups come in a fixed order: concrete, bars, confinement, strain hardening, then the two
  // curvature options. The strain hardening line brings three more values when it is switched on,
  // and the last of them, 0.09, is the ultimate strain.
  const auto r = Read_Sections(
      m, One_Section("1", std::string("30\n120000\n36\n") + kDefaultConcrete +
                              "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                              "12\n1\n9\n1.128\n1.0\n3.0\n0\n"
                              "Confined Section\n1\n4\n1\n60000\n0.5\n0.2\n3.0\n"
                              "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.09\n"
                              "Compute ElastoPlastic Moment Curvature\nAdjust Softening of Moment Curvature\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.NumBars, 12);
  EXPECT_NEAR(s.BarX[1], 14.436, kRoundOff);
  EXPECT_TRUE(s.b_Confined);
  EXPECT_EQ(s.EpsUltimate, 0.09);
  EXPECT_TRUE(s.b_ElastoPlasticMPhi);
  EXPECT_TRUE(s.b_AdjustSoftening);
  EXPECT_EQ(m.WidthPoint[2], 36.0);
}

TEST(ReadSectionData, SquarePileWithManualStrands) {
  auto mp = Make_Model();
  Model& m = *mp;
  const auto r = Read_Sections(
      m, One_Section("7", std::string("45\n0\n18\n0.75\n") + kDefaultConcrete +
                              "Manually-positioned strands\n1\n4\n200000\n0.15\n"
                              "1 3 -6 -6\n2 3 6 -6\n3 3 6 6\n4 3 -6 6\n" + kNoOptions));
  ASSERT_EQ(r.status, 0) << r.report;
  EXPECT_EQ(Next_Line(m), "END");
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_EQ(s.SectionDiameter, 18.0);
  EXPECT_EQ(s.ChamferSize, 0.75);
  EXPECT_EQ(s.i_NumStrands, 4);
  // Strands use the same position and area arrays as reinforcing bars, but their count goes into
  // i_NumStrands.
  EXPECT_EQ(s.BarX[3], 6.0);
  // The strand lines hold no area, so 0.153 has to be supplied by the reader itself.
  EXPECT_EQ(s.BarArea[4], 0.153);
  EXPECT_EQ(m.WidthPoint[1], 18.0);
  EXPECT_EQ(m.XSectionPoint[2], 45.0);
}

TEST(ReadSectionData, FileEndingInsideASectionIsInputError91) {
  auto mp = Make_Model();
  Model& m = *mp;
  // The text breaks off inside the concrete group, after the dimensions were read. The end of the
  // input is reported as an error, and no length is added for the unfinished section.
  const auto r = Read_Sections(m, "1\n1\n0\n40\n0\n24\n18\n4000\n0.75\n");
  EXPECT_EQ(r.status, 191);
  EXPECT_TRUE(Contains(r.report, "**** Input Data Error No. 91 ****")) << r.report;
  EXPECT_EQ(m.PileLength, 0.0);
}

TEST(ReadSectionData, PlacementErrorsStopTheReader) {
  // Strands on a circle with no cover: runtime error 41 is reported, the strands
  // are still placed, and the section gets no depth points.
  auto mp = Make_Model();
  Model& m = *mp;
  const auto r = Read_Sections(
      m, One_Section("5", std::string("40\n0\n24\n") + kDefaultConcrete +
                              "Autoposition strands\n1\n3\n8\n300000\n0.2\n0\n0\n" + kNoOptions));
  EXPECT_EQ(r.status, 241);
  EXPECT_TRUE(Contains(r.report, "**** Runtime Error No. 41 ****\n\nProblem:  Clear cover over rebar is less than zero.\n"));
  // With zero cover the strand centres lie on a radius of half of 24 - 0.5, which is 11.75. The
  // strand diameter 0.5 is not in the input either.
  EXPECT_NEAR(m.Pile_Sections[1].BarX[1], 11.75, kRoundOff);
  // The strand lines were all consumed before the stop, so the first option line is the next one.
  EXPECT_EQ(Next_Line(m), "Do not Compute ElastoPlastic Moment Curvature");
  EXPECT_EQ(m.PileLength, 0.0);
}

TEST(ReadSectionData, NoSectionsReadsNothingMore) {
  auto mp = Make_Model();
  Model& m = *mp;
  // A stale length shows that the total is reset even when there is no section to add to it.
  m.PileLength = 99.0;
  const auto r = Read_Sections(m, "0\nEND\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Next_Line(m), "END");
  EXPECT_EQ(m.PileLength, 0.0);
  EXPECT_EQ(m.Num_Section_Points, 0);
  EXPECT_EQ(m.i_CurrentSection, 1);
}

TEST(ReadSectionData, SectionOutOfOrder) {
  auto mp = Make_Model();
  Model& m = *mp;
  // Section 1 is complete, which moves the expected number on to 2, and then the list continues
  // with 3. The number line is consumed by the comparison, so the type line "11" is the next one
  // left.
  const auto r = Read_Sections(m, "2\n1\n11\n10\n1\n29000000\n12\n12\n12\n12\n144\n144\n1728\n1728\n"
                                  "3\n11\nEND\n");
  EXPECT_EQ(r.status, 199);
  const std::string block =
      "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n";
  EXPECT_EQ(r.report, "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 2, but section number 3 was found\n" +
                          block + test::Ended_Prematurely("INP00099"));
  // The same block goes to the messages as well as to the report, and nothing is printed to the
  // messages after it.
  EXPECT_TRUE(test::Ends_With(r.messages, block));
  EXPECT_EQ(Next_Line(m), "11");
  EXPECT_EQ(m.i_CurrentSection, 2);
}

// Refusals of the section list: each gives its error and stores no section.
struct RefusalCase {
  const char* what;
  std::string text;
  int error;
  const char* problem;
};

TEST(ReadSectionData, RefusesCountsAndTypesItCannotRead) {
  // Three different checks are covered. The count is tested before any section is read, the type
  // code must lie between 0 and 18, and type 14 is refused although it is inside that range.
  const RefusalCase cases[] = {
      {"more than 20 sections", "21\n1\n", 190,
       "Problem:  The number of pile sections = 21 exceeds the maximum of 20."},
      {"type above 18", "1\n1\n19\n10\n", 192,
       "Problem:  Section type 19 of pile section 1 is outside the accepted range 0 to 18."},
      {"negative type", "1\n1\n-2\n10\n", 192,
       "Problem:  Section type -2 of pile section 1 is outside the accepted range 0 to 18."},
      {"micropile", "1\n1\n14\n10\n0\n", 192, "Problem:  Micropile sections are not supported."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto mp = Make_Model();
    Model& m = *mp;
    const auto r = Read_Sections(m, c.text);
    EXPECT_EQ(r.status, c.error);
    // The status is the number in the title plus 100, so 190 prints as error 90 and 192 as error
    // 92.
    const std::string title = "**** Input Data Error No. " + std::to_string(c.error - 100) + " ****\n\n";
    EXPECT_TRUE(Contains(r.report, title + c.problem + "\n")) << r.report;
    EXPECT_TRUE(Contains(r.messages, c.problem));
    EXPECT_EQ(m.PileLength, 0.0);
    // The bottom point of the first section would be stored here, so 0 shows that the refusal came
    // before any depth was worked out.
    EXPECT_EQ(m.XSectionPoint[2], 0.0);
  }
}

}  // namespace
}  // namespace tarvo
