/*
 * Checks the lines that describe a steel core inside a cased section. The core text picks the kind
 * of core, and the kind decides which dimensions follow, while a pipe-shaped core also has a fill
 * line at its end. The table test goes through the full section reader, so it also shows that the
 * core leaves the casing values alone and that the concrete, rebar and option lines after it are
 * still found. The SI test calls the core reader directly.
 */
#include "02_input/read_core_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "02_input/read_section_data.h"
#include "02_input/section_fixtures.h"

namespace tarvo {
namespace {

using test::Next_Line;
using test::Read_Text;

struct CoreCase {
  const char* text;
  const char* lines;  // after the core text line, up to the yield stress and modulus and the fill line
  // 0 is a pipe, 1 and 2 are an H about its strong and weak axis, and 3 and 4 are an AISC shape
  // about the same axes.
  int kind;
  // Pipe shape is separate from the kind: an AISC section of type PIPE has kind 4 and still counts
  // as a pipe, so it too reads a fill line.
  bool pipe, filled;
  // Checks the dimensions peculiar to the row; the values common to all rows are checked in the
  // loop.
  std::function<void(const Section_Record&)> check;
};

const CoreCase kCores[] = {
    {"Steel Pipe Section Core", "20\n0.5\n36000\n29000000\nCore filled with concrete\n", 0, true, true,
     [](const Section_Record& s) {
       EXPECT_EQ(s.CoreDiameter, 20.0);
       EXPECT_EQ(s.CoreWallThickness, 0.5);
     }},
    {"Steel H Strong Axis Section Core", "12\n14\n0.6\n0.4\n50000\n29000000\n", 1, false, false,
     [](const Section_Record& s) {
       EXPECT_EQ(s.SectionWidth, 12.0);
       EXPECT_EQ(s.SectionDepth, 14.0);
       EXPECT_EQ(s.FlangeThickness, 0.6);
       EXPECT_EQ(s.WebThickness, 0.4);
     }},
    {"Steel H Weak Axis Section Core", "12\n14\n0.6\n0.4\n50000\n29000000\n", 2, false, false,
     [](const Section_Record& s) { EXPECT_EQ(s.SectionDepth, 14.0); }},
    {"Steel AISC Strong Axis Section Core", "1\n33\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n999\n143\n50000\n29000000\n",
     3, false, false,
     [](const Section_Record& s) {
       EXPECT_EQ(s.i_AISCIndex, 33);
       EXPECT_EQ(s.AISCSectionType, "W");
       EXPECT_EQ(s.AISCSectionName, "W14X90");
       // A W shape gives four dimensions (width, depth, flange, web) before its area.
       EXPECT_EQ(s.SectionWidth, 14.5);
       EXPECT_EQ(s.CoreArea, 26.5);
       EXPECT_EQ(s.CoreInertia, 999.0);
       EXPECT_EQ(s.CoreSectionModulus, 143.0);
     }},
    {"Steel AISC Weak Axis Section Core", "12\n4\nPIPE\nPipe10STD\n10.75\n0.365\n11.5\n160\n29.9\n35000\n29000000\nEmpty core\n",
     4, true, false,
     [](const Section_Record& s) {
       // A PIPE gives two dimensions, diameter and wall, so its area comes two lines sooner than
       // for a W shape.
       EXPECT_EQ(s.CoreDiameter, 10.75);
       EXPECT_EQ(s.CoreWallThickness, 0.365);
       EXPECT_EQ(s.CoreArea, 11.5);
     }},
    // A misspelt core text means a pipe core; only the exact phrase fills it.
    {"Steel Pipe Sectoin Core", "16\n0.375\n36000\n29000000\ncore filled with concrete\n", 0, true, false,
     [](const Section_Record& s) { EXPECT_EQ(s.CoreDiameter, 16.0); }},
};

TEST(ReadCoreData, EachCoreTextReadsItsLines) {
  for (const CoreCase& c : kCores) {
    SCOPED_TRACE(c.text);
    auto mp = Make_Model();
    Model& m = *mp;
    // Set beforehand, so rows without concrete fill must have it cleared by the reader.
    m.Pile_Sections[1].b_FillCoreWithConcrete = true;
    const auto r = Read_Text(m,
                             test::One_Section("3", std::string("40\n0\n48\n0.75\n36000\n29000000\n") + c.text + "\n" +
                                                        c.lines + test::kDefaultConcrete + "No rebar\n" +
                                                        test::kNoOptions),
                             Read_Section_Data);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(Next_Line(m), "END");
    const Section_Record& s = m.Pile_Sections[1];
    EXPECT_EQ(s.Core_Kind, c.kind);
    EXPECT_EQ(s.b_PipeShape, c.pipe);
    EXPECT_EQ(s.b_FillCoreWithConcrete, c.filled);
    // The yield stress follows the table's texts: 50000 for kinds 1 to 3, 35000 for kind 4 and
    // 36000 for the pipe cores.
    EXPECT_EQ(s.FyCore, c.kind >= 1 && c.kind <= 3 ? 50000.0 : (c.kind == 4 ? 35000.0 : 36000.0));
    EXPECT_EQ(s.ECore, 29000000.0);
    EXPECT_EQ(s.SectionDiameter, 48.0);  // the casing
    EXPECT_EQ(s.WallThickness, 0.75);
    // The width at the depth point is that of the casing, 48, even where the core has a diameter
    // of 20.
    EXPECT_EQ(m.WidthPoint[1], 48.0);
    c.check(s);
    EXPECT_TRUE(test::Contains(r.messages, "Reading core property data for Section 1\n"));
  }
}

TEST(ReadCoreData, SIDividesCoreDimensionsAndAISCProperties) {
  auto mp = Make_Model();
  Model& m = *mp;
  m.IUNITS = i_Units_SI;
  // Needed here because the core reader is called without the section reader around it.
  m.i_CurrentSection = 1;
  const auto r = Read_Text(m, "Steel AISC Strong Axis Section Core\n1\n33\nW\nW360X134\n369\n356\n18\n11.2\n17100\n4.16e8\n2.34e6\n345000\n200000000\nEND\n",
                           Read_Core_Data);
  ASSERT_EQ(r.status, 0) << r.report;
  const Section_Record& s = m.Pile_Sections[1];
  EXPECT_DOUBLE_EQ(s.SectionWidth, 0.369);
  EXPECT_DOUBLE_EQ(s.WebThickness, 0.0112);
  // The divisor grows with the power of the length: 17100 / 1e6 = 0.0171 for the area, 4.16e8 /
  // 1e12 = 4.16e-4 for the inertia and 2.34e6 / 1e9 = 2.34e-3 for the section modulus. Stresses
  // are taken as given.
  EXPECT_DOUBLE_EQ(s.CoreArea, 0.0171);
  EXPECT_DOUBLE_EQ(s.CoreInertia, 4.16e-4);
  EXPECT_DOUBLE_EQ(s.CoreSectionModulus, 2.34e-3);
  EXPECT_EQ(s.FyCore, 345000.0);
  EXPECT_EQ(Next_Line(m), "END");
}

}  // namespace
}  // namespace tarvo
