/*
 * Checks where two strand patterns put n strands in a square section. Place runs one pattern on
 * arrays filled with a marker and returns the slots that were written, in order, and Expect_Points
 * compares them with a hand-made list. The order matters: perimeter strands run counterclockwise
 * from the lower left corner, and a centre strand comes last.
 */
#include "10_geometry/autoposition_strands.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;
constexpr double kUnplaced = 99.0;
// Half the width less cover and half a strand: 12 - 3 - 0.25.
constexpr double a = 8.75;  // B = 24, cover 3, strand 0.5

using Points = std::vector<std::pair<double, double>>;

Points Place(int pattern, int n) {
  auto mp = Make_Model();
  Arr1<double, kMaxBars> x{}, y{};
  x.fill(kUnplaced);
  y.fill(kUnplaced);
  double B = 24.0, c = 3.0, d = 0.5;
  bool done = false;
  if (pattern == 1)
    Autoposition_Strands_Pattern1(*mp, x, y, B, c, d, n, done);
  else
    Autoposition_Strands_Pattern2(*mp, x, y, B, c, d, n, done);
  EXPECT_TRUE(done);
  EXPECT_EQ(mp->i_Error_Code, 0);
  Points p;
  // Reading ends at the first slot that still holds the marker, so a gap in the placement shows up
  // as a short list.
  for (int k = 1; k <= kMaxBars && x[k] != kUnplaced; ++k) p.emplace_back(x[k], y[k]);
  return p;
}

void Expect_Points(const Points& got, const Points& want) {
  // A size mismatch leaves this helper here, before the loop could index past the end of got.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(got[k].first, want[k].first, kRoundOff) << "strand " << k + 1;
    EXPECT_NEAR(got[k].second, want[k].second, kRoundOff) << "strand " << k + 1;
  }
}

TEST(AutopositionStrands, CornersFirstCountsAgreeInBothPatterns) {
  const Points four = {{-a, -a}, {a, -a}, {a, a}, {-a, a}};
  Points five = four;
  five.emplace_back(0.0, 0.0);
  const Points eight = {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}};
  // Four strands on a face stand 2a/3 apart, at -a, -a/3, a/3 and a.
  const double t = a / 3.0;
  const Points twelve = {{-a, -a}, {-t, -a}, {t, -a}, {a, -a}, {a, -t}, {a, t},
                         {a, a},   {t, a},   {-t, a}, {-a, a}, {-a, t}, {-a, -t}};
  const double h = 4.375;
  const Points sixteen = {{-a, -a}, {-h, -a}, {0, -a}, {h, -a}, {a, -a}, {a, -h}, {a, 0}, {a, h},
                          {a, a},   {h, a},   {0, a},  {-h, a}, {-a, a}, {-a, h}, {-a, 0}, {-a, -h}};
  for (int pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    Expect_Points(Place(pattern, 4), four);
    Expect_Points(Place(pattern, 5), five);
    Expect_Points(Place(pattern, 8), eight);
    Expect_Points(Place(pattern, 12), twelve);
    Expect_Points(Place(pattern, 16), sixteen);
  }
}

// Pattern 1 puts the extra pair on the bottom and top faces, pattern 2 on the right and left.
TEST(AutopositionStrands, TwoExtraStrandsGoToOppositeFacesByPattern) {
  Expect_Points(Place(1, 6), {{-a, -a}, {0, -a}, {a, -a}, {a, a}, {0, a}, {-a, a}});
  Expect_Points(Place(2, 6), {{-a, -a}, {a, -a}, {a, 0}, {a, a}, {-a, a}, {-a, 0}});
  // n = 7: the same perimeter and the centre last.
  Points seven = Place(2, 7);
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_EQ(seven[6], std::make_pair(0.0, 0.0));
}

TEST(AutopositionStrands, SmallCounts) {
  for (int pattern : {1, 2}) {
    SCOPED_TRACE(pattern);
    EXPECT_TRUE(Place(pattern, 0).empty());
    Expect_Points(Place(pattern, 1), {{0, 0}});
    // Two strands take opposite corners in both patterns (pattern 2 would
    // otherwise leave them unplaced).
    Expect_Points(Place(pattern, 2), {{-a, -a}, {a, a}});
    Expect_Points(Place(pattern, 3), {{-a, -a}, {a, a}, {0, 0}});
  }
}

TEST(AutopositionStrands, NeverWritesPastTheBarTable) {
  // Asking for too many strands is no error: Place still expects done and error code 0, and the
  // table is filled to its last slot.
  EXPECT_EQ(Place(1, 1001).size(), static_cast<std::size_t>(kMaxBars));
}

}  // namespace
}  // namespace tarvo
