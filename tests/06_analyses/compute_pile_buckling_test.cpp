// Buckling of a linear elastic pile on a linear subgrade: each step's head
// deflection against the closed-form beam-column on an elastic foundation, the
// hyperbolic estimate against the buckling load of a long free-head pile,
// sqrt(k EI) (half the 2 sqrt(k EI) of an endless beam: the free end buckles
// first), the limits of the capacity, and the cut of the thrusts to the
// structural capacity.
#include "06_analyses/compute_pile_buckling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "06_analyses/elastic_soil_fixture.h"
#include "11_services/fortran_fields.h"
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
  // The fitted capacity is beyond the largest thrust, which then limits it; an
  // elastic pile has no structural capacity to be limited by.
  EXPECT_DOUBLE_EQ(m.BK_Capacity, 0.8 * P_cr);
  const std::string report = sinks.report();
  EXPECT_FALSE(Contains(report, "limited by the axial structural capacity"));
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

TEST(PileBuckling, TrialsPastTheBucklingLoadAreLeftOutAndNamed) {
  // Beyond the buckling load sqrt(k EI) the linear pile converges to no state it
  // can stand in: of thrusts 0, 0.4, 0.8, 1.2, 1.6 sqrt(k EI) the table, the fit,
  // the maximum thrust and the plot records keep the first three, and the
  // warning names the last two.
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
  ASSERT_EQ(m.Num_Buckling_Points, 3);
  EXPECT_GT(m.BK_HeadDefl[3], m.BK_HeadDefl[2]);
  EXPECT_GT(m.BK_HeadDefl[2], m.BK_HeadDefl[1]);
  EXPECT_GT(m.BK_HeadDefl[1], 0.0);
  EXPECT_EQ(m.Warning_Count[416], 0);
  EXPECT_EQ(m.Warning_Count[417], 1);
  const std::string report = sinks.report();
  for (const char* trial : {"4", "5"})
    EXPECT_TRUE(Contains(report, std::string("Pile buckling trial ") + trial + " is past a buckling load of the pile"))
        << report;
  EXPECT_TRUE(Contains(report, "          The results end with the axial thrust solved before the first of them.\n"));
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

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PileBuckling, TooFewStepsOfOneSignReportNoCapacity) {
  // Steps beyond sqrt(k EI) deflect the other way and are not on the fitted curve,
  // however few steps there are; one or two steps of one sign cannot be fitted.
  Elastic_Pile p;
  p.length = 1800.0;
  p.k = 10000.0;
  const double P_cr = std::sqrt(p.k * p.EI());
  struct Case {
    int steps;
    double qmin, qmax;
    int kept;          // steps left after the sign cut
    double stable;     // largest thrust of the kept steps
    const char* why;   // the reason's first line after "fewer than three analysed thrusts "
  };
  const Case cases[] = {
      // the second step is past buckling, and left out
      {2, 0.0, 1.2 * P_cr, 1, 0.0, "come before the first\none past a buckling load of the pile"},
      {2, 0.0, 0.5 * P_cr, 2, 0.5 * P_cr, "give head deflections\nof one sign"},  // two steps of one sign
      {1, 0.3 * P_cr, 0.9 * P_cr, 1, 0.3 * P_cr, "give head deflections\nof one sign"},
  };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    test::Set_Up_Elastic_Soil_Pile(m, p);
    Set_Buckling(m, c.steps, c.qmin, c.qmax, 3000.0);
    Compute_Pile_Buckling(m);
    ASSERT_EQ(m.i_Error_Code, 0) << c.qmax;
    ASSERT_EQ(m.Num_Buckling_Points, c.kept) << c.qmax;
    EXPECT_TRUE(std::isnan(m.BK_Capacity)) << c.qmax;
    EXPECT_EQ(m.Warning_Count[411], 1) << c.qmax;
    EXPECT_EQ(m.Warning_Count[417], c.kept < c.steps ? 1 : 0) << c.qmax;
    const std::string report = sinks.report();
    EXPECT_TRUE(Contains(report, std::string("\nNo asymptote was found: fewer than three analysed thrusts ") + c.why +
                                     ", too few for the hyperbolic fit.\nNo pile buckling capacity is reported.\n"))
        << report;
    EXPECT_TRUE(Contains(report, "Largest axial thrust at which the pile was stable      = "))
        << c.qmax;
    EXPECT_NEAR(m.BK_Thrust[c.kept], c.stable, 1e-9 * P_cr) << c.qmax;
    EXPECT_FALSE(Contains(report, "Pile buckling capacity estimated")) << c.qmax;
    EXPECT_FALSE(Contains(report, "Axial Buckling capacity is limited")) << c.qmax;
    const std::string plot = sinks.plot();
    EXPECT_EQ(plot.rfind("    " + std::to_string(c.kept) + "   Not-a-Number   Not-a-Number   Not-a-Number ", 0), 0u)
        << plot;
    EXPECT_EQ(Count(plot, "Line 18: axial thrust (lbs)"), c.kept) << c.qmax;
  }
}

// The buckling report of a drilled shaft of elastic stiffness whose section 1
// has the plastic moment `nominal` stored, analysed as a run with
// moment-curvature curves where `with_curves` is set; `largest` receives the
// largest |maximum moment| of the trials.
std::string Shaft_Buckling_Report(bool with_curves, double nominal, double& largest) {
  Elastic_Pile p;
  p.length = 1800.0;
  p.k = 10000.0;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  if (with_curves) m.i_Analysis_Type = i_Analysis_With_EI;
  m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
  m.Pile_Sections[1].AxialCapacityCompression = 1.0e9;
  m.StoreNominalMoment[1][1] = nominal;
  Set_Buckling(m, 3, 0.0, 1000.0, 3000.0);
  Compute_Pile_Buckling(m);
  EXPECT_EQ(m.i_Error_Code, 0);
  largest = 0.0;
  for (int j = 1; j <= m.Num_Buckling_Points; ++j) largest = std::max(largest, std::fabs(m.BK_MaxMoment[j]));
  return sinks.report();
}

TEST(PileBuckling, ElasticBendingStiffnessHasNoPlasticMomentRatio) {
  // A drilled shaft analysed with elastic EI has no moment-curvature, so no
  // plastic moment: a stored value (0, or one left by another file) is not used.
  for (double stored : {0.0, 5.0e6}) {
    double largest = 0.0;
    const std::string report = Shaft_Buckling_Report(false, stored, largest);
    EXPECT_TRUE(Contains(report, "\nMaximum moment is not compared with a plastic moment capacity: pile section 1\n"
                                 "has no plastic moment capacity in this analysis.\n"))
        << stored;
    EXPECT_FALSE(Contains(report, "% of the plastic moment capacity")) << stored;
  }
}

// A plastic moment so small beside the maximum moment that the ratio would not
// fit its field (F6.2, up to 999.99 %) is not compared either; a ratio that
// fits is printed, 100 |M| / Mp.
TEST(PileBuckling, RatioThatDoesNotFitIsNotCompared) {
  double largest = 0.0;
  const std::string not_compared =
      "\nMaximum moment is not compared with a plastic moment capacity: pile section 1\n"
      "has a plastic moment capacity too small beside it to give a ratio.\n";
  EXPECT_TRUE(Contains(Shaft_Buckling_Report(true, 1e-6, largest), not_compared));
  ASSERT_GT(largest, 0.0);
  const struct {
    double nominal;
    const char* percent;  // nullptr: not compared
  } cases[] = {{largest / 10.0, nullptr}, {largest / 9.99, "999.00"}, {4.0 * largest, " 25.00"}};
  for (const auto& c : cases) {
    double again = 0.0;
    const std::string report = Shaft_Buckling_Report(true, c.nominal, again);
    ASSERT_EQ(again, largest);
    if (c.percent == nullptr) {
      EXPECT_TRUE(Contains(report, not_compared)) << c.nominal;
      EXPECT_FALSE(Contains(report, "% of the plastic moment capacity")) << c.nominal;
    } else {
      EXPECT_TRUE(Contains(report, "\nMaximum moment is " + std::string(c.percent) +
                                       "% of the plastic moment capacity of pile section 1\n"))
          << report;
    }
    EXPECT_FALSE(Contains(report, "**")) << c.nominal;
  }
}

TEST(PileBuckling, ThrustsAboveTheStructuralCapacityAreCut) {
  // Both thrusts become the capacity: every step has the same thrust, so the fit
  // has no slope and no asymptote; no capacity is reported.
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
  m.i_Analysis_Type = i_Analysis_With_EI;  // the section was analysed: its capacity exists
  m.Pile_Sections[1].AxialCapacityCompression = 50000.0;
  Set_Buckling(m, 3, 100000.0, 500000.0, 1000.0);
  Compute_Pile_Buckling(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Buckling_QMin, 50000.0);
  EXPECT_EQ(m.Buckling_QMax, 50000.0);
  EXPECT_EQ(m.Warning_Count[356], 1);
  ASSERT_EQ(m.Num_Buckling_Points, 3);
  EXPECT_TRUE(std::isnan(m.BK_Capacity));
  EXPECT_EQ(m.Warning_Count[411], 1);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "WARNING:  The minimum compression loading specified for the pile buckling \n"));
  EXPECT_TRUE(Contains(report, "\nNo asymptote was found: the fitted slope a is not a positive number.\n"
                               "No pile buckling capacity is reported.\n\n"
                               "Largest axial thrust at which the pile was stable      =       50000. lbs\n"));
  EXPECT_FALSE(Contains(report, "Pile buckling capacity estimated"));
  EXPECT_EQ(sinks.plot().rfind("    3   Not-a-Number   Not-a-Number   Not-a-Number ", 0), 0u);
}

TEST(PileBuckling, OnlyAThrustRangeCutToTheCapacityIsLimitedByIt) {
  // The same five thrusts up to 0.8 sqrt(k EI), the fit's asymptote near
  // sqrt(k EI) beyond them: once as given, once as a range up to 1.2 sqrt(k EI)
  // cut to a structural capacity of 0.8 sqrt(k EI). Only the cut range is limited
  // by the capacity; both are limited by the largest thrust reached.
  Elastic_Pile p;
  p.length = 1800.0;
  p.k = 10000.0;
  const double P_cr = std::sqrt(p.k * p.EI());
  const std::string structural =
      "\nAxial Buckling capacity is limited by the axial structural capacity of the \npile.\n";
  const std::string peak =
      "\nAxial Buckling capacity is limited by the peak axial thrust reached in the \nbuckling analysis.\n";
  for (const bool cut : {false, true}) {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    test::Set_Up_Elastic_Soil_Pile(m, p);
    if (cut) {
      m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
      m.i_Analysis_Type = i_Analysis_With_EI;
      m.Pile_Sections[1].AxialCapacityCompression = 0.8 * P_cr;
    }
    Set_Buckling(m, 5, 0.0, cut ? 1.2 * P_cr : 0.8 * P_cr, 3000.0);
    Compute_Pile_Buckling(m);
    ASSERT_EQ(m.i_Error_Code, 0) << cut;
    ASSERT_EQ(m.Num_Buckling_Points, 5) << cut;
    EXPECT_DOUBLE_EQ(m.BK_Capacity, 0.8 * P_cr) << cut;
    EXPECT_EQ(m.Warning_Count[356], cut ? 1 : 0);
    const std::string report = sinks.report();
    EXPECT_EQ(Contains(report, structural), cut) << report;
    EXPECT_TRUE(Contains(report, peak)) << cut;
  }
}

TEST(PileBuckling, FittingParametersCarryTheirOwnUnits) {
  // Thrust = x / (b + a x) for a deflection x: a is per force, b length per
  // force. The same pile in SI units gives a times the pounds in a kilonewton
  // and b times the meters in an inch as well.
  constexpr double kNPerLb = 0.0044482216152605, kMPerIn = 0.0254, kPaPerPsi = 6.894757293168;
  Elastic_Pile us;
  us.length = 1800.0;
  us.k = 10000.0;
  Elastic_Pile si = us;
  si.length *= kMPerIn;
  si.diameter *= kMPerIn;
  si.modulus *= kPaPerPsi;
  si.k *= kPaPerPsi;
  const double P_cr = std::sqrt(us.k * us.EI());
  struct Fit {
    double a, b;
    std::string report;
  };
  auto fit = [&](const Elastic_Pile& p, int units, double lb) {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    test::Set_Up_Elastic_Soil_Pile(m, p);
    m.IUNITS = units;
    Set_Unit_Labels(m, units);
    if (units == i_Units_SI) m.Convergence_Tolerance *= kMPerIn;
    Set_Buckling(m, 5, 0.0, 0.8 * P_cr * lb, 3000.0 * lb);
    Compute_Pile_Buckling(m);
    EXPECT_EQ(m.Num_Buckling_Points, 5) << units;
    return Fit{m.BK_FitA, m.BK_FitB, sinks.report()};
  };
  const Fit f_us = fit(us, i_Units_USCS, 1.0), f_si = fit(si, i_Units_SI, kNPerLb);
  ASSERT_GT(f_us.a, 0.0);
  const double kConvergence = 1e-5;  // the two runs stop their iterations at their own tolerances
  EXPECT_NEAR(f_si.a / (f_us.a / kNPerLb), 1.0, kConvergence);
  EXPECT_NEAR(f_si.b / (f_us.b * kMPerIn / kNPerLb), 1.0, kConvergence);
  // The unit that ends the line of a label.
  const auto unit_of = [](const std::string& report, std::string label) {
    label.resize(55, ' ');
    const auto at = report.find("\n" + label + "= ");
    if (at == std::string::npos) return std::string("(no line)");
    const std::string line = report.substr(at + 1, report.find('\n', at + 1) - at - 1);
    return line.substr(line.rfind(' ') + 1);
  };
  for (const auto& [report, per_force, length_per_force] :
       {std::tuple{f_us.report, "1/lbs", "in/lbs"}, std::tuple{f_si.report, "1/kN", "m/kN"}}) {
    EXPECT_EQ(unit_of(report, "Fitting parameter a (slope)"), per_force);
    EXPECT_EQ(unit_of(report, "Fitting parameter b (intercept)"), length_per_force);
  }
}

TEST(PileBuckling, GivenBendingStiffnessHasNoStructuralCapacityToCutTo) {
  // The same section with elastic EI: the run never analysed it, its capacity is
  // unknown (stored as 0), and the thrusts stay as given.
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  ASSERT_LT(m.i_Analysis_Type, i_Analysis_With_EI);
  m.Pile_Sections[1].Section_Type_Code = kSectionDrilledShaft;
  m.Pile_Sections[1].AxialCapacityCompression = 0.0;
  Set_Buckling(m, 3, 0.0, 1000.0, 1000.0);
  Compute_Pile_Buckling(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Buckling_QMax, 1000.0);
  EXPECT_EQ(m.Warning_Count[356], 0);
  EXPECT_EQ(m.BK_Thrust[m.Num_Buckling_Points], 1000.0);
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

// Thrusts of 0, 0.2, ... 0.8 sqrt(k EI) on the linear pile with a deflection
// limit of twice the head deflection without thrust: the head deflection grows
// about as 1 / (1 - Q / sqrt(k EI)), so the fourth trial (0.6) passes the limit.
// Converged beyond it, that trial is left out and the fifth (0.8) is still
// tried, beyond it too: warning -416 names both, each with the deflection of
// the beam-column, in the message file and below the table, and the three
// thrusts before them stay the results.
TEST(PileBuckling, TrialsBeyondTheDeflectionLimitEndTheThrustsWithAWarning) {
  Elastic_Pile p;
  p.length = 1800.0;
  p.k = 10000.0;
  const double EI = p.EI(), beta = p.Beta(), h = p.length / p.increments;
  const double P_cr = std::sqrt(p.k * EI);
  const double y0 = test::Solve_Long_Pile(EI, p.k, 0.0, 1, 3000.0, 0.0).Y(0.0);
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.Max_Deflection_Limit = 2.0 * y0;
  Set_Buckling(m, 5, 0.0, 0.8 * P_cr, 3000.0);
  Compute_Pile_Buckling(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_EQ(m.Num_Buckling_Points, 3);
  EXPECT_EQ(m.Warning_Count[416], 1);
  EXPECT_DOUBLE_EQ(m.BK_Thrust[3], 0.4 * P_cr);
  const auto named = [&](int trial, double Q, const std::string& lead) {
    return lead + "Pile buckling trial " + std::to_string(trial) +
           " passed the maximum deflection limit of\n          " + Unpadded(Format_ES(2.0 * y0, 12, 4)) +
           " in at an axial thrust of " + Unpadded(Format_ES(Q, 12, 4)) +
           " lbs: the pile-head\n          deflection reached ";
  };
  const std::string fourth = named(4, 0.6 * P_cr, "WARNING:  "), fifth = named(5, 0.8 * P_cr, "          ");
  const std::string ending = "          The results end with the axial thrust solved before the first of them.\n";
  const std::string report = sinks.report(), messages = sinks.messages();
  for (const std::string* text : {&report, &messages}) {
    const auto at = text->find(fourth);
    ASSERT_NE(at, std::string::npos) << *text;
    // The second paragraph follows the first's deflection, the ending the second's.
    const std::size_t values = 10 + std::string(" in.\n").size();
    ASSERT_EQ(text->substr(at + fourth.size() + values, fifth.size()), fifth) << *text;
    const std::size_t next = at + fourth.size() + values + fifth.size();
    EXPECT_EQ(text->substr(next + values, ending.size()), ending) << *text;
    // Each trial converged: its deflection is the beam-column's at its thrust.
    for (const auto& [from, Q] : {std::pair{at + fourth.size(), 0.6 * P_cr}, std::pair{next, 0.8 * P_cr}}) {
      const double reached = std::stod(text->substr(from));
      const double exact = test::Solve_Long_Pile(EI, p.k, Q, 1, 3000.0, 0.0).Y(0.0);
      const double kDiscretisation = (beta * h) * (beta * h) / (1.0 - Q / P_cr);
      EXPECT_GT(reached, 2.0 * y0);
      EXPECT_NEAR(reached / exact, 1.0, kDiscretisation) << Q / P_cr;
    }
  }
  // Below the table's three rows, before the fit.
  EXPECT_LT(report.find(fourth), report.find("Hyperbolic Fit of Pile Buckling Behavior"));
  EXPECT_GT(report.find(fourth), report.find("------------   ------------   ------------   ------------"));
  EXPECT_LT(messages.find("pile buckling trial 5\n"), messages.find(fourth));
  EXPECT_EQ(Count(messages, "Computing lateral response of pile buckling trial "), 5);
}

}  // namespace
}  // namespace tarvo
