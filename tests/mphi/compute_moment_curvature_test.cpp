#include "mphi/compute_moment_curvature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mphi/compute_axial_structural_capacity.h"
#include "mphi/compute_axial_thrust_force.h"
#include "mphi/compute_tensile_capacity.h"
#include "support/test_support.h"

namespace tarvo {
namespace {

using test::CapturedSinks;
using test::Contains;

// A 12 x 24 in rectangular pile, f'c = 4 ksi, three 1 in^2 bars of fy = 60 ksi
// at 2.5 in from the bottom (d = 21.5 in), bending-properties-only run; with
// `top_bars` three more at the top make it symmetric about mid-depth.
void Rectangular_RC_Section(Model& m, std::initializer_list<double> thrusts, bool top_bars = false) {
  m.IUNITS = 1;
  m.i_Analysis_Type = i_Analysis_EI_Only;
  m.i_Axial_Thrust_Option = 2;  // thrusts as forces, not fractions
  m.i_CurrentSection = 1;
  m.Num_Pile_Sections = 1;
  m.SectionUnitsCode = 1;
  m.SectionForceLabel = "kips";
  m.SectionStressLabel = "ksi";
  m.SectionLengthLabel = "in";
  m.UnitLabelStress = "psi ";
  m.UnitLabelMoment8 = "in-kip  ";
  m.Section_Kind = kKindSquarePile;
  m.Section_Material_Class = 2;
  m.Material_Model_Code = 2;
  m.ConcreteModel = 2;
  m.CoreConcreteModel = 1;
  m.ConcreteStrength = 4.0;
  m.SectionWidth = 12.0;
  m.SectionDepth = 24.0;
  m.RebarModulus = 29000.0;
  m.RebarYieldStress = 60.0;
  m.NumBars = top_bars ? 6 : 3;
  for (int b = 1; b <= m.NumBars; ++b) {
    m.BarX[b] = -4.0 + 4.0 * ((b - 1) % 3);
    m.BarY[b] = b <= 3 ? -9.5 : 9.5;
    m.BarDiameter[b] = 1.128;
    m.BarArea[b] = 1.0;
  }
  m.NumMPhiThrusts = 0;
  for (double t : thrusts) m.MPhiThrust[++m.NumMPhiThrusts] = t;
  m.EI_Thrust_List.Num = m.NumMPhiThrusts;
  Compute_Axial_Structural_Capacity(m);
  Compute_Tensile_Capacity(m);
}

TEST(MomentCurvature, ReinforcedRectangleNominalCapacityMatchesWhitneyBlock) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Rectangular_RC_Section(m, {0.0});
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();

  // Whitney: a = As fy / (0.85 f'c b), Mn = As fy (d - a/2).
  const double as_fy = 3.0 * 60.0;
  const double a = as_fy / (0.85 * 4.0 * 12.0);
  const double whitney = as_fy * (21.5 - a / 2.0);
  constexpr double kStressBlockShape = 0.02;  // parabolic curve against the rectangular block
  EXPECT_NEAR(m.NominalMomentCapacity[1], whitney, kStressBlockShape * whitney);
  EXPECT_EQ(m.StrainAtNominalMoment[1], 0.003);
  EXPECT_GT(m.FirstCrackPoint[1], 0);
  EXPECT_GT(m.FirstYieldPoint[1], m.FirstCrackPoint[1]);

  // The store carries the curve, the capacity in lb-in, and the thrust list.
  const int n = m.NumCurvePoints[1];
  EXPECT_EQ(m.StoreNumPoints[1][1], n);
  EXPECT_NEAR(m.StoreNominalMoment[1][1], 1000.0 * m.NominalMomentCapacity[1], 1e-6);
  for (int p = 2; p <= n; ++p) EXPECT_GT(m.StoreCurvature[1][1][p], m.StoreCurvature[1][1][p - 1]);
  EXPECT_TRUE(m.b_EI_Curves_Computed);

  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "Summary of Results for Nominal Moment Capacity for Section 1"));
  EXPECT_TRUE(Contains(report, "Axial Thrust Force =      0.000 kips"));
  const std::string plot = sinks.plot();
  EXPECT_TRUE(Contains(plot, "Line 3d : Number of axial thrusts for EI-only computations"));
  EXPECT_TRUE(Contains(plot, "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1"));
}

TEST(MomentCurvature, EveryPointIsInEquilibriumWithItsThrust) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  // Compression, none, and a tension beyond the cracking load.
  // A symmetric section: with bars on one side only, a thrust would put the
  // moment about mid-depth below zero at the first point and end the curve.
  Rectangular_RC_Section(m, {-150.0, 0.0, 300.0}, true);
  ASSERT_LT(m.ConcreteCrackingThrust, 0.0);
  ASSERT_GT(m.ConcreteCrackingThrust, -150.0);
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();
  for (int t = 1; t <= 3; ++t) {
    ASSERT_GE(m.NumCurvePoints[t], 2);
    for (int p = 1; p <= m.NumCurvePoints[t]; ++p) {
      m.CurThrust = t;
      m.CurPoint = p;
      Compute_Axial_Thrust_Force(m, m.NeutralAxisPt[t][p]);
      constexpr double kNewtonStep = 0.05;  // kips over the last step of at most 1e-6 in
      EXPECT_NEAR(m.StrainState.AxialForce, m.MPhiThrust[t], kNewtonStep) << t << " " << p;
    }
  }
  // The thrust in tension starts cracked: its first point is already "C".
  EXPECT_EQ(m.RunMessagePt[1][1][0], 'C');
  // More thrust in compression gives more moment capacity for this under-reinforced pile.
  EXPECT_GT(m.NominalMomentCapacity[3], m.NominalMomentCapacity[2]);
  EXPECT_GT(m.NominalMomentCapacity[2], m.NominalMomentCapacity[1]);
}

TEST(MomentCurvature, FractionsOfCapacityKeepOnlyThrustsInsideTheValidRange) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Rectangular_RC_Section(m, {0.5, -0.5, 1.2});
  m.i_Axial_Thrust_Option = 1;
  const double pc = m.AxialCompressionCapacity, pt = m.AxialTensionCapacity;
  EXPECT_NEAR(pc, 0.85 * 4.0 * (12.0 * 24.0 - 3.0) + 60.0 * 3.0, 1e-9);
  EXPECT_NEAR(pt, -180.0, 1e-12);
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();
  EXPECT_EQ(m.NumMPhiThrusts, 2);
  EXPECT_EQ(m.EI_Thrust_List.Num, 2);
  EXPECT_NEAR(m.EI_Thrust_List.Thrust[1], 0.5 * pc, 1e-9);
  EXPECT_NEAR(m.EI_Thrust_List.Thrust[2], 0.5 * pt, 1e-9);
  EXPECT_TRUE(Contains(sinks.report(),
                       "\nThe following computations were performed only for the axial thrust values in the valid range.\n"));
}

TEST(MomentCurvature, ThrustBeyondCompressionCapacityIsRuntimeError24) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Rectangular_RC_Section(m, {0.0, 5000.0});
  m.i_Analysis_Type = i_Analysis_With_EI;
  Compute_Moment_Curvature(m, 1);
  EXPECT_EQ(m.i_Error_Code, 224);
  EXPECT_TRUE(Contains(sinks.report(),
                       "\n\n**** Runtime Error No. 24 ****\n\n"
                       "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression.\n"
                       "          Axial thrust load                  =        5000.000 kips    \n"));
  EXPECT_EQ(m.StoreNumPoints[1][1], 0);  // nothing stored for the section
}

}  // namespace
}  // namespace tarvo
