#include "05_mphi/find_neutral_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "05_mphi/concrete_stress_models.h"
#include "05_mphi/initialize_ei_vars.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// A 12 x 12 in steel H pile bent about its strong axis, E = 29000 ksi, Fy = 50 ksi.
void H_Pile(Model& m) {
  m.SectionUnitsCode = 1;
  m.Section_Kind = kKindSteelHStrong;
  m.Section_Material_Class = 1;
  m.Material_Model_Code = 1;
  m.ConcreteModel = 1;
  m.SectionDepth = 12.0;
  m.SectionWidth = 12.0;
  m.HFlangeThickness = 0.6;
  m.HWebThickness = 0.4;
  m.CoreModulus = 29000.0;
  m.CoreYieldStress = 50.0;
  Initialize_EI_Vars(m, 0.0, 1, 1);
  m.CurThrust = m.CurPoint = 1;
}

TEST(NeutralAxis, SymmetricSectionInElasticBendingGivesEIOfTheShape) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  H_Pile(m);
  const double phi = 1e-5;  // well below yield: 6 x 1e-5 < 50 / 29000
  m.CurvaturePt[1][1] = phi;
  m.MPhiThrust[1] = 0.0;
  Find_Neutral_Axis(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  EXPECT_NEAR(m.NeutralAxisPt[1][1], 6.0, 1e-6);
  double moment = 0.0;
  for (int i = 1; i <= 100; ++i) moment += m.StrainState.InsertSteelForce[i] * (6.0 - m.SliceCentroid[i]);
  const double b = 12, d = 12, tf = 0.6, tw = 0.4, h = d - 2 * tf;
  const double I = b * d * d * d / 12.0 - (b - tw) * h * h * h / 12.0;
  constexpr double kStripLumping = 1e-3;  // 100 strips, each lumped at its mid-height
  EXPECT_NEAR(moment, 29000.0 * I * phi, kStripLumping * 29000.0 * I * phi);
}

TEST(NeutralAxis, ThrustBeyondTheSquashLoadIsRuntimeError16) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  H_Pile(m);
  m.CurvaturePt[1][1] = 1e-5;
  m.NeutralAxisPt[1][1] = -99.0;
  m.MPhiThrust[1] = 10000.0;  // far above A Fy
  Find_Neutral_Axis(m, 1);
  EXPECT_EQ(m.i_Error_Code, 216);
  EXPECT_EQ(m.NeutralAxisPt[1][1], -99.0);  // nothing stored
  EXPECT_TRUE(Contains(sinks.report(),
                       "**** Runtime Error No. 16 ****\n\nLocation of neutral axis was not found within 1,000 iterations.\n"
                       "Convergence for location of neutral axis is not possible.\n"));
}

TEST(NeutralAxis, YieldedFlangesStillFindEquilibriumUnderThrust) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  H_Pile(m);
  const double area = 2 * 12 * 0.6 + (12 - 1.2) * 0.4;
  // A large curvature yields both flanges; the thrust is carried by a band around the axis.
  for (double thrust : {0.0, 0.3 * area * 50.0, -0.6 * area * 50.0}) {
    m.CurvaturePt[1][1] = 0.01;
    m.MPhiThrust[1] = thrust;
    Find_Neutral_Axis(m, 1);
    ASSERT_EQ(m.i_Error_Code, 0) << thrust;
    // The elastic band of the web changes the force by E phi A per inch of depth;
    // the stored depth is within the search tolerance of 1e-6 in.
    const double kLastStep = 29000.0 * 0.01 * 12.0 * 1e-6;
    EXPECT_NEAR(fn_Axial_Force_Residual(m, m.NeutralAxisPt[1][1], thrust), 0.0, kLastStep) << thrust;
  }
}

// A plain 12 x 12 in concrete section, f'c = 4 ksi, at a depth z whose bottom
// fibre lies just inside the cracking strain, with z - delta just beyond it.
// Evaluations that keep the cracking test at z give the slope of the
// uncracked section, not a jump of the whole tension zone's force over 2 delta.
TEST(NeutralAxis, DifferenceEvaluationsKeepTheCrackingTestAtTheIterate) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  m.SectionUnitsCode = 1;
  m.Section_Kind = kKindSquarePile;
  m.Section_Material_Class = 2;
  m.Material_Model_Code = 2;
  m.ConcreteModel = 2;
  m.CoreConcreteModel = 1;
  m.ConcreteStrength = 4.0;
  m.SectionDepth = m.SectionWidth = 12.0;
  Initialize_EI_Vars(m, 0.0, 1, 1);
  Compute_Concrete_Constants(m, m.ConcreteModel);
  m.CurThrust = m.CurPoint = 1;
  const double phi = 1e-5;
  m.CurvaturePt[1][1] = phi;
  ASSERT_LT(m.ConcreteCrackingStrain, 0.0);
  const double delta = 1e-7;
  const double z = 12.0 + m.ConcreteCrackingStrain / phi + delta / 2.0;

  const double below = fn_Axial_Force_Residual(m, z - delta, 0.0, z);
  EXPECT_FALSE(m.b_Cracked);
  const double above = fn_Axial_Force_Residual(m, z + delta, 0.0, z);
  const double slope = (above - below) / (2.0 * delta);
  // The uncracked slope over a wider step on the uncracked side.
  const double step = 1e-3;
  const double wide = (fn_Axial_Force_Residual(m, z + step, 0.0) - fn_Axial_Force_Residual(m, z, 0.0)) / step;
  EXPECT_FALSE(m.b_Cracked);
  constexpr double kCurvatureOfTheParabolaOverTheStep = 1e-2;
  EXPECT_NEAR(slope, wide, kCurvatureOfTheParabolaOverTheStep * std::fabs(wide));
  // Tested at z - delta itself, the section cracks.
  fn_Axial_Force_Residual(m, z - delta, 0.0);
  EXPECT_TRUE(m.b_Cracked);
}

}  // namespace
}  // namespace tarvo
