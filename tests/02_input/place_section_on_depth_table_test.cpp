#include "02_input/place_section_on_depth_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo {
namespace {

// The sum of the lengths less the last length again can miss the depth where the
// section above ended ((0.1 + 0.2) - 0.2 is 0.10000000000000003): the table
// takes that depth itself, so no depth falls between two sections.
TEST(PlaceSectionOnDepthTable, EachSectionStartsExactlyWhereTheOneAboveEnds) {
  const std::vector<double> lengths{0.1, 0.2, 0.3, 20.1, 20.1, 20.1, 1e-3, 7.7};
  auto mp = Make_Model();
  Model& m = *mp;
  double sum = 0.0;
  for (int s = 1; s <= static_cast<int>(lengths.size()); ++s) {
    Section_Record& r = m.Pile_Sections[s];
    r.Section_Type_Code = 1;
    r.SectionDiameter = 1.2;
    r.LengthOfSection = lengths[s - 1];
    Place_Section_On_Depth_Table(m, s);
    const double top = sum;
    sum += lengths[s - 1];
    EXPECT_EQ(m.XSectionPoint[2 * s - 1], top) << s;
    EXPECT_EQ(m.XSectionPoint[2 * s], sum) << s;
    EXPECT_EQ(r.XSectionTop, top) << s;
    EXPECT_EQ(r.XSectionBottom, sum) << s;
    EXPECT_EQ(m.PileLength, sum) << s;
  }
}

}  // namespace
}  // namespace tarvo
