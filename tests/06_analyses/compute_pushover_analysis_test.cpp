// Pushover of a linear elastic pile on a linear subgrade: the head shear for an
// imposed deflection against the long-pile closed forms (free head 2 EI beta^3 y,
// fixed head 4 EI beta^3 y), the place of the largest moment, and the records.
#include "06_analyses/compute_pushover_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "06_analyses/elastic_soil_fixture.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;
using test::Elastic_Pile;
using test::Example_Path;
using test::Read_File;
using test::Run_Input;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PushoverAnalysis, PinnedAndFixedHeadShearsOfALinearPile) {
  const Elastic_Pile p;
  const auto exact = test::Long_Pile_Head_Stiffness(p);
  const double beta = p.Beta(), h = p.length / p.increments;
  const double kDiscretisation = (beta * h) * (beta * h);
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.b_ComputePushover = true;
  m.i_Pushover_Fixity = i_Pushover_Free_And_Fixed;
  m.i_Pushover_Spacing = i_Spacing_Arithmetic;
  m.Num_Pushover_Points = 3;
  m.Pushover_YMin = 0.1;
  m.Pushover_YMax = 0.5;
  Compute_Pushover_Analysis(m);
  ASSERT_EQ(m.i_Error_Code, 0);
  ASSERT_EQ(m.Num_Pinned_Steps, 3);
  ASSERT_EQ(m.Num_Fixed_Steps, 3);
  const double y[4] = {0.0, 0.1, 0.3, 0.5};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(m.PO_HeadDefl[i], y[i], 1e-12);
    EXPECT_NEAR(m.PO_HeadShear[i] / (exact.free_head * y[i]), 1.0, kDiscretisation) << i;
    EXPECT_NEAR(m.PO_HeadShear[3 + i] / (exact.K22 * y[i]), 1.0, kDiscretisation) << i;
    // Free head: M = (V / beta) e^(-beta x) sin(beta x), largest at beta x = pi / 4.
    const double V = m.PO_HeadShear[i];
    EXPECT_NEAR(m.PO_MaxMoment[i] / (V / beta * std::exp(-std::numbers::pi / 4) * std::sin(std::numbers::pi / 4)),
                1.0, kDiscretisation);
    EXPECT_NEAR(m.PO_DepthMaxMoment[i], std::numbers::pi / (4.0 * beta), h);
    // Fixed head: the largest moment, V / (2 beta), is at the head.
    EXPECT_EQ(m.PO_DepthMaxMoment[3 + i], 0.0);
    EXPECT_NEAR(m.PO_MaxMoment[3 + i] / (m.PO_HeadShear[3 + i] / (2.0 * beta)), 1.0, kDiscretisation);
    EXPECT_EQ(m.PO_HingeCode[i], 0);
  }
  const std::string plot = sinks.plot();
  const std::string pad(104, ' ');
  EXPECT_TRUE(Contains(plot, "    3    3    2" + pad +
                                 "Line 16po: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type\n"));
  EXPECT_TRUE(Contains(plot, "    3    3    2" + pad +
                                 "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type\n"));
  EXPECT_EQ(Count(plot, "Line 9po:"), 6);
  EXPECT_EQ(Count(plot, "Line 10po("), 6 * (p.increments + 1));
  EXPECT_TRUE(Contains(plot, "    4    5  1.0000000E-01"));  // step 4: fixed head, y = 0.1
  EXPECT_EQ(Count(plot, "Line 17: point#, BC#"), 6);
  EXPECT_EQ(Count(plot, "Line 17a"), 0);

  // Wide report without plastic-hinge sections: eight columns, one blank apart.
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "\nPushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to \n"));
  EXPECT_TRUE(Contains(report, "\n Number " " " " Condition" " " "  inches  " " " "    lbs   " " " "in-lb(abs)" " " " lbs (abs)" " "
                                 "   feet   " " " "   feet   \n"));
  EXPECT_TRUE(Contains(report, "\n    4   " " " "Fixed-head" " " "   0.10000 "));
  EXPECT_TRUE(Contains(report, "\nNumber of push-over steps                              =            3\n"));
}

TEST(PushoverAnalysis, StepDeflectionsBySpacing) {
  struct Case {
    int spacing;
    double expected[4];
  };
  // Logarithmic with N = 3 between 0.1 and 1.1: 0.1, 0.1 + log10(2)/log10(3), 1.1.
  const Case cases[] = {{i_Spacing_Arithmetic, {0.0, 0.1, 0.6, 1.1}},
                        {i_Spacing_Logarithmic, {0.0, 0.1, 0.1 + std::log10(2.0) / std::log10(3.0), 1.1}},
                        {i_Spacing_User_List, {0.0, 0.05, 0.2, 0.15}}};
  const Elastic_Pile p;
  for (const Case& c : cases) {
    auto mp = Make_Model();
    auto& m = *mp;
    CapturedSinks sinks(m);
    test::Set_Up_Elastic_Soil_Pile(m, p);
    m.b_ComputePushover = true;
    m.i_Pushover_Fixity = i_Pushover_Fixed_Head;
    m.i_Pushover_Spacing = c.spacing;
    m.Num_Pushover_Points = 3;
    m.Pushover_YMin = 0.1;
    m.Pushover_YMax = 1.1;
    m.Pushover_YList[1] = 0.05, m.Pushover_YList[2] = 0.2, m.Pushover_YList[3] = 0.15;
    Compute_Pushover_Analysis(m);
    ASSERT_EQ(m.i_Error_Code, 0);
    EXPECT_EQ(m.Num_Fixed_Steps, 3);
    EXPECT_EQ(m.Num_Pinned_Steps, 0);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(m.PO_HeadDefl[i], c.expected[i], 1e-12) << c.spacing << " " << i;
      EXPECT_EQ(m.PO_LoadType[i], 5);
    }
  }
}

TEST(PushoverAnalysis, StepWithoutSolutionIsRuntimeError248) {
  const Elastic_Pile p;
  auto mp = Make_Model();
  auto& m = *mp;
  CapturedSinks sinks(m);
  test::Set_Up_Elastic_Soil_Pile(m, p);
  m.Max_Iterations = 4;
  m.b_ComputePushover = true;
  m.i_Pushover_Fixity = i_Pushover_Free_Head;
  m.i_Pushover_Spacing = i_Spacing_Arithmetic;
  m.Num_Pushover_Points = 2;
  m.Pushover_YMin = 0.1;
  m.Pushover_YMax = 0.2;
  Compute_Pushover_Analysis(m);
  EXPECT_EQ(m.i_Error_Code, 248);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "**** Runtime Error No. 248 ****\n\nThe limit on iterations has been reached"));
  EXPECT_FALSE(Contains(report, "Results of Push-over Analysis"));
}

// Fault mended: every trial started from a soil modulus of 50000 in the run's
// units, 6.9 times softer in SI than in US customary units. The sand shaft's
// moment-curvature curve drops at cracking, so the piles of some steps have a
// cracked and an uncracked solution, and the start chose between them: point 2
// gave -352.34 kN in SI and -314.05 kN in US units. The same problem written in
// either unit system now gives the same pushover table.
TEST(PushoverAnalysis, SandShaftGivesOneTableInEitherUnitSystem) {
  constexpr double kMeterPerInch = 0.0254;
  constexpr double kKNPerLb = 4.4482216152605e-3;
  constexpr double kUnitTwin = 1e-6;  // the twins' input values are converted to 16 digits
  auto si = Make_Model();
  auto us = Make_Model();
  const auto si_run = Run_Input(*si, Read_File(Example_Path("sand_shaft_si.inp")));
  const auto us_run = Run_Input(*us, Read_File(Example_Path("sand_shaft_us.inp")));
  ASSERT_TRUE(Contains(si_run.messages, "The analysis ended normally.")) << si_run.messages;
  ASSERT_TRUE(Contains(us_run.messages, "The analysis ended normally.")) << us_run.messages;
  ASSERT_EQ(si->Num_Pinned_Steps, 10);
  ASSERT_EQ(us->Num_Pinned_Steps, 10);
  const auto agree = [&](double in_si, double in_us, double factor, const char* what, int i) {
    const double converted = in_us * factor;
    EXPECT_NEAR(in_si, converted, kUnitTwin * std::fabs(converted)) << what << " at point " << i;
  };
  for (int i = 1; i <= 10; ++i) {
    agree(si->PO_HeadDefl[i], us->PO_HeadDefl[i], kMeterPerInch, "head deflection", i);
    agree(si->PO_HeadShear[i], us->PO_HeadShear[i], kKNPerLb, "head shear", i);
    agree(si->PO_MaxMoment[i], us->PO_MaxMoment[i], kKNPerLb * kMeterPerInch, "largest moment", i);
    agree(si->PO_MaxShear[i], us->PO_MaxShear[i], kKNPerLb, "largest shear", i);
    agree(si->PO_DepthMaxMoment[i], us->PO_DepthMaxMoment[i], kMeterPerInch, "depth of moment", i);
    agree(si->PO_DepthMaxShear[i], us->PO_DepthMaxShear[i], kMeterPerInch, "depth of shear", i);
  }
}

}  // namespace
}  // namespace tarvo
