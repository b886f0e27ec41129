/*
 * Checks the block on pile structure and geometry: the totals, the table of diameters over depth
 * and the lines for each section, whose choice depends on the section type and shape.
 * Echo_Sections sets the units, lets a test fill in the sections, prints and returns status,
 * report and messages. Tests fill in mainly the fields they are about; the others stay at their
 * defaults and show up as 0.0000 where a line is printed for them. Value_Line builds the expected
 * lines, so the column layout is written down once.
 */
#include "03_echo/print_input_pile_properties.h"

#include <gtest/gtest.h>

#include <string>

#include "03_echo/echo_test_support.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Contains;

const std::string kHeading = test::Heading_Block(21, "Pile Structural Properties and Geometry");

// Label, "= " at column 56, a 12-character value field and the unit.
std::string Value_Line(const std::string& label, const std::string& field12, const std::string& unit) {
  // The line is a copy because resize changes it. Labels shorter than 55 characters are filled
  // with blanks, and a longer one would be cut.
  std::string line = label;
  line.resize(55, ' ');
  return line + "= " + field12 + unit + "\n";
}

// Values copied from a model that ends with Echo_Sections. The messages are kept as well, because
// a run without errors must leave them empty.
struct Echo {
  int status = 0;
  std::string report, messages;
};

// The setup runs after the units are set and before the sinks are attached, so it can change any
// input of the printer.
template <class Setup>
Echo Echo_Sections(int units, Setup setup) {
  auto mp = Make_Model();
  Model& m = *mp;
  Set_Unit_Labels(m, units);
  m.IUNITS = units;
  setup(m);
  test::CapturedSinks sinks(m);
  Print_Input_Pile_Properties(m);
  return {m.i_Error_Code, sinks.report(), sinks.messages()};
}

TEST(PrintInputPileProperties, TwoSiSectionsShowDiametersInMillimetres) {
  const Echo e = Echo_Sections(i_Units_SI, [](Model& m) {
    m.Num_Pile_Sections = 2;
    m.PileLength = 18.0;
    m.HeadAboveGround = 0.5;
    m.Num_Section_Points = 4;
    // Entry 0 is a filler, so that the arrays can be read with the same index from 1 to 4 as the
    // model's points.
    const double depth[] = {0.0, 0.0, 6.0, 6.0, 18.0};
    // Two points at the depth of 6 m, 1.2 and then 0.9144, describe a sudden change of diameter.
    // Both must stay in the printed table.
    const double width[] = {0.0, 1.2, 1.2, 0.9144, 0.9144};
    for (int k = 1; k <= 4; ++k) {
      m.XSectionPoint[k] = depth[k];
      m.WidthPoint[k] = width[k];
    }
    m.XSectionPoint[2] = 6.0;
    m.XSectionPoint[3] = 6.0;
    m.XSectionPoint[4] = 18.0;
    Section_Record& a = m.Pile_Sections[1];
    a.Section_Type_Code = kSectionDrilledShaft;
    a.LengthOfSection = 6.0;
    // In SI the diameter table is in millimetres, so 1.2 prints as 1200.00 there, while the
    // section lines below it keep metres and print 1.200000.
    a.SectionDiameter = 1.2;
    a.ShearCapacity = 2500.0;
    Section_Record& b = m.Pile_Sections[2];
    b.Section_Type_Code = kSectionSteelPipe;
    b.LengthOfSection = 12.0;
    b.SectionDiameter = 0.9144;
    b.ShearCapacity = -5.0;  // none given: printed as 0
  });
  // A negative shear capacity is not an error: it prints as 0 and the status stays 0.
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.report,
            kHeading + Value_Line("Number of pile sections defined ", "           2", "") +
                Value_Line("Total length of pile ", "      18.000", " m ") +
                Value_Line("Depth of ground surface below top of pile", "      0.5000", " m") +
                "\nPile diameters used for p-y curve computations are defined using 4 points.\n\n"
                "p-y curves are computed using pile diameter values interpolated with depth over \n"
                "the length of the pile. A summary of values of pile diameter vs. depth follows.\n\n"
                "            Depth Below           Pile    \n"
                "Point        Pile Head          Diameter  \n"
                "               meters         millimeters \n"
                "-----      -------------     -------------\n"
                "  1             0.000           1200.00\n"
                "  2             6.000           1200.00\n"
                "  3             6.000            914.40\n"
                "  4            18.000            914.40\n\n\n"
                "Input Structural Properties for Pile Sections:\n"
                "----------------------------------------------\n\n"
                "Pile Section No. 1:\n\n"
                "   Section 1 is a round drilled shaft, bored pile, or CIDH pile\n" +
                Value_Line("   Length of section", "    6.000000", " m") +
                Value_Line("   Shaft Diameter", "    1.200000", " m") +
                Value_Line("   Shear capacity of section", "       2500.", " kN") +
                "\nPile Section No. 2:\n\n"
                "   Section 2 is a steel pipe pile\n" +
                Value_Line("   Length of section", "   12.000000", " m") +
                Value_Line("   Pile diameter", "    0.914400", " m") +
                Value_Line("   Shear capacity of section", "      0.0000", " kN") + "\n\n\n");
  EXPECT_EQ(e.messages, "");
}

TEST(PrintInputPileProperties, SectionTypesChooseTheirTitlesAndLines) {
  // Five section types in one run show that each heading is numbered and that the lines below it
  // follow the type of that section, not the one before it.
  const Echo e = Echo_Sections(i_Units_USCS, [](Model& m) {
    m.Num_Pile_Sections = 5;
    m.Num_Section_Points = 2;
    m.WidthPoint[1] = m.WidthPoint[2] = 16.0;
    Section_Record& aisc = m.Pile_Sections[1];
    aisc.Section_Type_Code = kSectionAISCStrong;
    // The pipe family chooses both the title and the diameter line. The width of 99 is set so that
    // it would be noticed if it were printed in place of the diameter of 16.
    aisc.i_AISCFamily = kAISCFamilyPipe;
    aisc.AISCSectionType = "PIPE";
    aisc.AISCSectionName = "Pipe16STD";
    aisc.SectionDiameter = 16.0;
    aisc.SectionWidth = 99.0;
    // A micropile shows its diameter under the label "Section Width", and its shear capacity of 50
    // is left out.
    m.Pile_Sections[2].Section_Type_Code = kSectionMicropile;
    m.Pile_Sections[2].SectionDiameter = 7.0;
    m.Pile_Sections[2].ShearCapacity = 50.0;
    // Without a shape code an elastic section prints its title and nothing more.
    m.Pile_Sections[3].Section_Type_Code = kSectionElastic;  // shape code 0
    Section_Record& ep = m.Pile_Sections[4];
    ep.Section_Type_Code = kSectionElasticPlastic;  // shape code 0
    // With a capacity of 0 at the top, the bottom prints as 0 too, although 50 was entered there.
    // The next test has a positive top value and gets its own bottom value printed.
    ep.ShearCapacity = 0.0;
    ep.ShearCapacityBottom = 50.0;
    // An unknown type is not an error here. It gets its numbered heading with no lines under it.
    m.Pile_Sections[5].Section_Type_Code = 19;  // no such type
  });
  EXPECT_EQ(e.status, 0);
  // Names are printed with their trailing blanks up to 256 characters: 4 + 252 for the type and 9
  // + 247 for the name. Cutting them at 10 only serves the two parameters of Value_Line; the
  // joined text is the whole string.
  const std::string aisc_type = std::string("PIPE") + std::string(252, ' ');
  const std::string aisc_name = std::string("Pipe16STD") + std::string(247, ' ');
  const std::string sections =
      "Pile Section No. 1:\n\n"
      "   Section 1 is a AISC pipe steel pile\n" +
      Value_Line("   Length of section", "      0.0000", " ft") +
      Value_Line("   AISC Section Type", aisc_type.substr(0, 10), aisc_type.substr(10)) +
      Value_Line("   AISC Section Name", aisc_name.substr(0, 10), aisc_name.substr(10)) +
      Value_Line("   Pile diameter", "   16.000000", " in") +
      Value_Line("   Shear capacity of section", "      0.0000", " lbs") +
      "\nPile Section No. 2:\n\n" +
      Value_Line("   Section type", "Micropile", "") +
      Value_Line("   Length of section", "      0.0000", " ft") +
      Value_Line("   Section Width", "    7.000000", " in") +
      "\nPile Section No. 3:\n\n"
      "   Section 3 is an elastic pile\n"
      "\nPile Section No. 4:\n\n"
      "   Section 4 is an elastic pile with a specified moment capacity\n" +
      Value_Line("   Shear Capacity at top of section", "      0.0000", " lbs") +
      Value_Line("   Shear Capacity at bottom of section", "      0.0000", " lbs") +
      "\nPile Section No. 5:\n\n\n\n\n";
  // Only the end of the report is compared, so the totals and the diameter table before it are
  // free to vary.
  EXPECT_TRUE(test::Ends_With_Text(e.report, sections)) << e.report;
}

TEST(PrintInputPileProperties, ElasticPlasticStrongHPileShowsCapacityAndStiffness) {
  const Echo e = Echo_Sections(i_Units_USCS, [](Model& m) {
    m.Num_Pile_Sections = 1;
    m.Num_Section_Points = 2;
    m.WidthPoint[1] = m.WidthPoint[2] = 14.0;
    Section_Record& r = m.Pile_Sections[1];
    r.Section_Type_Code = kSectionElasticPlastic;
    // With this shape code the section is printed as a strong H-pile, with flange and web
    // dimensions in place of a diameter.
    r.Elastic_Shape_Code = 4;
    r.LengthOfSection = 50.0;
    r.WidthTop = 14.0;
    r.ShapeDepthTop = 13.6;
    r.FlangeThickness = 0.5;
    r.WebThickness = 0.5;
    r.AreaTop = 21.4;
    r.InertiaTop = 729.0;
    // The inertia differs between top and bottom, and a stiffness line is expected for both:
    // 29.0e6 x 729 = 2.1141E+10 at the top and 29.0e6 x 700 = 2.0300E+10 at the bottom. The area
    // and inertia lines show the top values.
    r.InertiaBottom = 700.0;
    r.EElastic = 29.0e6;
    r.MpTop = 4.5e6;
    // The top capacity is positive, so the bottom value of 200000 is printed as entered.
    r.ShearCapacity = 3.0e5;
    r.ShearCapacityBottom = 2.0e5;
  });
  const std::string lines =
      std::string("   Section 1 is an elastic pile with a specified moment capacity\n") +
      "   Cross-sectional Shape" + std::string(31, ' ') + "=   Strong H-Pile\n" + Value_Line("   Length of section", "   50.000000", " ft") +
      Value_Line("   Flange Width", "   14.000000", " in") +
      Value_Line("   Section Depth", "   13.600000", " in") +
      Value_Line("   Flange Thickness", "    0.500000", " in") +
      Value_Line("   Web Thickness", "    0.500000", " in") +
      Value_Line("   Section Area", "   21.400000", " sq. in") +
      Value_Line("   Moment of Inertia", "  729.000000", " in^4") +
      Value_Line("   Elastic Modulus", "   29000000.", " psi") +
      Value_Line("   Plastic Moment Capacity", "    4500000.", " in-lb") +
      Value_Line("   Top Elastic Bending Stiffness", "  2.1141E+10", " lbs-in^2") +
      Value_Line("   Bot Elastic Bending Stiffness", "  2.0300E+10", " lbs-in^2") +
      Value_Line("   Shear Capacity at top of section", "     300000.", " lbs") +
      Value_Line("   Shear Capacity at bottom of section", "     200000.", " lbs") + "\n\n\n";
  EXPECT_TRUE(test::Ends_With_Text(e.report, lines)) << e.report;
}

TEST(PrintInputPileProperties, ElasticPlasticAISCPipeShowsWidthAndWallThickness) {
  const Echo e = Echo_Sections(i_Units_SI, [](Model& m) {
    m.Num_Pile_Sections = 1;
    m.Num_Section_Points = 2;
    m.WidthPoint[1] = m.WidthPoint[2] = 0.5;
    Section_Record& r = m.Pile_Sections[1];
    r.Section_Type_Code = kSectionElasticPlastic;
    r.Elastic_Shape_Code = 7;
    // The family decides how the dimensions are read. For a pipe, ShapeDepthTop is printed as the
    // wall thickness, so 0.0127 appears under that label.
    r.i_AISCFamily = kAISCFamilyPipe;
    r.WidthTop = 0.5;
    r.ShapeDepthTop = 0.0127;
    r.FlangeThickness = 9.0;  // not a pipe's: not printed
  });
  EXPECT_TRUE(test::Contains(e.report, "   Cross-sectional Shape" + std::string(31, ' ') +
                                           "= Strong AISC Section Pile\n"));
  // The three lines are searched as one string, so they must follow each other with nothing
  // between them.
  EXPECT_TRUE(test::Contains(e.report, Value_Line("   Width of section", "    0.500000", " m") +
                                           Value_Line("   Wall Thickness", "    0.012700", " m") +
                                           Value_Line("   Section Area", "      0.0000", " sq. m")));
  EXPECT_FALSE(test::Contains(e.report, "Flange"));
  // One stiffness line is expected here, not the Top and Bot pair of the H-pile. It is zero
  // because modulus and inertia were not set.
  EXPECT_TRUE(test::Contains(e.report, Value_Line("   Elastic Bending Stiffness", "      0.0000", " kN-m^2")));
}

TEST(PrintInputPileProperties, NonPositiveDiameterIsErrorTwentySevenAfterEverySection) {
  const Echo e = Echo_Sections(i_Units_USCS, [](Model& m) {
    m.Num_Pile_Sections = 1;
    m.Num_Section_Points = 2;
    m.WidthPoint[1] = 24.0;
    // The message speaks of zero values, but a negative diameter leads to the same error. One bad
    // point is enough, even though the first is valid.
    m.WidthPoint[2] = -1.0;
    m.Pile_Sections[1].Section_Type_Code = kSectionSteelPipe;
  });
  EXPECT_EQ(e.status, 127);
  const std::string block =
      "\n**** Input Data Error No. 27 ****\n\n"
      "Problem:  Zero values for one of the following values were entered for \n"
      "          one or more values of pile diameter.\n\n"
      "Solution: NONE of these values may be zero. Correct the pile property \n"
      "          data in your input data.\n\n";
  EXPECT_EQ(e.messages, block);
  // The shear line is the last one of the section, so finding it before the error shows that the
  // section was printed in full first. If it were missing, find would give npos and the comparison
  // would fail.
  const auto shear = e.report.find("   Shear capacity of section");
  const auto error = e.report.find(block);
  ASSERT_NE(error, std::string::npos) << e.report;
  EXPECT_LT(shear, error);
  // The error text and the closing line end the report, with the code made from the same error
  // number as status 127.
  EXPECT_TRUE(test::Ends_With_Text(e.report, block + test::Ended_Prematurely("INP00027")));
}

}  // namespace
}  // namespace tarvo
