/*
 * Checks how the list of axial thrusts for EI is gathered from load cases, a pushover thrust and
 * buckling loads. Each table row is copied into a fresh model, one call fills the model's thrust
 * list, and the list is compared entry by entry with the row's expected values. The rows cover
 * units, sorting, dropped duplicates and what gives way when the 100 entries run out: load cases
 * come first, then the pushover thrust, and buckling loads are thinned to the room that remains.
 */
#include "02_input/collect_axial_thrusts_for_ei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace tarvo {
namespace {

// The defaults mean no buckling analysis, so a row that passes {} expects no buckling thrust.
struct Buckling {
  bool on = false;
  int loads = 0;
  double q_min = 0.0;
  double q_max = 0.0;
};

struct ThrustCase {
  std::string name;
  int units;
  int analysis_type;
  int thrust_option;
  std::vector<double> case_thrusts;
  bool pushover;
  // Counts only when pushover is true: rows with false pass 0 here, and the row of 2000 and 1000
  // pounds expects no 0 in its list.
  double pushover_thrust;
  Buckling buckling;
  std::vector<double> expected;
};

std::vector<double> Range(double first, double step, int n) {
  std::vector<double> v;
  for (int k = 0; k < n; ++k) v.push_back(first + step * k);
  return v;
}

std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr int kUS = i_Units_USCS;
constexpr int kSI = i_Units_SI;
constexpr int kLateral = i_Analysis_With_EI;
constexpr int kEIOnly = i_Analysis_EI_Only;

// Buckling loads q_min..q_max of step 1 make the k-th thrust of a thinning step s
// exactly k * s, so the expected lists are plain arithmetic sequences.
std::vector<ThrustCase> Cases() {
  // Thinning takes the smallest whole step that fits. With 60 load cases 40 entries stay free: 80
  // loads at step 2 give 40 values, 0 to 78, but 81 loads at step 2 would give 41, so step 3 is
  // used and gives 27.
  return {
      {"US lateral run: kips, duplicates dropped", kUS, kLateral, 0,
       {50000, 0, 50000, 100000}, false, 0, {}, {0, 50, 100}},
      {"US bending only with option 1: pounds kept", kUS, kEIOnly, 1,
       {50000, 0, 50000, 100000}, false, 0, {}, {0, 50000, 100000}},
      {"US bending only with option 0: pounds kept", kUS, kEIOnly, 0, {2000, 1000}, false, 0, {},
       {1000, 2000}},
      {"US bending only with option 2: kips", kUS, kEIOnly, 2, {2000, 1000}, false, 0, {}, {1, 2}},
      {"SI: kN as read, pushover thrust sorted in", kSI, kLateral, 0, {100, 300}, true, 200, {},
       {100, 200, 300}},
      {"US pushover thrust in kips", kUS, kLateral, 0, {100000}, true, 250000, {}, {100, 250}},
      {"SI buckling 0..400 in 5 loads, case thrust 100 merged", kSI, kLateral, 0, {100}, false, 0,
       {true, 5, 0, 400}, {0, 100, 200, 300, 400}},
      {"US buckling loads in kips", kUS, kLateral, 0, {}, false, 0, {true, 3, 0, 200000},
       {0, 100, 200}},
      {"one buckling load: the minimum", kSI, kLateral, 0, {-5}, false, 0, {true, 1, 70, 90},
       {-5, 70}},
      {"60 cases, 80 loads: every second load", kSI, kLateral, 0, Range(-60, 1, 60), false, 0,
       {true, 80, 0, 79}, Join(Range(-60, 1, 60), Range(0, 2, 40))},
      {"60 cases, 81 loads: every third load fits the 40 left", kSI, kLateral, 0,
       Range(-60, 1, 60), false, 0, {true, 81, 0, 80},
       Join(Range(-60, 1, 60), Range(0, 3, 27))},
      {"50 cases, 70 loads: every second load", kSI, kLateral, 0, Range(-50, 1, 50), false, 0,
       {true, 70, 0, 69}, Join(Range(-50, 1, 50), Range(0, 2, 35))},
      {"1 case, 101 loads: at most 100 entries", kSI, kLateral, 0, {-1}, false, 0,
       {true, 101, 0, 100}, Join({-1}, Range(0, 2, 51))},
      {"99 cases and pushover fill the list: no buckling thrust", kSI, kLateral, 0,
       Range(-99, 1, 99), true, 500, {true, 5, 0, 4}, Join(Range(-99, 1, 99), {500})},
      {"100 cases: no pushover thrust", kSI, kLateral, 0, Range(1, 1, 100), true, 500, {},
       Range(1, 1, 100)},
      {"no case and no load: empty list", kSI, kLateral, 0, {}, false, 0, {true, 0, 0, 10}, {}},
  };
}

TEST(CollectAxialThrustsForEI, ThrustListCases) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto mp = Make_Model();
    Model& m = *mp;
    m.IUNITS = c.units;
    m.i_Analysis_Type = c.analysis_type;
    m.i_Axial_Thrust_Option = c.thrust_option;
    m.NumLoadCases = static_cast<int>(c.case_thrusts.size());
    for (int k = 1; k <= m.NumLoadCases; ++k) m.AxialThrust[k] = c.case_thrusts[k - 1];
    m.b_ComputePushover = c.pushover;
    m.Pushover_AxialThrust = c.pushover_thrust;
    m.b_ComputePileBuckling = c.buckling.on;
    m.Num_Buckling_Loads = c.buckling.loads;
    m.Buckling_QMin = c.buckling.q_min;
    m.Buckling_QMax = c.buckling.q_max;
    // Leftovers from an earlier list: a call that appended to them or left the count alone would
    // fail, as the last row expects a count of 0.
    m.EI_Thrust_List.Num = 3;
    m.EI_Thrust_List.Thrust.fill(-7.0);

    Collect_Axial_Thrusts_For_EI(m);

    const auto& list = m.EI_Thrust_List;
    // A wrong count has to stop the test here, because the loop below uses it to index the
    // expected values.
    ASSERT_EQ(list.Num, static_cast<int>(c.expected.size()));
    ASSERT_LE(list.Num, kMaxThrusts);
    for (int k = 1; k <= list.Num; ++k) EXPECT_EQ(list.Thrust[k], c.expected[k - 1]) << k;
    EXPECT_EQ(m.i_Error_Code, 0);
  }
}

}  // namespace
}  // namespace tarvo
