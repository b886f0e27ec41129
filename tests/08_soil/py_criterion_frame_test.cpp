// The criterion frame with a toy criterion (a straight line p = 2 u): the entry
// loop, directions and curve numbers, relative deflection, the optional hooks,
// the equivalent depth and the clay sloping-ground factors.
#include "08_soil/py_criterion_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "08_soil/compute_py_curve_api_sand.h"
#include "08_soil/compute_py_curve_cemented_silt.h"
#include "08_soil/compute_py_curve_sand_reese.h"
#include "08_soil/compute_py_curve_soft_clay.h"
#include "08_soil/compute_py_curve_stiff_clay_no_free_water.h"
#include "08_soil/compute_py_curve_vuggy_limestone.h"
#include "08_soil/compute_py_curve_weak_rock.h"
#include "criterion_test_model.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Place_Node;
using test::Place_Output_Depth;

// A final newline adds no empty element, so the element count is exactly the number of lines
// written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// p = 2 u; small-deflection modulus 7 below 1e-3.
template <int kDirs, bool kLoad, bool kOnlyY>
struct Line_Criterion {
  // These three constants select the frame's behavior at compile time: the number of curve
  // directions, whether PLoadNode is filled, and whether the absolute deflection replaces the
  // relative one.
  static constexpr int kDirections = kDirs;
  static constexpr bool kSoilMovementLoad = kLoad;
  static constexpr bool kDeflectionOnly = kOnlyY;
  // Counts the entries the frame visited, so a test can check the range from CurFirstNode to
  // CurLastNode.
  int evaluated = 0;
  bool Evaluate(Model&, PY_Entry& e) {
    ++evaluated;
    e.b = 1.0;
    return true;
  }
  // Doubling is exact in binary, so the secant 2u / u is exactly 2 and the tests can compare
  // moduli with EXPECT_EQ.
  double P(const Model&, const PY_Entry&, double u) const { return 2.0 * u; }
  // Returning true hands over es in place of the secant, which would be 0 / 0 at zero deflection.
  // The value 7 differs from the line's 2, so a result shows which branch was taken.
  bool Small_Deflection_Modulus(const PY_Entry& e, double& es) const {
    if (e.y_r >= 1e-3) return false;
    es = 7.0;
    return true;
  }
  // Points are numbered from 1 to 17 with deflections 0 to 16, so y[17] is the largest and index 0
  // is not set.
  void Fill_Grid(const Model&, const PY_Entry&, PY_Grid& y) const {
    for (int i = 1; i <= 17; ++i) y[i] = i - 1;
  }
  void Write_Report_Block(Model& m, const PY_Entry& e) const {
    Write_String(m, "block " + std::to_string(e.n) + " " + std::to_string(e.d));
  }
  std::string_view Line7_Text(const Model&, bool two) const { return two ? "two no. " : "one no. "; }
  std::string_view Line8_Tail(const Model&) const { return "): tail"; }
};

// All nodes have a soil movement of 0.2, so the deflections 0.5, 1.0 and 0.2 become relative
// deflections 0.3, 0.8 and 0. Only node 3 falls below the 1e-3 limit and takes the modulus 7.
TEST(PYCriterionFrame, AnalysisModeRelativeDeflectionAndLoad) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kElastSG, 24.0, 1200.0);
  Model& m = *mp;
  m.b_SoilMoveAll = true;
  Place_Node(m, 1, 0.0, 0.5);
  Place_Node(m, 2, 12.0, 1.0);
  Place_Node(m, 3, 24.0, 0.2);
  for (int n = 1; n <= 3; ++n) m.SoilMoveNode[n] = 0.2;
  m.CurFirstNode = 1;
  m.CurLastNode = 3;
  Line_Criterion<1, true, false> relative;
  Run_PY_Criterion(m, 1, relative);
  EXPECT_EQ(relative.evaluated, 3);
  EXPECT_EQ(m.EsNode[1], 2.0);  // the secant of a line through the origin
  EXPECT_EQ(m.EsNode[3], 7.0) << "no relative deflection: the small-deflection modulus";
  // The load is soil movement times modulus, 0.2 x 7 = 1.4, and it is present even where pile and
  // soil move together.
  EXPECT_EQ(m.PLoadNode[3], 0.2 * 7.0);
  // The deflection-only criterion sees |y| and leaves PLoadNode alone.
  m.PLoadNode[3] = -1.0;
  Line_Criterion<1, false, true> absolute;
  Run_PY_Criterion(m, 1, absolute);
  // Without subtraction of the soil movement node 3 has a deflection of 0.2, above 1e-3, so it now
  // gets the secant modulus 2.
  EXPECT_EQ(m.EsNode[3], 2.0);
  EXPECT_EQ(m.PLoadNode[3], -1.0);
}

// Entries 2 and 3 are printed, starting at 2 to show that curve numbers follow the entry index and
// not the count of curves printed. With two directions the number is 2(n - 1) + d, so entry 2
// gives 3 and 4; with one direction it is n itself.
TEST(PYCriterionFrame, PrintModeDirectionsAndCurveNumbers) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kElastSG, 24.0, 1200.0);
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  for (int k = 1; k <= 3; ++k) Place_Output_Depth(m, k, 12.0 * k);
  m.CurFirstNode = 2;
  m.CurLastNode = 3;
  m.i_PrintPYCurves = 1;
  m.i_PYCurveDirections = 2;
  Line_Criterion<2, true, false> two;
  Run_PY_Criterion(m, 1, two);
  Line_Criterion<1, true, false> one;
  Run_PY_Criterion(m, 1, one);
  const auto plot = Lines(sinks.plot());
  // Four curves from the first criterion and two from the second, each a heading line followed by
  // 17 point lines.
  ASSERT_EQ(plot.size(), 6u * 18u);
  // The one-direction curves carry no sign prefix although i_PYCurveDirections is still 2: the
  // criterion's own kDirections limits them.
  const std::string expected[6] = {"(+) two no. 3", "(-) two no. 4", "(+) two no. 5",
                                   "(-) two no. 6", "one no. 2",     "one no. 3"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(plot[18 * c].substr(119), "Line 7:  " + expected[c]);
    EXPECT_EQ(plot[18 * c + 17].substr(119), "Line 8(17): tail");
  }
  const std::string report = sinks.report();
  EXPECT_TRUE(test::Contains(report, "block 2 1\n"));
  EXPECT_TRUE(test::Contains(report, "block 3 2\n"));
}

// Every optional hook, recording that it ran.
struct Hooked_Criterion : Line_Criterion<1, false, false> {
  bool begin_result = true;
  std::string calls;
  bool Begin_Call(Model&) {
    calls += "B";
    return begin_result;
  }
  // Fails at entry 2 with an error code set, so that the entries after it must not be evaluated.
  bool Check_Modulus(Model& m, const PY_Entry& e, double, bool) {
    calls += "C";
    if (e.n == 2) {
      m.i_Error_Code = 299;
      return false;
    }
    return true;
  }
  // A reference of 0 turns the grid stretch off for this criterion, even when i_ExtendPYCurves
  // asks for it.
  double Stretch_Reference(const PY_Entry&, const PY_Grid&) const { return 0.0; }
  // Changes only what is printed: p becomes 3y where P would give 2y, and the last deflection
  // becomes 100 instead of 16, so the output shows that the hook's values were used.
  void Print_Point(const Model&, const PY_Entry&, int i, double& y, double& p) const {
    if (i == 17) y = 100.0;
    p = 3.0 * y;
  }
  void Write_Row(Model& m, double y, double p) { Write_String(m, "row " + std::to_string(y) + " " + std::to_string(p)); }
  void Write_After_Table(Model& m, const PY_Entry&) { Write_String(m, "after"); }
  void End_Call(Model&) { calls += "E"; }
};

// The calls string records the order of the hooks: B for Begin_Call, C for Check_Modulus at each
// entry, E for End_Call.
TEST(PYCriterionFrame, OptionalHooks) {
  auto mp = test::One_Layer_Model(i_Units_USCS, test::kElastSG, 24.0, 1200.0);
  Model& m = *mp;
  m.CurFirstNode = 1;
  m.CurLastNode = 3;
  Hooked_Criterion stops;
  Run_PY_Criterion(m, 1, stops);
  EXPECT_EQ(stops.calls, "BCC") << "an error at entry 2 ends the call before End_Call";
  EXPECT_EQ(m.i_Error_Code, 299);

  m.i_Error_Code = 0;
  m.CurLastNode = 0;  // empty range: Begin_Call still runs
  Hooked_Criterion empty;
  Run_PY_Criterion(m, 1, empty);
  EXPECT_EQ(empty.calls, "BE");
  Hooked_Criterion refused;
  refused.begin_result = false;
  Run_PY_Criterion(m, 1, refused);
  // A false result from Begin_Call ends the run at once: no entry is checked and End_Call is not
  // reached.
  EXPECT_EQ(refused.calls, "B");

  test::CapturedSinks sinks(m);
  Place_Output_Depth(m, 1, 12.0);
  m.CurLastNode = 1;
  m.i_PrintPYCurves = 1;
  m.i_ExtendPYCurves = 1;
  m.YPYOutDepth[1] = 1000.0;  // no stretch: the reference is 0
  Hooked_Criterion printed;
  Run_PY_Criterion(m, 1, printed);
  const std::string report = sinks.report();
  // Point 2 stays at deflection 1. Had the grid been stretched to 1000, it would stand at 1000 /
  // 16 = 62.5.
  EXPECT_TRUE(test::Contains(report, "row 1.000000 3.000000\n"));
  EXPECT_TRUE(test::Contains(report, "row 100.000000 300.000000\nafter\n"));
  const auto plot = Lines(sinks.plot());
  // Index 17 is the last point after the heading. The plot file must show the same hooked values
  // as the report, in two fields of 15 characters.
  EXPECT_EQ(plot[17].substr(0, 30), "  1.0000000E+02  3.0000000E+02");
}

// The stretch scales the whole grid by wanted deflection over reference: 32 / 16 = 2 takes y[17]
// from 16 to 32 and y[2] from 1 to 2. It only ever enlarges the grid.
TEST(PYCriterionFrame, GridStretch) {
  auto mp = Make_Model();
  Model& m = *mp;
  PY_Grid y{};
  for (int i = 1; i <= 17; ++i) y[i] = i - 1;
  m.YPYOutDepth[1] = 32.0;
  Stretch_PY_Grid(m, 1, 16.0, y);
  EXPECT_EQ(y[17], 16.0) << "not asked for";
  m.i_ExtendPYCurves = 1;
  Stretch_PY_Grid(m, 1, 16.0, y);
  EXPECT_EQ(y[17], 32.0);
  EXPECT_EQ(y[2], 2.0);
  m.YPYOutDepth[1] = 10.0;
  // The reference is now 32 because the preceding call has already stretched the grid in place.
  Stretch_PY_Grid(m, 1, 32.0, y);
  EXPECT_EQ(y[17], 32.0) << "a smaller deflection leaves the grid";
}

TEST(PYCriterionFrame, EquivalentDepth) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Fill_Soil_Codes(m);
  test::Add_Layer(m, test::kSand, 12.0, 120.0);
  test::Add_Layer(m, test::kSoftClay, 120.0, 240.0);
  m.XEqTopBelowGround[2] = 150.0;  // as a correction would give
  // Depth is measured from the top of layer 1 at 12, not from the pile head: 60 - 12 = 48.
  EXPECT_EQ(PY_Equivalent_Depth(m, 1, 60.0, 1e-8), 48.0) << "layer 1: the physical depth";
  // Equivalent top plus depth within the layer: 150 + (180 - 120) = 210, against a physical depth
  // of 180 - 12 = 168.
  EXPECT_EQ(PY_Equivalent_Depth(m, 2, 180.0, 1e-8), 210.0);
  m.Num_Rock_Layers_Above = 1;
  EXPECT_EQ(PY_Equivalent_Depth(m, 2, 180.0, 1e-8), 168.0) << "below rock: the physical depth";
  // Reset so that the next expectation depends on the layer bottom alone.
  m.Num_Rock_Layers_Above = 0;
  m.XLayerBottom[1] = -1.0;  // a layer ending above the pile head
  EXPECT_EQ(PY_Equivalent_Depth(m, 2, 180.0, 1e-8), 168.0);
}

// A is about 0.764 and B about 1.448 for t = 0.3. P applies to positive Ys and N to negative Ys,
// and reversing the slope swaps them. At Ys = 0 the rules differ: soft clay takes 1, stiff clay
// takes N, which is B for a positive slope and A for a negative one.
TEST(PYCriterionFrame, ClaySlopingGroundFactors) {
  const double t = 0.3;
  const double A = 1.0 / (1.0 + std::tan(t));
  const double B = 1.0 / (1.0 - std::tan(t));
  constexpr double kConstant = 1e-11;  // B's constant 0.70710678119 carries 11 digits
  const auto soft = Clay_Slope_Rule::kSoftClay;
  const auto stiff = Clay_Slope_Rule::kStiffClay;
  struct Case {
    double theta, Ys;
    Clay_Slope_Rule rule;
    double F;
  };
  const Case cases[] = {
      {t, 1.0, soft, A},  {t, -1.0, soft, B},  {t, 0.0, soft, 1.0},   {-t, 1.0, soft, B},
      {-t, -1.0, soft, A}, {t, 0.0, stiff, B}, {-t, 0.0, stiff, A},  {t, 1.0, stiff, A},
  };
  for (const auto& c : cases) {
    const auto f = Clay_Sloping_Ground_Factors(c.theta, c.Ys, c.rule);
    EXPECT_NEAR(f.F, c.F, kConstant) << c.theta << " " << c.Ys;
    EXPECT_NEAR(f.P, c.theta > 0 ? A : B, kConstant);
    EXPECT_NEAR(f.N, c.theta > 0 ? B : A, kConstant);
  }
}

// The criteria measure their depths from the ground surface: the same profile
// with the pile head h above the ground (every depth below the head h deeper)
// gives the same modulus at the same depth below the ground.
TEST(PYCriterionFrame, PileHeadAboveTheGroundSurfaceShiftsEveryDepth) {
  using Routine = void (*)(Model&, int);
  struct Case {
    const char* name;
    int type;
    Routine routine;
    // Sets the strength values this criterion needs; the geometry and unit weight common to all
    // cases are set in the loop.
    void (*fill)(Model&);
  };
  const Case cases[] = {
      {"soft clay", test::kSoftClay, Compute_PY_Curve_Soft_Clay,
       [](Model& m) {
         test::Set_Layer_Values(m.UndrainedCohesion, 1, 5.0, 5.0);
         test::Set_Layer_Values(m.Epsilon50, 1, 0.01, 0.01);
       }},
      {"stiff clay", test::kStfClyAW, Compute_PY_Curve_Stiff_Clay_No_Free_Water,
       [](Model& m) {
         test::Set_Layer_Values(m.UndrainedCohesion, 1, 10.0, 10.0);
         test::Set_Layer_Values(m.Epsilon50, 1, 0.005, 0.005);
       }},
      {"Reese sand", test::kSand, Compute_PY_Curve_Sand_Reese,
       [](Model& m) { test::Set_Layer_Values(m.FrictionAngle, 1, 35.0, 35.0); }},
      {"API sand", test::kAPISand, Compute_PY_Curve_API_Sand,
       [](Model& m) { test::Set_Layer_Values(m.FrictionAngle, 1, 35.0, 35.0); }},
      {"cemented c-phi", test::kCemSilt, Compute_PY_Curve_Cemented_Silt,
       [](Model& m) {
         test::Set_Layer_Values(m.UndrainedCohesion, 1, 10.0, 10.0);
         test::Set_Layer_Values(m.FrictionAngle, 1, 33.0, 33.0);
       }},
      {"vuggy limestone", test::kVuggyLS, Compute_PY_Curve_Vuggy_Limestone,
       [](Model& m) { test::Set_Layer_Values(m.UndrainedCohesion, 1, 2000.0, 2000.0); }},
      {"weak rock", test::kWeakRock, Compute_PY_Curve_Weak_Rock,
       [](Model& m) {
         test::Set_Layer_Values(m.UndrainedCohesion, 1, 300.0, 300.0);
         test::Set_Layer_Values(m.RQD, 1, 40.0, 40.0);
         test::Set_Layer_Values(m.k_rm, 1, 0.0001, 0.0001);
         m.SubgradeKTop[1] = m.SubgradeKBottom[1] = 50000.0;
       }},
  };
  constexpr double kRoundOff = 1e-9;  // relative: depths differ by h in their last digits
  const double below_ground = 60.0, h = 24.0;
  for (const Case& c : cases) {
    // Zero deflection covers each criterion's initial modulus, the other two its curve.
    for (double y : {0.0, 0.05, 0.5}) {
      double es[2] = {};
      for (int shifted = 0; shifted <= 1; ++shifted) {
        const double head = shifted ? h : 0.0;
        // The bottom moves down with the head, so the layer keeps its thickness of 1200 in both
        // runs.
        auto mp = test::One_Layer_Model(i_Units_USCS, c.type, 24.0, 1200.0 + head);
        Model& m = *mp;
        // All depths at the top of the layer must move together with HeadAboveGround; leaving one
        // at 0 would describe a different profile and the moduli could differ for that reason.
        m.XLayerTop[1] = m.XLayerPoint[1] = m.XUnitWeight[1] = head;
        m.HeadAboveGround = head;
        test::Set_Layer_Values(m.EffUnitWeight, 1, 0.04, 0.04);
        c.fill(m);
        // The node lies at 60 in the first run and at 84 in the second, both 60 below the ground.
        Place_Node(m, 1, head + below_ground, y);
        m.CurFirstNode = m.CurLastNode = 1;
        m.i_PrintPYCurves = 0;
        m.i_PYCurveDirections = 1;
        c.routine(m, 1);
        ASSERT_EQ(m.i_Error_Code, 0) << c.name;
        es[shifted] = m.EsNode[1];
      }
      // Needed because two zero moduli would pass the comparison below, whose tolerance would be
      // zero as well.
      EXPECT_GT(es[0], 0.0) << c.name << ", y " << y;
      EXPECT_NEAR(es[1], es[0], kRoundOff * es[0]) << c.name << ", y " << y;
    }
  }
}

}  // namespace
}  // namespace tarvo
