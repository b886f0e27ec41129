// Ten-point table interpolation at and between the points, beyond the last
// point and below the first, on the Reese sand tables.
#include "08_soil/fn_interp_table10.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// An absolute tolerance, unlike the relative ones used for the curves.
constexpr double kRoundOff = 1e-12;

TEST(InterpTable10, PointsBetweenAndBeyond) {
  struct Case {
    // Depth and width; the table is entered at their ratio z = a / b.
    double a, b;
    const Table10* V;
    double expected;
    const char* why;
  };
  // Above z = 0 the first segment, 0.5 wide, is extended: z = -0.5 is one whole segment back, so
  // static A rises by 0.35 and cyclic A, which grows with depth, drops by 0.18. Zero width never
  // reaches a division result: a positive depth gives entry 10, a zero depth entry 1.
  const Case cases[] = {
      {0.0, 24.0, &Reese_Sand_A_Static, 2.83, "first point"},
      {48.0, 24.0, &Reese_Sand_A_Static, 1.48, "z = 2 is entry 5"},
      {4.5, 1.0, &Reese_Sand_A_Static, 0.89, "z = 4.5 is the mean of entries 8 and 9"},
      {0.25, 1.0, &Reese_Sand_B_Static, (2.14 + 1.83) / 2, "middle of the first segment"},
      {6.0, 1.0, &Reese_Sand_B_Cyclic, 0.55, "last point"},
      {7.0, 1.0, &Reese_Sand_A_Static, 0.88, "beyond the table: entry 10"},
      {1000.0, 1.0, &Reese_Sand_A_Cyclic, 0.88, "far beyond the table"},
      {1.5, 1.0, &Reese_Sand_A_Cyclic, 1.11, "cyclic A peaks at 1.5 b"},
      {-0.5, 1.0, &Reese_Sand_A_Static, 2.83 + 0.35, "below the table: first segment extended"},
      {-1.0, 2.0, &Reese_Sand_A_Cyclic, 0.75 - 0.18, "below the table, cyclic"},
      {5.0, 0.0, &Reese_Sand_A_Static, 0.88, "zero width counts as deep"},
      {0.0, 0.0, &Reese_Sand_A_Static, 2.83, "zero depth and width: the surface"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(fn_Interp_Table10(c.a, c.b, *c.V, Reese_Sand_Z_Table), c.expected, kRoundOff)
        << c.why;
  }
}

}  // namespace
}  // namespace tarvo
