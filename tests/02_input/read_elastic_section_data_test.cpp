/*
 * Checks elastic (type 11) and elastic-plastic (type 12) sections by running complete section
 * texts through Read_Section_Data. The shape code decides which lines follow and how they become
 * width, area, inertia and modulus at the top and bottom depth points of the section. A table
 * covers the shapes for type 11; the other tests look at the stored record, SI conversion, the
 * capacities that type 12 adds, and refused shape codes.
 */
#include "02_input/read_elastic_section_data.h"

#include <gtest/gtest.h>

#include <string>

#include "02_input/read_section_data.h"
#include "02_input/section_fixtures.h"

namespace tarvo {
namespace {

using test::Contains;
using test::Next_Line;
using test::Read_Text;

// Goes through the section reader and not the elastic reader alone, because the depth points and
// the pile length are checked too.
test::ReadResult Read_Sections(Model& m, const std::string& text) {
  return Read_Text(m, text, Read_Section_Data);
}

// One elastic (type 11) section of each shape: its lines after the shape code
// and the depth points they must give (top point 1, bottom point 2).
struct ShapeCase {
  // Put in front of the lines by the test, so the texts below start with the modulus.
  int shape;
  const char* lines;  // E, then the shape's lines
  double width_top, width_bottom, area_top, area_bottom, inertia_top, inertia_bottom;
  bool tapered;
};

// Shapes 1, 2, 3, 6 and 9 give their dimensions in pairs, top then bottom. Shape 1 is a rectangle:
// 12 by 14 at the top gives the area 168 and the inertia 12 * 14^3 / 12 = 2744. Shapes 4 and 5
// take the same H dimensions, but 4 shows the width 12 and 5 the depth 14. Rows are also picked by
// index further down, so a new row belongs at the end.
const ShapeCase kShapes[] = {
    {1, "3000000\n12\n10\n14\n12\n168\n120\n2744\n1440\n", 12, 10, 168, 120, 2744, 1440, true},
    {2, "3000000\n24\n20\n452\n314\n16286\n7854\n", 24, 20, 452, 314, 16286, 7854, true},
    {3, "29000000\n24\n24\n0.5\n0.5\n36.9\n36.9\n2549\n2549\n", 24, 24, 36.9, 36.9, 2549, 2549, false},
    {4, "29000000\n12\n14\n0.5\n0.4\n17.2\n620\n", 12, 12, 17.2, 17.2, 620, 620, false},
    {5, "29000000\n12\n14\n0.5\n0.4\n17.2\n144\n", 14, 14, 17.2, 17.2, 144, 144, false},
    // Shape 6: the p-y width is the drilled hole (30), the pole diameters go to their own points.
    {6, "1600000\n12\n10\n113\n78.5\n1018\n491\n30\n", 30, 30, 113, 78.5, 1018, 491, true},
    {7, "29000000\n1\n33\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n999\n", 14.5, 14.5, 26.5, 26.5, 999, 999, false},
    // Shape 8 about the weak axis shows the section depth (14.0), except a pipe,
    // which has no weak axis and shows its outside diameter (10.75), not its wall.
    {8, "29000000\n1\n33\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n362\n", 14.0, 14.0, 26.5, 26.5, 362, 362, false},
    {8, "29000000\n12\n4\nPIPE\nPipe10STD\n10.75\n0.365\n11.5\n160\n", 10.75, 10.75, 11.5, 11.5, 160, 160, false},
    // A general section keeps its top area at both points and is never tapered.
    {9, "4000000\n20\n18\n300\n250\n9000\n8000\n", 20, 18, 300, 300, 9000, 8000, false},
};

TEST(ReadElasticSectionData, EveryShapeGivesItsDepthPoints) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.shape);
    auto mp = Make_Model();
    Model& m = *mp;
    // The 30 before the shape code is the section length, which puts the bottom depth point at 30.
    const auto r = Read_Sections(m, test::One_Section("11", "30\n" + std::to_string(c.shape) + "\n" + c.lines));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Next_Line(m), "END");
    const Section_Record& s = m.Pile_Sections[1];
    EXPECT_EQ(s.Elastic_Shape_Code, c.shape);
    EXPECT_EQ(m.WidthPoint[1], c.width_top);
    EXPECT_EQ(m.WidthPoint[2], c.width_bottom);
    EXPECT_EQ(m.AreaPoint[1], c.area_top);
    EXPECT_EQ(m.AreaPoint[2], c.area_bottom);
    EXPECT_EQ(m.InertiaPoint[1], c.inertia_top);
    EXPECT_EQ(m.InertiaPoint[2], c.inertia_bottom);
    // A section has a single modulus, which must appear at both of its points.
    EXPECT_EQ(m.ModulusPoint[1], s.EElastic);
    EXPECT_EQ(m.ModulusPoint[2], s.EElastic);
    EXPECT_EQ(s.b_Tapered, c.tapered);
    EXPECT_EQ(m.XSectionPoint[2], 30.0);
    EXPECT_TRUE(Contains(r.messages, "Reading elastic section properties for Section 1\n"));
  }
}

TEST(ReadElasticSectionData, ShapeFieldsAndCopies) {
  auto mp = Make_Model();
  Model& m = *mp;
  // Indexes count from 0, so row 5 is shape 6. Its hole diameter of 30 becomes the section
  // diameter, while the pole's 12 and 10 are kept apart.
  ASSERT_EQ(Read_Sections(m, test::One_Section("11", std::string("30\n6\n") + kShapes[5].lines)).status, 0);
  EXPECT_EQ(m.PoleDiameterPoint[1], 12.0);
  EXPECT_EQ(m.PoleDiameterPoint[2], 10.0);
  EXPECT_EQ(m.Pile_Sections[1].SectionDiameter, 30.0);

  auto hp = Make_Model();
  ASSERT_EQ(Read_Sections(*hp, test::One_Section("11", std::string("30\n4\n") + kShapes[3].lines)).status, 0);
  const Section_Record& h = hp->Pile_Sections[1];
  // An H shape gives each value once, and the reader copies it to the bottom so that later code
  // can treat both ends alike.
  EXPECT_EQ(h.ShapeDepthTop, 14.0);
  EXPECT_EQ(h.ShapeDepthBottom, 14.0);
  EXPECT_EQ(h.FlangeThickness, 0.5);
  EXPECT_EQ(h.WebThickness, 0.4);
  EXPECT_EQ(h.AreaBottom, 17.2);
  EXPECT_EQ(h.InertiaBottom, 620.0);

  auto ap = Make_Model();
  // Row 8 is the pipe, the second of the two rows for shape 8.
  ASSERT_EQ(Read_Sections(*ap, test::One_Section("11", std::string("30\n8\n") + kShapes[8].lines)).status, 0);
  EXPECT_EQ(ap->Pile_Sections[1].i_AISCFamily, 12);
  EXPECT_EQ(ap->Pile_Sections[1].AISCSectionName, "Pipe10STD");
  EXPECT_EQ(ap->Pile_Sections[1].WidthTop, 10.75);
}

TEST(ReadElasticSectionData, SIDividesDimensionsAreasAndInertias) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.IUNITS = i_Units_SI;
  const auto r = Read_Sections(m, test::One_Section("11", "10\n4\n200000000\n300\n350\n20\n12\n15000\n3.2e8\n"));
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = m.Pile_Sections[1];
  // Lengths are divided by 1e3, areas by 1e6 and inertias by 1e12: 15000 becomes 0.015 and 3.2e8
  // becomes 3.2e-4. The modulus is not converted.
  EXPECT_DOUBLE_EQ(s.WidthTop, 0.3);
  EXPECT_DOUBLE_EQ(s.ShapeDepthTop, 0.35);
  EXPECT_DOUBLE_EQ(s.FlangeThickness, 0.02);
  EXPECT_DOUBLE_EQ(s.AreaTop, 0.015);
  EXPECT_DOUBLE_EQ(s.InertiaTop, 3.2e-4);
  EXPECT_EQ(s.EElastic, 200000000.0);
  EXPECT_DOUBLE_EQ(m.WidthPoint[1], 0.3);
}

TEST(ReadElasticPlasticSectionData, CapacitiesByShape) {
  {
    auto mp = Make_Model();
    Model& m = *mp;
    // Type 12 puts the top and bottom shear capacities before the shape code, and the plastic
    // moments right after the modulus. The dimensions then follow as for type 11.
    const auto r = Read_Sections(
        m, test::One_Section("12", "30\n50000\n40000\n1\n3000000\n9000000\n8000000\n12\n12\n14\n14\n168\n168\n2744\n2744\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Next_Line(m), "END");
    const Section_Record& s = m.Pile_Sections[1];
    EXPECT_EQ(s.ShearCapacity, 50000.0);
    EXPECT_EQ(s.ShearCapacityBottom, 40000.0);
    EXPECT_TRUE(s.b_ShearCapacityGiven);
    EXPECT_EQ(s.MpTop, 9000000.0);
    EXPECT_EQ(s.MpBottom, 8000000.0);
    EXPECT_TRUE(s.b_PlasticMomentGiven);
    // Equal values at top and bottom make the section untapered, unlike the 12 and 10 of shape 1
    // in the table.
    EXPECT_FALSE(s.b_Tapered);
    EXPECT_TRUE(Contains(r.messages, "Reading elastic-plastic section properties for Section 1\n"));
  }
  {
    // An H shape reads one capacity; a zero capacity is not given.
    auto mp = Make_Model();
    Model& m = *mp;
    // Just one moment line, 0, stands between the modulus and the width 12. A second one would
    // push every dimension down a line.
    const auto r = Read_Sections(m, test::One_Section("12", "30\n0\n0\n5\n29000000\n0\n12\n14\n0.5\n0.4\n17.2\n144\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Next_Line(m), "END");
    EXPECT_EQ(m.Pile_Sections[1].MpBottom, 0.0);
    EXPECT_FALSE(m.Pile_Sections[1].b_PlasticMomentGiven);
    EXPECT_EQ(m.WidthPoint[2], 14.0);
  }
  {
    // Type 12 keeps a general section's bottom area.
    auto mp = Make_Model();
    Model& m = *mp;
    const auto r = Read_Sections(m, test::One_Section("12", "30\n0\n0\n9\n4000000\n5e6\n4e6\n20\n18\n300\n250\n9000\n8000\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    // The same areas, 300 and 250, give 300 at both points under type 11.
    EXPECT_EQ(m.AreaPoint[2], 250.0);
  }
}

TEST(ReadElasticSectionData, RefusesAShapeCodeOutsideOneToNine) {
  // The nearest codes on either side of the range, so an error of one in either limit would show.
  for (const char* code : {"0", "10"}) {
    SCOPED_TRACE(code);
    auto mp = Make_Model();
    Model& m = *mp;
    const auto r = Read_Sections(m, test::One_Section("11", std::string("30\n") + code + "\n3000000\n"));
    EXPECT_EQ(r.status, 192);
    EXPECT_TRUE(Contains(r.report, std::string("Problem:  Elastic shape code ") + code +
                                       " of pile section 1 is outside the accepted range 1 to 9.\n"));
    // The section was refused before its length of 30 was added to the pile.
    EXPECT_EQ(m.PileLength, 0.0);
  }
}

}  // namespace
}  // namespace tarvo
