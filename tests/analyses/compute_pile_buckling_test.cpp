// Buckling of a linear elastic pile on a linear subgrade: each step's head
// deflection against the closed-form beam-column on an elastic foundation, the
// hyperbolic estimate against the buckling load of a long free-head pile,
// sqrt(k EI) (half the 2 sqrt(k EI) of an endless beam: the free end buckles
// first), the limits of the capacity, and the cut of the thrusts to the
// structural capacity.
#include "analyses/compute_pile_buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/elastic_soil_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;

void Set_Buckling(Model& m, int steps, double qmin, double qmax, double shear) {
  m.b_ComputePileBuckling = true;
  m.i_Buckling_HeadCondition = i_Buckling_Shear_Moment;
  m.Num_Buckling_Loads = steps;
  m.Buckling_VHead = shear;
  m.Buckling_MHead = 0.0;
  m.Buckling_QMin = qmin;
  m.Buckling_QMax = qmax;
}

TEST(PileBuckling, LinearPileFollowsTheBeamColumnOnAnElasticFoundation) {
  // A long pile (beta L about 15), so that the thrust's longer decay does not reach the tip.
  Elastic_Pile p;
  p.length = 1800.0;
  p.k = 10000.0;
  const double EI = p.EI(), beta = p.Beta(), h = p.length / p.increments;
  const double P_cr = std::sqrt(p.k * EI);  // free head
  const double V = 3000.0;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  Set_Buckling(m, 5, 0.0, 0.8 * P_cr, V);
  Compute_Pile_Buckling(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  ASSERT_EQ(m.Num_Buckling_Points, 5);
  for (int j = 1; j <= 5; ++j) {
    const double Q = 0.8 * P_cr * (j - 1) / 4.0;
    EXPECT_DOUBLE_EQ(m.BK_Thrust[j], Q);
    const auto exact = test::Solve_Long_Pile(EI, p.k, Q, 1, V, 0.0);
    // Near buckling the thrust amplifies the discretisation error with the deflection.
    const double kDiscretisation = (beta * h) * (beta * h) / (1.0 - Q / P_cr);
    EXPECT_NEAR(m.BK_HeadDefl[j] / exact.Y(0.0), 1.0, kDiscretisation) << j;
    double exact_moment = 0.0, depth = 0.0;
    test::Largest_Moment(exact, p.length, exact_moment, depth);
    EXPECT_NEAR(m.BK_MaxMoment[j] / exact_moment, 1.0, kDiscretisation) << j;
  }
  // The head deflection grows as the thrust nears the buckling load: the
  // asymptote of the fitted hyperbola lies near it (the hyperbola is a model of
  // the growth, not its exact form).
  const double fitted = 1.0 / m.BK_FitA + m.BK_Thrust[1];
  const double kHyperbolaModel = 0.05;
  EXPECT_NEAR(fitted / P_cr, 1.0, kHyperbolaModel);
  // The fitted capacity is beyond the largest thrust, which then limits it.
  EXPECT_DOUBLE_EQ(m.BK_Capacity, 0.8 * P_cr);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\nAxial Buckling capacity is limited by the axial structural capacity of the \npile.\n"));
  EXPECT_TRUE(Contains(report, "\nAxial Buckling capacity is limited by the peak axial thrust reached in the \nbuckling analysis.\n"));
  EXPECT_TRUE(Contains(report, "\nPile-head Condition 0, Shear Force and Moment\n\nShear      =           3000. lbs\n"
                               "Moment     =              0. in-lbs\n"));
  const std::string plot = sinks.plot();
  EXPECT_TRUE(Contains(plot, "    5  "));
  EXPECT_TRUE(Contains(plot, "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept\n"));
  int records = 0;
  for (auto at = plot.find("Line 18: axial thrust (lbs)"); at != std::string::npos;
       at = plot.find("Line 18: axial thrust (lbs)", at + 1))
    ++records;
  EXPECT_EQ(records, 5);
}

TEST(PileBuckling, DeflectionsChangingSignEndTheFittedRange) {
  // Beyond the buckling load sqrt(k EI) the linear pile's head deflection turns
  // negative: of thrusts 0, 0.4, 0.8, 1.2, 1.6 sqrt(k EI) the fit, the maximum
  // thrust and the plot records keep the first three.
  Elastic_Pile p;
  p.length = 1800.0;
  p.k = 10000.0;
  const double P_cr = std::sqrt(p.k * p.EI());
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  Set_Buckling(m, 5, 0.0, 1.6 * P_cr, 3000.0);
  Compute_Pile_Buckling(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  ASSERT_EQ(m.Num_Buckling_Points, 5);  // the table shows every recorded step
  EXPECT_GT(m.BK_HeadDefl[3], 0.0);
  EXPECT_LT(m.BK_HeadDefl[4], 0.0);
  // The capacity is limited by the largest thrust of the kept range.
  EXPECT_DOUBLE_EQ(m.BK_Capacity, 0.8 * P_cr);
  const std::string plot = sinks.plot();
  int records = 0;
  for (auto at = plot.find("Line 18: axial thrust (lbs)"); at != std::string::npos;
       at = plot.find("Line 18: axial thrust (lbs)", at + 1))
    ++records;
  EXPECT_EQ(records, 3);
  EXPECT_EQ(plot.rfind("    3  ", 0), 0u);  // "Line 17a" first, with the kept count
}

TEST(PileBuckling, ThrustsAboveTheStructuralCapacityAreCut) {
  // Both thrusts become the capacity: every step has the same thrust, the fit is
  // not a number (a = 0, b = 1, R-squared 0) and the capacity is min(max thrust, 0).
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
  m.Pile_Sections[1].AxialCapacityCompression = 50000.0;
  Set_Buckling(m, 3, 100000.0, 500000.0, 1000.0);
  Compute_Pile_Buckling(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Buckling_QMin, 50000.0);
  EXPECT_EQ(m.Buckling_QMax, 50000.0);
  EXPECT_EQ(m.Warning_Count[356], 1);
  ASSERT_EQ(m.Num_Buckling_Points, 3);
  EXPECT_EQ(m.BK_FitA, 0.0);
  EXPECT_EQ(m.BK_FitB, 1.0);
  EXPECT_EQ(m.BK_RSquared, 0.0);
  EXPECT_EQ(m.BK_Capacity, 0.0);
  EXPECT_TRUE(Contains(sinks.report(), "WARNING:  The minimum compression loading specified for the pile buckling \n"));
}

TEST(PileBuckling, NoRecordedStepIsRuntimeError47) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.Max_Iterations = 3;
  Set_Buckling(m, 3, 0.0, 1000.0, 1000.0);
  Compute_Pile_Buckling(m);
  EXPECT_EQ(m.i_Error_Code, 247);
  EXPECT_TRUE(Contains(sinks.report(), "**** Runtime Error No. 47 ****\n\nProblem: No computations for pile buckling were successful.\n"));
  EXPECT_TRUE(Contains(sinks.plot(), "    0  0.0000000E+00  0.0000000E+00" + std::string(84, ' ') +
                                         "Line 18: Number of buckling points computed, Vtop, Mtop\n"));
}

}  // namespace
}  // namespace tarvo
