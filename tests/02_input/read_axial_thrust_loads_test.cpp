/*
 * Runs the two readers of axial thrust forces on short input texts and inspects the model
 * afterwards. Reader builds a model, plants known values in it, loads the text and then calls the
 * given read function, so a test states its text and checks the outcome. Several tests also
 * require the line at Input.next to be END, which shows that the reader took its own lines and
 * stopped there.
 */
#include "02_input/read_axial_thrust_loads.h"

#include <gtest/gtest.h>

#include <string>

#include "02_input/read_axial_thrust_loading.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Load_Input_Text;

struct Reader {
  // Declaration order matters: m refers to the model that mp owns, and sinks is built from m.
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks{m};
  Reader(void (*read)(Model&), const std::string& text) {
    // Values planted before the read separate a field left alone (7, 123.0) from one that was
    // cleared (9.0 turning into 0.0).
    m.EI_Thrust_List.Num = 7;
    m.EI_Thrust_List.Thrust.fill(9.0);
    m.AxialThrust[1] = 123.0;
    Load_Input_Text(m, text);
    read(m);
  }
};

TEST(ReadAxialThrustLoads, ThrustsSortedAscendingAndListValuesCleared) {
  Reader r(Read_Axial_Thrust_Loads, "4\n1 300\n2 -50\n3 100\n4 100\nEND\n");
  const Model& m = r.m;
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");
  EXPECT_EQ(m.NumLoadCases, 4);
  // Sorting drops the case numbers of the input: 300 is given as case 1 and ends in slot 4, and
  // both thrusts of 100 are kept.
  const double sorted[] = {-50, 100, 100, 300};
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(m.AxialThrust[c], sorted[c - 1]);
  EXPECT_EQ(m.EI_Thrust_List.Num, 7);  // the count is left as it was
  for (int k = 1; k <= kMaxThrusts; ++k) EXPECT_EQ(m.EI_Thrust_List.Thrust[k], 0.0);
  EXPECT_TRUE(Contains(r.sinks.messages(),
                       "Reading axial thrust force data for EI-only computations\n"));
}

TEST(ReadAxialThrustLoads, CountOfZeroOrLessLeavesOneCaseAndReadsNoLine) {
  for (const char* count : {"0", "-2"}) {
    SCOPED_TRACE(count);
    Reader r(Read_Axial_Thrust_Loads, std::string(count) + "\nEND\n");
    EXPECT_EQ(r.m.i_Error_Code, 0);
    EXPECT_EQ(r.m.NumLoadCases, 1);
    EXPECT_EQ(r.m.AxialThrust[1], 123.0);
    EXPECT_EQ(r.m.Input.lines[r.m.Input.next], "END");
    EXPECT_EQ(r.sinks.messages(), "");
  }
}

TEST(ReadAxialThrustLoading, OptionsZeroAndTwoPassOverThreeLines) {
  const struct { int option; bool skips; } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    std::string text = std::to_string(c.option) + "\n2\n";
    if (c.skips) text += "11\n22\n33\n";
    text += "1 500\n2 200\nEND\n";
    Reader r(Read_Axial_Thrust_Loading, text);
    ASSERT_EQ(r.m.i_Error_Code, 0);
    EXPECT_EQ(r.m.i_Axial_Thrust_Option, c.option);
    EXPECT_EQ(r.m.NumLoadCases, 2);
    EXPECT_EQ(r.m.AxialThrust[1], 200.0);
    EXPECT_EQ(r.m.AxialThrust[2], 500.0);
    EXPECT_EQ(r.m.Input.lines[r.m.Input.next], "END");
  }
}

std::string Thrust_Lines(int n) {
  std::string text;
  for (int c = 1; c <= n; ++c) text += std::to_string(c) + " " + std::to_string(c * 10) + "\n";
  return text;
}

TEST(ReadAxialThrustSections, HundredThrustsFitAndMoreAreRefusedBeforeStoring) {
  Reader fits(Read_Axial_Thrust_Loads, "100\n" + Thrust_Lines(100));
  EXPECT_EQ(fits.m.i_Error_Code, 0);
  EXPECT_EQ(fits.m.AxialThrust[100], 1000.0);

  const std::string problem =
      "**** Input Data Error No. 90 ****\n\nProblem:  The number of axial thrust loads = 101 "
      "exceeds the maximum of 100.\n";
  Reader loads(Read_Axial_Thrust_Loads, "101\n" + Thrust_Lines(101));
  Reader loading(Read_Axial_Thrust_Loading, "1\n101\n" + Thrust_Lines(101));
  for (Reader* r : {&loads, &loading}) {
    // The report says error 90 and the code holds 190; the untouched 123.0 shows that no thrust
    // was stored first.
    EXPECT_EQ(r->m.i_Error_Code, 190);
    EXPECT_EQ(r->m.NumLoadCases, 0);
    EXPECT_EQ(r->m.AxialThrust[1], 123.0);
    EXPECT_TRUE(Contains(r->sinks.report(), problem)) << r->sinks.report();
  }
}

}  // namespace
}  // namespace tarvo
