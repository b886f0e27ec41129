/*
 * Checks that output depths end up in ascending order with near-equal ones merged, and that with
 * printing off the user y-values are cleared and the stored depths still sorted. Each test
 * prepares a fresh model, runs the reader through Read_Text and compares the depths left behind.
 * i_PrintPYCurves must be set before the call, since at 0 no line is read.
 */
#include "02_input/read_py_output_depths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "02_input/reader_test_support.h"

namespace tarvo {
namespace {

// Depths are stored from index 1, so slot 0 is skipped and entries past the count are ignored.
std::vector<double> Depths(const Model& m) {
  std::vector<double> d;
  for (int k = 1; k <= m.Num_PY_Output_Depths; ++k) d.push_back(m.XOutputDepth[k]);
  return d;
}

// Merging measures from the last depth kept, not the last one read: 5.0000009 is 9e-7 above 5 and
// is dropped, while 5.0000018 is 1.8e-6 above 5 and stays, though it is only 9e-7 above the
// dropped one.
TEST(ReadPYOutputDepths, SortedAndNearEqualDepthsMerged) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<double> depths;
  } cases[] = {
      {"merge a near twin", "4\n1 10\n2 5\n3 5.0000005\n4 20\n", {5.0, 10.0, 20.0}},
      {"each later depth compared with the one kept", "3\n1 5\n2 5.0000009\n3 5.0000018\n",
       {5.0, 5.0000018}},
      {"descending input", "3\n1 30\n2 20\n3 10\n", {10.0, 20.0, 30.0}},
      {"exact duplicates", "3\n1 2\n2 2\n3 2\n", {2.0}},
      {"depths 1e-6 apart are kept", "2\n1 1.0\n2 1.000002\n", {1.0, 1.000002}},
      {"no depths", "0\n", {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    auto mp = Make_Model();
    auto& m = *mp;
    m.i_PrintPYCurves = 1;
    auto r = test::Read_Text(m, k.text, Read_PY_Output_Depths);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.next, m.Input.lines.size());
    EXPECT_EQ(Depths(m), k.depths);
    EXPECT_EQ(r.messages, "Reading p-y output depths and optional y-values data\n");
  }
}

TEST(ReadPYOutputDepths, UserYValuesClearedAndRecordsSortedAlsoWhenPrintingIsOff) {
  auto mp = Make_Model();
  auto& m = *mp;
  m.i_PrintPYCurves = 0;
  m.Num_PY_Output_Depths = 2;
  m.XOutputDepth[1] = 8.0;
  m.XOutputDepth[2] = 3.0;
  m.Num_User_Y_Values[1] = 2;
  m.UserYValues[1][1] = 0.5;
  m.UserYValues[100][50] = 1.0;
  auto r = test::Read_Text(m, "NEXT\n", Read_PY_Output_Depths);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.next, 0u);  // nothing read
  EXPECT_EQ(r.messages, "");
  EXPECT_EQ(Depths(m), (std::vector<double>{3.0, 8.0}));
  EXPECT_EQ(m.Num_User_Y_Values[2], 0);
  EXPECT_EQ(m.UserYValues[2][1], 0.0);
  EXPECT_EQ(m.UserYValues[100][50], 0.0);
}

}  // namespace
}  // namespace tarvo
