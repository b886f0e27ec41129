/*
 * Checks Read_Soil_Movement_Data, which reads either one soil movement profile or one per load
 * case, depending on two flags in the model. MovementReader sets those flags, the units and the
 * load case count, then loads the text and runs the read, so a test only inspects the result. The
 * tests cover the limits on points and profiles, the unit conversion, and the settings under which
 * no line is consumed.
 */
#include "02_input/read_soil_movement_data.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Load_Input_Text;

struct MovementReader {
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks{m};
  MovementReader(int units, bool one, bool all, int load_cases, const std::string& text) {
    // These settings decide what is read and how it is converted, so they have to be in the model
    // before the read starts.
    m.IUNITS = units;
    m.b_SoilMoveOne = one;
    m.b_SoilMoveAll = all;
    m.NumLoadCases = load_cases;
    Load_Input_Text(m, text);
    Read_Soil_Movement_Data(m);
  }
};

// A row holds its number, a depth equal to that number and a movement of 25, such as "3 3.0 25".
// For zero or a negative n the text is the count line alone.
std::string Movement_Profile(int n) {
  std::string text = std::to_string(n) + "\n";
  for (int j = 1; j <= n; ++j) text += std::to_string(j) + " " + std::to_string(j) + ".0 25\n";
  return text;
}

TEST(ReadSoilMovementData, PointCountsOutsideTwoToHundredAreError53) {
  const struct { int count; int error; } cases[] = {{1, 153}, {2, 0}, {100, 0}, {101, 153},
                                                    {0, 153}, {-3, 153}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    MovementReader r(i_Units_USCS, true, false, 1, Movement_Profile(c.count) + "END\n");
    EXPECT_EQ(r.m.i_Error_Code, c.error);
    const std::string messages = r.sinks.messages();
    const std::string report = r.sinks.report();
    if (c.error == 0) {
      // A single profile is stored under index 0; profiles per load case are stored under the case
      // number, from 1.
      EXPECT_EQ(r.m.Num_SoilMove_Points[0], c.count);
      EXPECT_EQ(r.m.XSoilMove[0][c.count], c.count);
      EXPECT_EQ(r.m.SoilMovement[0][c.count], 25.0);  // inches as read
      EXPECT_EQ(r.m.Input.lines[r.m.Input.next], "END");
      EXPECT_EQ(messages, "Reading soil movement data\n");
      continue;
    }
    const std::string block = "**** Input Data Error No. 53 ****\n\n"
                              "Number of lines specified for soil movement data = " +
                              std::to_string(c.count) +
                              "\nThe number of lines of soil movement data cannot be less than 2 "
                              "or exceed 100.\n\n";
    // Compares the complete text, so a second message or a continued read after the refusal would
    // fail.
    EXPECT_EQ(messages, "Reading soil movement data\n" + block);
    EXPECT_EQ(report, block + "\n\nTarvo ended prematurely due to input error number INP00053\n");
  }
}

TEST(ReadSoilMovementData, SiMovementsInMillimetersStoredInMeters) {
  MovementReader r(i_Units_SI, true, false, 1, "2\n1 0.0 25\n2 5.0 0\n");
  ASSERT_EQ(r.m.i_Error_Code, 0);
  // 25 mm becomes 0.025 m.
  EXPECT_DOUBLE_EQ(r.m.SoilMovement[0][1], 0.025);
  EXPECT_EQ(r.m.XSoilMove[0][2], 5.0);  // depths stay as read
}

TEST(ReadSoilMovementData, AProfilePerLoadCaseKnownSoFar) {
  // The profiles follow one another, each with its own count: 2 rows for case 1, then 3 for case
  // 2.
  MovementReader two(i_Units_USCS, false, true, 2,
                     "2\n1 0 1\n2 10 0\n3\n1 0 2\n2 5 1\n3 10 0\nEND\n");
  ASSERT_EQ(two.m.i_Error_Code, 0);
  EXPECT_EQ(two.m.Input.lines[two.m.Input.next], "END");
  EXPECT_EQ(two.m.Num_SoilMove_Points[1], 2);
  EXPECT_EQ(two.m.Num_SoilMove_Points[2], 3);
  EXPECT_EQ(two.m.SoilMovement[2][1], 2.0);
  EXPECT_EQ(two.sinks.messages(), "Reading multiple soil movement profile data\n");

  MovementReader none(i_Units_USCS, false, true, 0, "2\n1 0 1\n");
  EXPECT_EQ(none.m.i_Error_Code, 0);
  EXPECT_EQ(none.m.Input.next, 0u);  // the dispatcher meets the data lines

  // With both flags off the read returns silently, despite three load cases.
  MovementReader off(i_Units_USCS, false, false, 3, "2\n1 0 1\n");
  EXPECT_EQ(off.m.Input.next, 0u);
  EXPECT_EQ(off.sinks.messages(), "");
}

TEST(ReadSoilMovementData, MoreLoadCasesThanProfilesAreRefused) {
  MovementReader r(i_Units_USCS, false, true, 101, "2\n1 0 1\n2 10 0\n");
  EXPECT_EQ(r.m.i_Error_Code, 190);
  // The limit is checked before the first line is taken.
  EXPECT_EQ(r.m.Input.next, 0u);
}

}  // namespace
}  // namespace tarvo
