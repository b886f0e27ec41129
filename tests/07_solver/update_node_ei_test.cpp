// The nonlinear EI update against hand-filled moment-curvature curves: secant
// stiffness on a curve, interpolation between two thrust levels, the uncracked
// range, the capped elastic-plastic branch and the plastic hinges.
#include "07_solver/update_node_ei.h"

#include <gtest/gtest.h>

#include <vector>

#include "09_pile/fn_ei_at_node_from_mphi.h"
#include "09_pile/record_plastic_hinge.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-9;  // relative, for values formed from a few operations

struct Point {
  double curvature, moment, ei;
};

void Fill_Curve(Model& m, int s, int t, const std::vector<Point>& points) {
  m.StoreNumPoints[s][t] = static_cast<int>(points.size());
  for (std::size_t p = 0; p < points.size(); ++p) {
    m.StoreCurvature[s][t][p + 1] = points[p].curvature;
    m.StoreMoment[s][t][p + 1] = points[p].moment;
    m.StoreEI[s][t][p + 1] = points[p].ei;
  }
}

// Seven nodes one length unit apart in one section of the given type; every node
// starts with `ei` and the pile is straight but for a kink of size a at node 5,
// whose curvature is then 2a and its moment -2a * EINode(5).
void Build_Pile(Model& m, int units, int section_type, double ei, double a) {
  m.IUNITS = units;
  m.NumNodes = 7;
  m.HInc = 1.0;
  m.Num_Pile_Sections = 1;
  m.Num_Section_Points = 2;
  m.XSectionPoint[1] = 0.0;
  m.XSectionPoint[2] = 6.0;
  m.Pile_Sections[1].Section_Type_Code = section_type;
  for (int i = 1; i <= m.NumNodes + 1; ++i) {
    m.XNode[i] = i - 1.0;
    m.i_SectionOfNode[i] = 1;
    m.EINode[i] = ei;
    m.YNode[i] = 0.0;
  }
  m.Y0 = m.YM1 = 0.0;
  m.YNode[5] = a;
}

void Two_Thrusts(Model& m, double t1, double t2) {
  m.EI_Thrust_List.Num = 2;
  m.EI_Thrust_List.Thrust[1] = t1;
  m.EI_Thrust_List.Thrust[2] = t2;
}

// Two curves of one section whose moments at a given curvature differ by a factor 2.
void Fill_Two_Curves(Model& m) {
  Fill_Curve(m, 1, 1, {{1e-4, 10.0, 1e5}, {1e-3, 50.0, 5e4}, {1e-2, 80.0, 8e3}});
  Fill_Curve(m, 1, 2, {{1e-4, 20.0, 2e5}, {1e-3, 100.0, 1e5}, {1e-2, 160.0, 1.6e4}});
}

TEST(UpdateNodeEI, SecantStiffnessInterpolatedBetweenTwoThrusts) {
  // Curvature 5.5e-4 lies half way between the first two points: the moments there
  // are 30 and 60, and a thrust a quarter of the way from the first level to the
  // second takes 0.75 * 30 + 0.25 * 60 = 37.5.
  struct Case {
    int units;
    double ei_start;  // solver units: the node moment is 550 kip-in or 550 kN-m
    double to_solver;
  };
  for (const Case c : {Case{i_Units_SI, 1e6, 1.0}, Case{i_Units_USCS, 1e9, 1000.0}}) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build_Pile(m, c.units, kSectionDrilledShaft, c.ei_start, 2.75e-4);
    Two_Thrusts(m, 100.0, 200.0);
    Fill_Two_Curves(m);
    Update_Node_EI(m, 1, 125.0);
    const double k = 5.5e-4;
    EXPECT_NEAR(m.EINode[5], 37.5 / k * c.to_solver, kRoundOff * 37.5 / k * c.to_solver);
    EXPECT_NEAR(m.MNodeForEI[5], -550.0, kRoundOff * 550.0);  // kip-in in US runs
    // No moment at the head and the tip: the uncracked EI, interpolated in thrust.
    EXPECT_DOUBLE_EQ(m.EINode[1], 1.25e5 * c.to_solver);
    EXPECT_DOUBLE_EQ(m.EINode[7], 1.25e5 * c.to_solver);
    // The initial EI is the first EI of the last curve read.
    EXPECT_DOUBLE_EQ(m.EIInitialNode[5], 2e5 * c.to_solver);
    EXPECT_FALSE(m.b_HingeFormed);
  }
}

TEST(UpdateNodeEI, OneCurveWhenTheThrustIsAtAnEndOfTheList) {
  struct Case {
    int t;
    double P;
    double moment;  // moment at curvature 5.5e-4 on curve t
  };
  for (const Case c : {Case{1, 100.0, 30.0}, Case{1, 50.0, 30.0}, Case{2, 250.0, 60.0}}) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build_Pile(m, i_Units_SI, kSectionDrilledShaft, 1e6, 2.75e-4);
    Two_Thrusts(m, 100.0, 200.0);
    Fill_Two_Curves(m);
    Update_Node_EI(m, c.t, c.P);
    EXPECT_NEAR(m.EINode[5], c.moment / 5.5e-4, kRoundOff * c.moment / 5.5e-4) << c.P;
  }
}

TEST(UpdateNodeEI, UncrackedAndBeyondTheLastPoint) {
  struct Case {
    double ei_start, a, expected;
  };
  const Case cases[] = {
      // Moment 2a * 1 = 0.02 stays below the first moment 10: first EI, whatever the curvature.
      {1.0, 0.01, 1e5},
      // Curvature 0.02 beyond the last point 0.01: M(last) / k = 80 / 0.02.
      {1e6, 0.01, 4000.0},
      // Curvature 0.04: the secant keeps falling, 80 / 0.04.
      {1e6, 0.02, 2000.0},
      // Curvature exactly at the second point: its moment over its curvature.
      {1e6, 5e-4, 50.0 / 1e-3},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build_Pile(m, i_Units_SI, kSectionDrilledShaft, c.ei_start, c.a);
    Two_Thrusts(m, 100.0, 200.0);
    Fill_Two_Curves(m);
    Update_Node_EI(m, 1, 100.0);
    EXPECT_NEAR(m.EINode[5], c.expected, kRoundOff * c.expected) << c.a;
  }
}

TEST(UpdateNodeEI, ElasticSectionsKeepTheirStiffness) {
  auto mp = Make_Model();
  auto& m = *mp;
  Build_Pile(m, i_Units_SI, kSectionElastic, 1e6, 2.75e-4);
  Two_Thrusts(m, 100.0, 200.0);
  Fill_Two_Curves(m);
  m.b_PlasticHingeAtNode[5] = true;
  Update_Node_EI(m, 1, 150.0);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(m.EINode[i], 1e6);
  EXPECT_TRUE(m.b_PlasticHingeAtNode[5]);
}

TEST(UpdateNodeEI, NoCurveToReadLeavesTheStiffness) {
  // An empty thrust list, and a thrust level whose curve has no points.
  for (int points : {-1, 0}) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build_Pile(m, i_Units_SI, kSectionDrilledShaft, 1e6, 2.75e-4);
    Fill_Two_Curves(m);
    if (points < 0) {
      m.EI_Thrust_List.Num = 0;
      Update_Node_EI(m, 0, 0.0);
      Update_Node_EI(m, 1, 0.0);
    } else {
      Two_Thrusts(m, 100.0, 200.0);
      m.StoreNumPoints[1][1] = 0;
      m.StoreNumPoints[1][2] = 0;
      Update_Node_EI(m, 1, 150.0);
    }
    for (int i = 3; i <= 7; ++i) EXPECT_EQ(m.EINode[i], 1e6) << points << " node " << i;
  }
}

TEST(UpdateNodeEI, ElasticPlasticSectionIsCappedAtItsMomentCapacity) {
  // Capacity 1000 kip-in, elastic EI 29e6 psi x 1000 in^4 (H-pile, no taper);
  // node 5 at curvature 1e-4 per inch with a moment of 1200 or 800 kip-in.
  struct Case {
    double moment_kip_in;
    double expected;
    bool hinge;
  };
  const double elastic = 29e6 * 1000.0;
  for (const Case c : {Case{1200.0, 1000.0 / 1e-4 * 1000.0, true}, Case{800.0, elastic, false}}) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build_Pile(m, i_Units_USCS, kSectionElasticPlastic, 1e9, 5e-5);
    auto& r = m.Pile_Sections[1];
    r.Elastic_Shape_Code = 4;
    r.EElastic = 29e6;
    r.InertiaTop = r.InertiaBottom = 1000.0;
    r.WidthTop = r.WidthBottom = 12.0;
    r.AreaTop = r.AreaBottom = 20.0;
    m.InertiaPoint[1] = m.InertiaPoint[2] = 1000.0;
    m.ModulusPoint[1] = m.ModulusPoint[2] = 29e6;
    // The neighbours' moments stay far below the capacity.
    m.EINode[5] = c.moment_kip_in * 1000.0 / 1e-4;
    m.EINode[4] = m.EINode[6] = 1e9;
    for (int i = 1; i <= 7; ++i) m.McapNode[i] = 1e6;  // lb-in
    Two_Thrusts(m, 0.0, 100.0);
    Update_Node_EI(m, 1, 0.0);
    EXPECT_NEAR(m.EINode[5], c.expected, kRoundOff * c.expected) << c.moment_kip_in;
    EXPECT_EQ(m.b_PlasticHingeAtNode[5], c.hinge);
    EXPECT_EQ(m.b_HingeFormed, c.hinge);
    if (c.hinge) {
      EXPECT_EQ(m.i_FirstHingeNode, 5);
    }
    // The tip has no curvature: it never gets a capped EI.
    EXPECT_DOUBLE_EQ(m.EINode[7], elastic);
    EXPECT_FALSE(m.b_PlasticHingeAtNode[7]);
  }
}

TEST(UpdateNodeEI, HingeWhereTheCurvatureReachesThePlasticPoint) {
  // An elastic-perfectly-plastic curve: plastic from point 2 (curvature 1e-3).
  struct Case {
    double a;
    bool hinge;
  };
  for (const Case c : {Case{2.5e-4, false}, Case{5e-4, true}, Case{1e-3, true}}) {
    auto mp = Make_Model();
    auto& m = *mp;
    Build_Pile(m, i_Units_SI, kSectionDrilledShaft, 1e6, c.a);
    m.EINode[4] = m.EINode[6] = 1.0;  // neighbours stay uncracked
    m.EI_Thrust_List.Num = 1;
    m.EI_Thrust_List.Thrust[1] = 0.0;
    Fill_Curve(m, 1, 1, {{1e-4, 10.0, 1e5}, {1e-3, 100.0, 1e5}, {1e-2, 100.0, 1e4}, {1e-1, 100.0, 1e3}});
    m.StoreHingeCheck[1][1] = 1;
    m.StorePlasticPoint[1][1] = 2;
    Update_Node_EI(m, 1, 0.0);
    EXPECT_EQ(m.b_PlasticHingeAtNode[5], c.hinge) << c.a;
    EXPECT_EQ(m.b_HingeFormed, c.hinge);
    int hinged = 0;
    for (int i = 1; i <= 7; ++i) hinged += m.b_PlasticHingeAtNode[i];
    EXPECT_EQ(hinged, c.hinge ? 1 : 0);
    // Flat moment beyond the plastic point: EI = 100 / k.
    if (c.hinge) {
      EXPECT_NEAR(m.EINode[5], 100.0 / (2 * c.a), kRoundOff * 100.0 / (2 * c.a));
    }
  }
}

TEST(UpdateNodeEI, HingeFlagsDescribeTheLatestUpdateOnly) {
  auto mp = Make_Model();
  auto& m = *mp;
  Build_Pile(m, i_Units_SI, kSectionDrilledShaft, 1e6, 1e-3);
  m.EINode[4] = m.EINode[6] = 1.0;
  m.EI_Thrust_List.Num = 1;
  Fill_Curve(m, 1, 1, {{1e-4, 10.0, 1e5}, {1e-3, 100.0, 1e5}, {1e-2, 100.0, 1e4}});
  m.StoreHingeCheck[1][1] = 1;
  m.StorePlasticPoint[1][1] = 2;
  Update_Node_EI(m, 1, 0.0);
  ASSERT_TRUE(m.b_PlasticHingeAtNode[5]);
  // Unloaded pile: the next update finds no hinge.
  for (int i = 1; i <= 8; ++i) m.YNode[i] = 0.0;
  Update_Node_EI(m, 1, 0.0);
  EXPECT_FALSE(m.b_PlasticHingeAtNode[5]);
  EXPECT_FALSE(m.b_HingeFormed);
}

TEST(RecordPlasticHinge, FirstZoneAndSecondHinge) {
  struct Case {
    std::vector<int> nodes;
    int first, zone_end;
    bool second;
    int second_node;
  };
  const Case cases[] = {
      {{5, 6, 10, 11}, 5, 6, true, 11},
      {{5, 6, 7}, 5, 7, false, 0},
      {{3}, 3, 3, false, 0},
      {{3, 5}, 3, 3, true, 5},
  };
  for (const auto& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    for (int i : c.nodes) Record_Plastic_Hinge(m, i);
    EXPECT_TRUE(m.b_HingeFormed);
    EXPECT_EQ(m.i_FirstHingeNode, c.first);
    EXPECT_EQ(m.i_FirstHingeZoneEnd, c.zone_end);
    EXPECT_EQ(m.b_SecondHingeFormed, c.second);
    EXPECT_EQ(m.i_SecondHingeNode, c.second_node);
  }
}

TEST(CurvatureAtNode, HeadImageAndTip) {
  auto mp = Make_Model();
  auto& m = *mp;
  m.NumNodes = 4;
  m.HInc = 2.0;
  m.Y0 = 1.0;
  m.YNode[1] = 0.0;
  m.YNode[2] = 1.0;
  m.YNode[3] = 0.0;
  m.YNode[4] = 5.0;
  EXPECT_DOUBLE_EQ(fn_Curvature_At_Node(m, 1), 2.0 / 4.0);  // |1 - 0 + 1| / 4
  EXPECT_DOUBLE_EQ(fn_Curvature_At_Node(m, 2), 2.0 / 4.0);
  EXPECT_DOUBLE_EQ(fn_Curvature_At_Node(m, 3), 6.0 / 4.0);
  EXPECT_DOUBLE_EQ(fn_Curvature_At_Node(m, 4), 0.0);
}

}  // namespace
}  // namespace tarvo
