/*
 * Checks the reader of pile head load cases by feeding it text held in memory and comparing what
 * it leaves in the model. Reader builds a fresh model, sets the units and the two distributed load
 * switches, loads the text and runs the reader, all in its constructor, so a test only has to look
 * at the result. The switches must be in place before the read, because they decide whether no
 * profile, one profile or a profile for each case follows the case lines. A closing END line shows
 * whether the reader took exactly its own lines.
 */
#include "02_input/read_pile_head_loading_data.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Load_Input_Text;

struct LoadingSetup {
  int units = i_Units_USCS;
  bool dist_one = false;
  bool dist_all = false;
};

// Members are initialised in the order they are declared, so mp must come before m, and m before
// sinks, which is built on the model. Since m refers to the heap object, it stays valid for the
// life of the Reader.
struct Reader {
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks{m};
  Reader(const LoadingSetup& s, const std::string& text) {
    m.IUNITS = s.units;
    m.b_DistLoadOne = s.dist_one;
    m.b_DistLoadAll = s.dist_all;
    Load_Input_Text(m, text);
    Read_Pile_Head_Loading_Data(m);
  }
};

TEST(ReadPileHeadLoadingData, CaseLinesSetTypeLoadsThrustAndFlags) {
  // The two case lines hold the same seven fields, one split by commas and one by blanks: case
  // number, load type, first and second load, axial thrust, top deflection code and run code.
  Reader r({}, "2\n1, 1, 1000, 0, 50000, 0, 1\n2 5 0.5 0.01 -200 1 0\nEND\n");
  const Model& m = r.m;
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");
  EXPECT_EQ(m.NumLoadCases, 2);
  EXPECT_EQ(m.i_LoadType[1], 1);
  EXPECT_EQ(m.Load1[1], 1000.0);
  EXPECT_EQ(m.Load2[1], 0.0);
  EXPECT_EQ(m.AxialThrust[1], 50000.0);
  EXPECT_TRUE(m.b_ComputeTopYvsLength[1]);
  EXPECT_TRUE(m.b_RunAnalysis[1]);
  EXPECT_EQ(m.i_LoadType[2], 5);
  EXPECT_EQ(m.Load1[2], 0.5);
  EXPECT_EQ(m.Load2[2], 0.01);
  EXPECT_EQ(m.AxialThrust[2], -200.0);
  EXPECT_FALSE(m.b_ComputeTopYvsLength[2]);
  EXPECT_FALSE(m.b_RunAnalysis[2]);
  EXPECT_TRUE(Contains(r.sinks.messages(), "Reading pile head loading data\n"));
}

TEST(ReadPileHeadLoadingData, TopDeflectionOnlyCodeOneTurnsOffAndRunOnlyCodeOneTurnsOn) {
  // Codes: top deflection code -> flag, run code -> flag.
  const struct { int top_code; bool top; int run_code; bool run; } cases[] = {
      {0, true, 1, true}, {1, false, 0, false}, {2, true, 2, false}, {-1, true, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top_code);
    // Both codes test for 1 alone but in opposite senses: 2 and -1 leave the top deflection flag
    // on and the run flag off, just as 0 does.
    Reader r({}, "1\n1 1 0 0 0 " + std::to_string(c.top_code) + " " +
                     std::to_string(c.run_code) + "\n");
    EXPECT_EQ(r.m.b_ComputeTopYvsLength[1], c.top);
    EXPECT_EQ(r.m.b_RunAnalysis[1], c.run);
  }
}

TEST(ReadPileHeadLoadingData, OneProfileDepthsInInchesForUsCustomaryOnly) {
  const std::string text = "1\n1 1 100 0 0 0 1\n2\n1 0.0 5.0\n2 10.0 2.5\nEND\n";
  Reader us({i_Units_USCS, true, false}, text);
  Reader si({i_Units_SI, true, false}, text);
  for (Reader* r : {&us, &si}) {
    ASSERT_EQ(r->m.i_Error_Code, 0);
    EXPECT_EQ(r->m.Input.lines[r->m.Input.next], "END");
    EXPECT_EQ(r->m.NumDistPoints[0], 2);
    EXPECT_EQ(r->m.DistLoad[0][1], 5.0);
    EXPECT_EQ(r->m.DistLoad[0][2], 2.5);
  }
  EXPECT_EQ(us.m.XDistLoad[0][2], 120.0);  // 10 ft
  EXPECT_EQ(si.m.XDistLoad[0][2], 10.0);
}

TEST(ReadPileHeadLoadingData, OneProfileOfNoPointsClearsEveryProfile) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  m.b_DistLoadOne = true;
  m.XDistLoad[0][1] = 3.0;
  // Stale values are put well outside the single case in use, up to profile 100, so clearing only
  // the profile in use would fail.
  m.DistLoad[7][50] = 4.0;
  m.XDistLoad[100][2] = 5.0;
  Load_Input_Text(m, "1\n1 1 100 0 0 0 1\n0\nEND\n");
  Read_Pile_Head_Loading_Data(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");
  EXPECT_EQ(m.XDistLoad[0][1], 0.0);
  EXPECT_EQ(m.DistLoad[7][50], 0.0);
  EXPECT_EQ(m.XDistLoad[100][2], 0.0);
}

TEST(ReadPileHeadLoadingData, AProfilePerCaseFollowsTheCaseLines) {
  // The middle profile is just its count line, 0. If a point line were expected after it, the
  // third profile would be read out of step.
  Reader r({i_Units_SI, false, true},
           "3\n1 1 10 0 0 0 1\n2 1 20 0 0 0 1\n3 1 30 0 0 0 1\n"
           "2\n1 0 1\n2 4 0\n"
           "0\n"
           "3\n1 0 2\n2 1 2\n3 2 0\n"
           "END\n");
  const Model& m = r.m;
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Input.lines[m.Input.next], "END");
  EXPECT_EQ(m.NumDistPoints[1], 2);
  EXPECT_EQ(m.XDistLoad[1][2], 4.0);
  EXPECT_EQ(m.NumDistPoints[2], 0);
  EXPECT_EQ(m.XDistLoad[2][1], 0.0);
  EXPECT_EQ(m.DistLoad[2][2], 0.0);
  EXPECT_EQ(m.NumDistPoints[3], 3);
  EXPECT_EQ(m.XDistLoad[3][3], 2.0);
  EXPECT_EQ(m.DistLoad[3][2], 2.0);
}

std::string Cases(int n) {
  std::string text = std::to_string(n) + "\n";
  for (int c = 1; c <= n; ++c) text += std::to_string(c) + " 1 100 0 0 0 1\n";
  return text;
}

std::string Profile(int n) {
  std::string text = std::to_string(n) + "\n";
  for (int k = 1; k <= n; ++k) text += std::to_string(k) + " " + std::to_string(k) + " 1\n";
  return text;
}

TEST(ReadPileHeadLoadingData, CountsWithinCapacityReadAndAboveRefusedBeforeStoring) {
  const struct {
    const char* name;
    LoadingSetup setup;
    std::string text;
    int error;
    const char* problem;
  } cases[] = {
      {"100 cases", {}, Cases(100), 0, nullptr},
      {"101 cases", {}, Cases(101), 190,
       "Problem:  The number of load cases = 101 exceeds the maximum of 100."},
      {"50 points", {i_Units_SI, true, false}, Cases(1) + Profile(50), 0, nullptr},
      {"51 points", {i_Units_SI, true, false}, Cases(1) + Profile(51), 190,
       "Problem:  The number of points of a distributed load profile = 51 exceeds the maximum of 50."},
      {"51 points, second case", {i_Units_SI, false, true}, Cases(2) + Profile(2) + Profile(51), 190,
       "Problem:  The number of points of a distributed load profile = 51 exceeds the maximum of 50."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reader r(c.setup, c.text);
    EXPECT_EQ(r.m.i_Error_Code, c.error);
    // Accepted cases carry a null problem, which must not reach the std::string constructor below.
    if (c.error == 0) continue;
    const std::string report = r.sinks.report();
    EXPECT_TRUE(Contains(report, "**** Input Data Error No. 90 ****\n\n" + std::string(c.problem) +
                                     "\n"))
        << report;
  }
  // The limit is checked before the count is stored, so 101 leaves NumLoadCases at 0 and the first
  // load type unset.
  Reader refused({}, Cases(101));
  EXPECT_EQ(refused.m.NumLoadCases, 0);
  EXPECT_EQ(refused.m.i_LoadType[1], 0);
}

}  // namespace
}  // namespace tarvo
