/*
 * Checks the finite-difference pile solver against closed-form beam solutions, against its own
 * difference rows and on systems that have no solution. A test fills a model with a uniform
 * elastic pile, sets the head condition, calls Solve_Pile_FD_Equations and reads the new
 * deflections and the tip and convergence values back from that same model. Slope, moment and
 * shear come from Compute_Node_Response, which must follow the solve because it works on the
 * solved deflections. The solver also reads the deflections left in the model by the setup or the
 * previous call, for the tip shear, the tip moment and the largest change, so tests that seed
 * YNode do it after the setup and before the solve.
 */
#include "07_solver/solve_pile_fd_equations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "07_solver/compute_node_response.h"
#include "07_solver/solve_head_system_gauss.h"
#include "elastic_pile_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::Elastic_Pile;
using test::Long_Pile_Solution;

// Allowance for relations the discrete system itself satisfies, where only floating-point rounding
// is left. Differences from the continuous beam are far larger and get their own tolerance.
constexpr double kRoundOff = 1e-9;

// A long pile: beta * L of about 15, so the tip does not disturb the head.
Elastic_Pile Long_Pile(int increments) {
  // With the default section EI is about 4.72e11, so beta = (10000 / (4 EI))^0.25 is about 0.00853
  // per inch and beta * 1800 about 15.4. The closed form keeps only the decaying root, so a much
  // shorter or softer pile would no longer match it.
  Elastic_Pile p;
  p.length = 1800.0;
  p.k = 10000.0;
  p.increments = increments;
  return p;
}

// The meaning of load2 follows the type: a moment for 1 and 4, a slope for 2 and 5, a rotational
// stiffness for 3. load1 is the shear for types 1 to 3 and the head deflection for 4 and 5.
struct Head_Case {
  const char* name;
  int type;
  double load1, load2;
  double thrust_fraction;  // of the critical value 2 sqrt(EI k)
};

// Moments keep their sign; the largest is chosen by magnitude and its depth is that of a node, so
// it is known only to within one increment.
struct Computed {
  double y1, slope, head_moment, head_shear, max_moment, depth_max_moment;
};

// Solves once and walks the nodes from head to tip. Compute_Node_Response leaves its results in
// single model fields that the next node overwrites, so the head values are copied while i is 1.
Computed Solve_And_Respond(Model& m) {
  Solve_Pile_FD_Equations(m, 1);
  Computed c{};
  c.max_moment = 0.0;
  for (int i = 1; i <= m.NumNodes; ++i) {
    Compute_Node_Response(m, i);
    if (i == 1) {
      c.slope = m.SlopeAtNode;
      c.head_moment = m.MomentAtNode;
      c.head_shear = m.ShearAtNode;
    }
    // The strict comparison keeps the shallowest node of a tie, and a pile without moment keeps
    // depth 0.
    if (std::fabs(m.MomentAtNode) > std::fabs(c.max_moment)) {
      c.max_moment = m.MomentAtNode;
      c.depth_max_moment = m.XNode[i];
    }
  }
  c.y1 = m.YNode[1];
  return c;
}

// The thrust must be the one Run_Case applies, so both use the same formula. A fraction below 1
// keeps 4 EI k - Q^2 positive, which the closed form's square root needs; 0.3 leaves 0.91 of it.
Long_Pile_Solution Exact(const Elastic_Pile& p, const Head_Case& hc) {
  const double Q = hc.thrust_fraction * 2.0 * std::sqrt(p.EI() * p.k);
  return test::Solve_Long_Pile(p.EI(), p.k, Q, hc.type, hc.load1, hc.load2);
}

// The setup rewrites the nodes and zeroes the deflections, so one model can serve several runs
// with different increment counts.
Computed Run_Case(Model& m, const Elastic_Pile& p, const Head_Case& hc) {
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, hc.type, hc.load1, hc.load2, hc.thrust_fraction * 2.0 * std::sqrt(p.EI() * p.k));
  return Solve_And_Respond(m);
}

// Each loading type appears once without thrust and once with it. A new row of type 1 or 4 needs a
// nonzero moment, because the head-moment check scales its tolerance by load2 and would otherwise
// demand exact equality.
const Head_Case kHeadCases[] = {
    {"shear and moment", 1, 20000.0, 1.0e6, 0.0},
    {"shear and moment with thrust", 1, 20000.0, -1.0e6, 0.3},
    {"shear and slope", 2, 20000.0, -0.001, 0.0},
    {"shear and slope, fixed head, with thrust", 2, 20000.0, 0.0, 0.3},
    {"shear and rotational stiffness", 3, 20000.0, 5.0e9, 0.0},
    {"shear and rotational stiffness with thrust", 3, 20000.0, 5.0e9, 0.3},
    {"deflection and moment", 4, 0.25, 1.0e6, 0.0},
    {"deflection and moment with thrust", 4, 0.25, 1.0e6, 0.3},
    {"deflection and slope", 5, 0.25, -0.001, 0.0},
    {"deflection and slope, fixed head, with thrust", 5, 0.25, 0.0, 0.3},
};

// Checks the reference itself before the solver is held to it. Without thrust r^2 is 2 i beta^2,
// whose principal root is beta (1 + i); the minus sign makes the deflection decay with depth.
TEST(SolvePileFDEquations, DecayingRootIsMinusBetaTimesOnePlusI) {
  const Elastic_Pile p = Long_Pile(100);
  const auto s = test::Solve_Long_Pile(p.EI(), p.k, 0.0, 1, 1.0, 0.0);
  EXPECT_NEAR(s.r.real(), -p.Beta(), 1e-12 * p.Beta());
  EXPECT_NEAR(s.r.imag(), -p.Beta(), 1e-12 * p.Beta());
  // Free head under shear P: y(0) = 2 P beta / k.
  EXPECT_NEAR(s.Y(0.0), 2.0 * p.Beta() / p.k, 1e-12);
}

TEST(SolvePileFDEquations, LongElasticPileMatchesBeamOnElasticFoundation) {
  for (const Head_Case& hc : kHeadCases) {
    SCOPED_TRACE(hc.name);
    auto mp = Make_Model();
    Model& m = *mp;
    const Elastic_Pile p = Long_Pile(100);
    const Computed c = Run_Case(m, p, hc);
    ASSERT_EQ(m.i_Error_Code, 0);
    const Long_Pile_Solution s = Exact(p, hc);
    double exact_max = 0.0, exact_depth = 0.0;
    test::Largest_Moment(s, p.length, exact_max, exact_depth);

    // Central differences err in proportion to the square of the increment. Here h is 18 in and
    // beta * h about 0.154, so the tolerance is about 2.4 percent of each scale.
    const double bh = p.Beta() * m.HInc;
    const double kDiscretisation = bh * bh;
    // Dividing the slope by beta turns it into a deflection, so the scale takes in both head
    // movements and does not collapse when one of them is zero.
    const double y_scale = std::fabs(s.Y(0.0)) + std::fabs(s.Slope(0.0)) / p.Beta();
    const double slope_scale = p.Beta() * y_scale;
    const double moment_scale = std::fabs(exact_max);
    EXPECT_NEAR(c.y1, s.Y(0.0), kDiscretisation * y_scale);
    EXPECT_NEAR(c.slope, s.Slope(0.0), kDiscretisation * slope_scale);
    EXPECT_NEAR(c.head_moment, s.Moment(0.0), kDiscretisation * moment_scale);
    EXPECT_NEAR(c.max_moment, exact_max, kDiscretisation * moment_scale);
    // The computed depth is a node's while the exact one lies anywhere between nodes, hence a
    // whole increment of tolerance.
    EXPECT_NEAR(c.depth_max_moment, exact_depth, m.HInc);
  }
}

// Going from 100 to 500 increments divides h by 5, so a second-order error falls by about 25; the
// bounds 20 and 30 leave room for the higher-order terms. A first-order slip in a head row would
// give a ratio near 5.
TEST(SolvePileFDEquations, HeadDeflectionErrorShrinksWithTheSquareOfTheIncrement) {
  for (const Head_Case& hc : kHeadCases) {
    if (hc.type >= 4) continue;  // the head deflection is prescribed there
    SCOPED_TRACE(hc.name);
    auto mp = Make_Model();
    Model& m = *mp;
    const Long_Pile_Solution s = Exact(Long_Pile(100), hc);
    const double coarse = std::fabs(Run_Case(m, Long_Pile(100), hc).y1 - s.Y(0.0));
    const double fine = std::fabs(Run_Case(m, Long_Pile(500), hc).y1 - s.Y(0.0));
    const double ratio = coarse / fine;
    EXPECT_GT(ratio, 20.0);
    EXPECT_LT(ratio, 30.0);
  }
}

TEST(SolvePileFDEquations, HeadShearEqualsAppliedShearAndPrescribedValuesHoldExactly) {
  for (const Head_Case& hc : kHeadCases) {
    SCOPED_TRACE(hc.name);
    auto mp = Make_Model();
    Model& m = *mp;
    const Computed c = Run_Case(m, Long_Pile(100), hc);
    // Shear is applied only in types 1 to 3; in types 4 and 5 it is a reaction with no given value
    // to compare.
    if (hc.type <= 3) {
      EXPECT_NEAR(c.head_shear, hc.load1, kRoundOff * std::fabs(hc.load1));
    }
    if (hc.type >= 4) {
      // The given deflection must come back bit for bit, not merely within rounding.
      EXPECT_EQ(c.y1, hc.load1);
    }
    if (hc.type == 2 || hc.type == 5) {
      // The tolerance is absolute because the fixed-head rows prescribe a slope of zero, where a
      // relative one would vanish.
      EXPECT_NEAR(c.slope, hc.load2, 1e-15);
    }
    if (hc.type == 1 || hc.type == 4) {
      EXPECT_NEAR(c.head_moment, hc.load2, kRoundOff * std::fabs(hc.load2));
    }
  }
}

TEST(SolvePileFDEquations, TypeFiveWithZeroSlopeMirrorsTheHeadImage) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, Long_Pile(100));
  test::Set_Head(m, 5, 0.3, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  // The slope row is (y(2) - y(0)) / 2h = 0, so the image above the head equals node 2 exactly.
  EXPECT_EQ(m.Y0, m.YNode[2]);
}

TEST(SolvePileFDEquations, TypeFourWithZeroLoadsGivesZeroHeadAndStraightHeadImage) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, Long_Pile(100));
  m.PLoadNode[30] = 50.0;  // something to carry
  test::Set_Head(m, 4, 0.0, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  EXPECT_EQ(m.YNode[1], 0.0);
  // Zero moment means y(2) - 2 y(1) + y(0) = 0; with y(1) = 0 the image is simply -y(2).
  EXPECT_NEAR(m.Y0, 2.0 * m.YNode[1] - m.YNode[2], 1e-15);
}

// With a soft subgrade, a few nodal loads and no axial load, the new deflections
// satisfy every row of the difference equation, the head rows and the image below
// the tip.
TEST(SolvePileFDEquations, SolutionSatisfiesEveryRow) {
  auto mp = Make_Model();
  Model& m = *mp;
  Elastic_Pile p;
  p.increments = 40;
  p.k = 10.0;
  test::Set_Up_Elastic_Pile(m, p);
  m.PLoadNode[5] = 30.0;
  m.PLoadNode[17] = -12.0;
  m.PLoadNode[41] = 4.0;
  test::Set_Head(m, 1, 5000.0, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  const int N = m.NumNodes;
  const double R = p.EI(), h = m.HInc, h4 = h * h * h * h, k = p.k;
  // Maps the two images above the head, indices 0 and -1, to their own fields, so the rows below
  // can be written with one index.
  auto y = [&](int j) { return j == 0 ? m.Y0 : j == -1 ? m.YM1 : m.YNode[j]; };
  auto P = [&](int j) { return m.PLoadNode[j] * h4; };
  const double scale = R * std::fabs(m.YNode[1]);
  // The residuals are small differences of terms of size EI * y, so the tolerance is taken from
  // that size and not from the loads, which may be zero.
  const double kRowResidual = 1e-9 * scale;
  for (int i = 1; i <= N - 2; ++i)
    EXPECT_NEAR(R * (y(i - 2) - 4 * y(i - 1) + 6 * y(i) - 4 * y(i + 1) + y(i + 2)) + k * h4 * y(i), P(i),
                kRowResidual) << i;
  // The general row with the tip image removed: zero tip moment gives y(N+1) = 2 y(N) - y(N-1),
  // which turns the coefficients 6 and -4 into 5 and -2.
  EXPECT_NEAR(R * (y(N - 3) - 4 * y(N - 2) + 5 * y(N - 1) - 2 * y(N)) + k * h4 * y(N - 1), P(N - 1),
              kRowResidual);
  // Zero tip shear also removes y(N+2) = 2 y(N+1) - 2 y(N-1) + y(N-2), leaving twice the second
  // difference at N-1.
  EXPECT_NEAR(2 * R * (y(N - 2) - 2 * y(N - 1) + y(N)) + k * h4 * y(N), P(N), kRowResidual);
  EXPECT_NEAR(R * (y(3) - 2 * y(2) + 2 * y(0) - y(-1)) / (2 * h * h * h), 5000.0, 1e-9 * 5000.0);
  EXPECT_NEAR(R * (y(2) - 2 * y(1) + y(0)), 0.0, kRowResidual);
  EXPECT_NEAR(m.YNode[N + 1], 2 * m.YNode[N] - m.YNode[N - 1], 1e-12 * std::fabs(m.YNode[N]));
}

// A soil-less pile with a prescribed head deflection, a fixed head and a linear
// tip-shear spring: the shear is constant, the moment linear and the deflection
// cubic, which the central differences reproduce exactly. The tip shear lags one
// solution, so the repeated solutions converge geometrically to the cubic.
TEST(SolvePileFDEquations, TipShearSpringConvergesToTheCubicSolution) {
  auto mp = Make_Model();
  Model& m = *mp;
  Elastic_Pile p;
  p.increments = 50;
  p.k = 0.0;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Up_Cubic_Tip_Shear_Case(m, p);
  // The spring stiffness makes each pass multiply the tip error by about -1/2: the tip goes 1,
  // 0.5, 0.75 and on towards about 2/3. 200 passes leave nothing but rounding.
  for (int k = 1; k <= 200; ++k) Solve_Pile_FD_Equations(m, k);
  ASSERT_EQ(m.i_Error_Code, 0);
  const double yL = test::Cubic_Tip_Deflection(p);
  for (int i = 1; i <= m.NumNodes; ++i)
    EXPECT_NEAR(m.YNode[i], test::Cubic_Deflection(p, m.XNode[i]), 1e-9 * yL) << i;
  EXPECT_NEAR(m.VTip, test::Cubic_Tip_Shear(p), 1e-9 * test::Cubic_Tip_Shear(p));
}

TEST(SolvePileFDEquations, TipShearBeyondTheCurveTakesTheLastShearWithTheTipSign) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, Long_Pile(20));
  m.b_UseTipShear = true;
  m.Num_TipShear_Points = 3;
  m.TipCurveDeflection[1] = 0.0, m.TipCurveShear[1] = 0.0;
  m.TipCurveDeflection[2] = 0.1, m.TipCurveShear[2] = 300.0;
  m.TipCurveDeflection[3] = 0.2, m.TipCurveShear[3] = 400.0;
  test::Set_Head(m, 1, 1000.0, 0.0, 0.0);
  // The tip shear is read from the deflection present on entry, and the solve then overwrites it,
  // so the tip is seeded again before the second call. Magnitude 0.5 lies past the last point at
  // 0.2, giving 400 with the tip's negative sign.
  m.YNode[m.NumNodes] = -0.5;
  Solve_Pile_FD_Equations(m, 1);
  EXPECT_EQ(m.VTip, -400.0);
  m.YNode[m.NumNodes] = 0.05;
  Solve_Pile_FD_Equations(m, 2);
  // 0.05 is halfway from 0 to 0.1, so interpolation gives half of 300.
  EXPECT_DOUBLE_EQ(m.VTip, 150.0);
}

TEST(SolvePileFDEquations, TipMomentOpposesTheTipSlope) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, Long_Pile(20));
  m.b_UseTipMoment = true;
  m.Num_TipMoment_Points = 2;
  m.TipCurveRotation[1] = 0.0, m.TipCurveMoment[1] = 0.0;
  m.TipCurveRotation[2] = 0.01, m.TipCurveMoment[2] = 1000.0;
  test::Set_Head(m, 1, 1000.0, 0.0, 0.0);
  const int N = m.NumNodes;
  m.YNode[N - 1] = 0.0;
  // The rise over the last increment, divided by HInc, is 0.005: half of the curve's 0.01, so half
  // of its 1000, with the sign reversed.
  m.YNode[N] = 0.005 * m.HInc;  // slope 0.005, positive
  Solve_Pile_FD_Equations(m, 1);
  EXPECT_DOUBLE_EQ(m.MTip, -500.0);
}

TEST(SolvePileFDEquations, LargestChangeAndItsNode) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, Long_Pile(100));
  test::Set_Head(m, 1, 20000.0, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  // From zero deflections the largest change is the head deflection itself.
  EXPECT_EQ(m.i_NodeDYMax, 1);
  EXPECT_EQ(m.DYMax, std::fabs(m.YNode[1]));
  EXPECT_EQ(m.DeltaDYMax, m.DYMax);
  // The same solution again changes nothing.
  Solve_Pile_FD_Equations(m, 2);
  EXPECT_EQ(m.DYMax, 0.0);
  // The first solution's change was not zero, so this shows that DYMaxPrev already holds the
  // latest change when the call returns.
  EXPECT_EQ(m.DYMaxPrev, 0.0);
  // A disturbed deep node is found.
  m.YNode[40] += 1.0;
  // The linear system gives the same deflections as before, so the change is the disturbance
  // alone, at the node that carried it.
  Solve_Pile_FD_Equations(m, 3);
  EXPECT_EQ(m.i_NodeDYMax, 40);
  EXPECT_NEAR(m.DYMax, 1.0, 1e-12);
}

TEST(SolvePileFDEquations, CopiesHeadStiffnessToTheSecondNode) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::Set_Up_Elastic_Pile(m, Long_Pile(20));
  // A value unlike the head's, so the copy shows.
  m.EINode[2] = 1.0;
  test::Set_Head(m, 1, 1000.0, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  EXPECT_EQ(m.EINode[2], m.EINode[1]);
}

// Faults mended: a loading type outside 1..5 and a solution that is infinite are
// no solution (the loop's not-a-number test then fails the case), instead of a
// pinned pile or an infinite deflection taken for a number.
TEST(SolvePileFDEquations, UnsolvableCasesLeaveTheLargestChangeNotANumber) {
  for (int type : {0, 6, -1}) {
    auto mp = Make_Model();
    Model& m = *mp;
    test::Set_Up_Elastic_Pile(m, Long_Pile(20));
    // The head is set as type 1 first so that real loads are present; only the type is then made
    // invalid.
    test::Set_Head(m, 1, 1000.0, 0.0, 0.0);
    m.i_Type_BC = type;
    Solve_Pile_FD_Equations(m, 1);
    EXPECT_TRUE(std::isnan(m.DYMax)) << type;
    // The failure is told by DYMax alone; no error code is raised, so a caller must test for
    // not-a-number.
    EXPECT_EQ(m.i_Error_Code, 0);
  }
  {
    // Type 5 with A(1) = 0: no bending stiffness at the head gives y(-1) = +-inf.
    auto mp = Make_Model();
    Model& m = *mp;
    Elastic_Pile p = Long_Pile(20);
    test::Set_Up_Elastic_Pile(m, p);
    m.EINode[1] = 0.0;
    test::Set_Head(m, 5, 0.1, 0.0, 0.0);
    Solve_Pile_FD_Equations(m, 1);
    EXPECT_TRUE(std::isnan(m.DYMax));
  }
  {
    auto mp = Make_Model();
    Model& m = *mp;
    test::Set_Up_Elastic_Pile(m, Long_Pile(20));
    // Two nodes are too few for difference rows that reach two nodes to either side.
    m.NumNodes = 2;
    test::Set_Head(m, 1, 1000.0, 0.0, 0.0);
    Solve_Pile_FD_Equations(m, 1);
    EXPECT_TRUE(std::isnan(m.DYMax));
  }
}

TEST(SolvePileFDEquations, SmallPivotIsRuntimeErrorElevenWithDumps) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  // Rows 1 and 2 alike: the second pivot vanishes.
  Arr1x2<double, 5, 5> A{};
  Arr1<double, 5> b{};
  Arr1<double, 5> x{};
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 5; ++j) A[i][j] = i == j ? 1.0 : 0.0;
    b[i] = i;
    // A marker value: the unknowns must be left as they were when elimination stops, and the {x}
    // dump shows the same 7.
    x[i] = 7.0;
  }
  // Subtracting row 1 from its copy leaves row 2 all zeros, so the pivot is exactly 0 and the
  // report names node 2.
  A[2] = A[1];
  Solve_Head_System_Gauss(m, A, b, x, 5);
  EXPECT_EQ(m.i_Error_Code, 211);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(x[i], 7.0) << i;
  const std::string report = sinks.report();
  const std::string messages = sinks.messages();
  EXPECT_TRUE(test::Contains(report, "\n**** Runtime Error No. 11 ****\n\n"
                                     "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
                                     "          Node number = 2\n"
                                     "          Pivot value =  0.00000E+00\n"));
  EXPECT_TRUE(test::Contains(messages, "Problem:  Solution failed due to small pivot value.\n"));
  // The advice and the dumps of all three arrays go to both outputs, though the line naming the
  // problem is worded differently in each.
  for (const std::string& text : {report, messages}) {
    EXPECT_TRUE(test::Contains(text, "          You may also consider increasing pile diameter or pile length.\n"
                                     "\n\n[A] matrix \n\n\nA[1,1] =   1.0000E+00     A[1,2] = "));
    EXPECT_TRUE(test::Contains(text, "\n\n{b} vector \n\n\nb{1} = "));
    EXPECT_TRUE(test::Contains(text, "\n\n{x} vector \n\n\nx{1} =   7.0000E+00"));
  }
  EXPECT_TRUE(test::Contains(report, "Tarvo ended prematurely due to runtime error number RUN00011"));
}

// A pile that no soil holds turns freely under a free head: the head system is
// singular, and the error names the missing soil resistance, not an overload.
TEST(SolvePileFDEquations, NoSoilResistanceAnywhereIsRuntimeErrorElevenNamingIt) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Elastic_Pile p = Long_Pile(20);
  p.k = 0.0;
  test::Set_Up_Elastic_Pile(m, p);
  test::Set_Head(m, 1, 1000.0, 0.0, 0.0);
  // A marker to show that a failed solve leaves the earlier deflections in place.
  m.YNode[1] = 7.0;
  Solve_Pile_FD_Equations(m, 1);
  EXPECT_EQ(m.i_Error_Code, 211);
  EXPECT_EQ(m.YNode[1], 7.0);
  const std::string block =
      "**** Runtime Error No. 11 ****\n\n"
      "Problem:  The soil gives no lateral resistance at any node of the pile: the soil modulus\n"
      "          is zero at every node, so nothing holds the pile against the pile-head\n"
      "          loading of loading type 1.\n\n"
      "Solution: Check the soil properties of the soil layers (strength, stiffness and unit\n"
      "          weight) and the p-multipliers of the p-y modification factors.\n";
  EXPECT_TRUE(test::Contains(sinks.report(),
                             block + "\n\nTarvo ended prematurely due to runtime error number RUN00011\n"))
      << sinks.report();
  EXPECT_TRUE(test::Contains(sinks.messages(), block)) << sinks.messages();
  // The missing soil is reported in place of the pivot message and its matrix dumps, not in
  // addition to them.
  EXPECT_FALSE(test::Contains(sinks.report(), "small pivot"));
  EXPECT_FALSE(test::Contains(sinks.report(), "[A] matrix"));
}

// Held in deflection and slope, an unloaded pile that no soil holds moves with its
// head: a rigid translation, every node at the head deflection.
TEST(SolvePileFDEquations, HeadHeldInDeflectionAndSlopeCarriesAPileWithoutSoil) {
  auto mp = Make_Model();
  Model& m = *mp;
  test::CapturedSinks sinks(m);
  Elastic_Pile p = Long_Pile(20);
  p.k = 0.0;
  test::Set_Up_Elastic_Pile(m, p);
  // Deflection and slope together fix both rigid-body movements, so the system has one solution
  // even with zero soil modulus.
  test::Set_Head(m, 5, 0.25, 0.0, 0.0);
  Solve_Pile_FD_Equations(m, 1);
  EXPECT_EQ(m.i_Error_Code, 0);
  for (int i = 1; i <= m.NumNodes; ++i) EXPECT_NEAR(m.YNode[i], 0.25, kRoundOff) << i;
}

}  // namespace
}  // namespace tarvo
