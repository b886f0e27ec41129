#include "05_mphi/compute_moment_curvature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "05_mphi/compute_axial_structural_capacity.h"
#include "05_mphi/compute_axial_thrust_force.h"
#include "05_mphi/compute_strand_properties.h"
#include "05_mphi/compute_tensile_capacity.h"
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

// A 12.75 x 0.5 in steel pipe of Fy = 36 ksi, E = 29000 ksi, no thrust.
void Steel_Pipe(Model& m) {
  m.IUNITS = 1;
  m.i_Analysis_Type = i_Analysis_EI_Only;
  m.i_Axial_Thrust_Option = 2;
  m.i_CurrentSection = 1;
  m.SectionUnitsCode = 1;
  m.SectionForceLabel = "kips";
  m.UnitLabelMoment8 = "in-kip  ";
  m.Section_Kind = kKindSteelPipe;
  m.Section_Material_Class = 1;
  m.Material_Model_Code = 1;
  m.ConcreteModel = 1;
  m.NumBars = 0;
  const double D = 12.75, t = 0.5;
  m.SectionDepth = D;
  m.CasingWallThickness = t;
  m.CasingYieldStress = 36.0;
  m.CasingModulus = 29000.0;
  m.SteelShapeArea = m.SteelSectionArea = 0.7853981633974483 * (D * D - (D - 2 * t) * (D - 2 * t));
  m.SteelFibreDistance = D / 2.0;
  m.SteelYieldStress = 36000.0;  // as in the record
  m.SteelModulus = 29.0e6;
  m.NumMPhiThrusts = 1;
  m.MPhiThrust[1] = 0.0;
  m.EI_Thrust_List.Num = 1;
  Compute_Axial_Structural_Capacity(m);
  Compute_Tensile_Capacity(m);
}

TEST(MomentCurvature, SteelPipeIsElasticThenReachesItsPlasticMoment) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Steel_Pipe(m);
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();
  const double D = 12.75, d = 11.75;
  const double I = 3.141592653589793 / 64.0 * (D * D * D * D - d * d * d * d);
  constexpr double kStripLumping = 1e-3;  // strips of D/100 lumped at their mid-height
  EXPECT_NEAR(m.EIPt[1][1], 29000.0 * I, kStripLumping * 29000.0 * I);
  EXPECT_NEAR(m.NeutralAxisPt[1][1], D / 2.0, 1e-6);  // symmetric: the axis at mid-depth
  // The curve stops at five times the yield strain, close to the plastic moment.
  const double Z = (D * D * D - d * d * d) / 6.0;
  const int n = m.NumCurvePoints[1];
  EXPECT_GE(std::fabs(m.BottomStrainPt[1][n]), 5.0 * 36.0 / 29000.0);
  constexpr double kNotFullyPlastic = 0.03;  // the core of the wall is still elastic at 5 eps_y
  EXPECT_NEAR(m.NominalMomentCapacity[1], 36.0 * Z, kNotFullyPlastic * 36.0 * Z);
  EXPECT_LE(m.NominalMomentCapacity[1], 36.0 * Z);
  EXPECT_EQ(m.NominalMomentCapacity[1], m.MomentPt[1][n]);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "Nom. Axial Structural Capacity = Fy As"));
  EXPECT_TRUE(Contains(report, "Definition of Run Messages:\n\n   Y = part of pipe section has yielded.\n"));
  EXPECT_FALSE(Contains(report, "Concrete Properties:"));
}

TEST(MomentCurvature, ElastoplasticIdealisationReplacesTheStoredCurve) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Steel_Pipe(m);
  m.b_CALTRANS_Curve = true;
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();
  const int k = m.FirstYieldPoint[1];
  ASSERT_GT(k, 0);
  EXPECT_EQ(m.StoreNumPoints[1][1], 4);
  EXPECT_EQ(m.StoreHingeCheck[1][1], 1);
  EXPECT_EQ(m.StorePlasticPoint[1][1], 3);
  EXPECT_TRUE(m.b_Elastoplastic_Curves);
  const double eik = m.MomentPt[1][k] / m.CurvaturePt[1][k];
  EXPECT_EQ(m.StoreCurvature[1][1][1], 0.0);
  EXPECT_DOUBLE_EQ(m.StoreEI[1][1][2], eik);
  EXPECT_DOUBLE_EQ(m.StoreMoment[1][1][2], m.MomentPt[1][k]);
  const double mp_ = m.StoreMoment[1][1][3];
  EXPECT_DOUBLE_EQ(m.StoreMoment[1][1][4], mp_);
  EXPECT_NEAR(m.StoreCurvature[1][1][3], mp_ / eik, 1e-15);
  EXPECT_EQ(m.StoreCurvature[1][1][4], m.CurvaturePt[1][m.NumCurvePoints[1]]);
  EXPECT_EQ(m.StoreEPMoment[1][1][3], mp_);
  // Mp lies between the yield moment and the largest moment of the curve.
  EXPECT_GT(mp_, m.MomentPt[1][k]);
  EXPECT_LT(mp_, m.MomentPt[1][m.NumCurvePoints[1]]);
  const std::string plot = sinks.plot();
  EXPECT_TRUE(Contains(plot, "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section 1, Thrust 1\n"));
  EXPECT_TRUE(Contains(plot, "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4\n"));
  // "Line 4acd" and its points come first.
  EXPECT_LT(plot.find("Line 5acd"), plot.find("Line 4ace"));
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "Equivalent Elastoplastic (CALTRANS) Moment Curvature "));
  EXPECT_TRUE(Contains(report, "     Mp     = "));
  EXPECT_FALSE(Contains(report, "Icr    = "));  // a steel section never cracks
}

// A heading cell centred in W columns, then the gap.
std::string Cell(const std::string& text, int w, int gap) {
  const int before = (w - 10 + 1) / 2;
  return std::string(before, ' ') + text + std::string(w - 10 - before + gap, ' ');
}

TEST(MomentCurvature, SteelPipeTableHeadingsWideAndNarrow) {
  for (bool narrow : {false, true}) {
    auto mp = Make_Model();
    Model& m = *mp;
    CapturedSinks sinks(m);
    Steel_Pipe(m);
    m.b_PrintNarrowReport = narrow;
    Compute_Moment_Curvature(m, 1);
    ASSERT_EQ(m.i_Error_Code, 0);
    const int w = narrow ? 16 : 13, g = narrow ? 3 : 1;
    std::string line1 = Cell("  Bending ", w, g) + Cell("  Bending ", w, g) + Cell("  Bending ", w, g) +
                        Cell(" Depth to ", w, g);
    std::string dashes;
    for (int c = 0; c < (narrow ? 4 : 5); ++c) dashes += std::string(w, '-') + std::string(g, ' ');
    if (!narrow) line1 += Cell(" Max Total", w, g);
    EXPECT_TRUE(Contains(sinks.report(), "\n" + line1 + "Run\n")) << narrow;
    EXPECT_TRUE(Contains(sinks.report(), "\n" + dashes + "---\n")) << narrow;
  }
}

TEST(MomentCurvature, SummaryOnlyReportKeepsTheCapacitiesButNoPointRows) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  Rectangular_RC_Section(m, {0.0});
  m.b_PrintSummaryOnly = true;
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0);
  const std::string report = sinks.report();
  EXPECT_TRUE(Contains(report, "Concrete Properties:"));
  EXPECT_TRUE(Contains(report, "   Number     Axial Thrust Force"));
  EXPECT_TRUE(Contains(report, "Summary of Results for Nominal Moment Capacity"));
  EXPECT_FALSE(Contains(report, "Axial Thrust Force ="));
  EXPECT_FALSE(Contains(report, "Definitions of Run Messages"));
  EXPECT_EQ(m.StoreNumPoints[1][1], m.NumCurvePoints[1]);
}

// A square pile of f'c = 6 ksi with half-inch PCI 270 strands of 0.153 in^2 at
// (BarX, BarY) = (xs[i], ys[i]), in a bending-properties-only US run: the
// section, its strands and the run's labels, ready for Compute_Strand_Properties.
Section_Record& Set_Up_Prestressed_Square_Pile(Model& m, double width, int strands, const double* xs,
                                               const double* ys, double prestress) {
  m.IUNITS = 1;
  m.i_Analysis_Type = i_Analysis_EI_Only;
  m.i_Axial_Thrust_Option = 2;
  m.i_CurrentSection = 1;
  m.SectionUnitsCode = 1;
  m.SectionForceLabel = "kips";
  m.SectionStressLabel = "ksi";
  m.SectionLengthLabel = "in";
  m.SectionAreaLabel = "sq. in.";
  m.UnitLabelLength = "in ";
  m.UnitLabelMoment8 = "in-kip  ";
  Section_Record& r = m.Pile_Sections[1];
  r.Section_Type_Code = 7;
  r.Strand_Type = 1;
  r.i_NumStrands = strands;
  r.ERebar = 28500.0;
  r.FpuStrand = 270000.0;
  r.CoverStrand = 2.0;
  r.AreaStrand = 0.153;
  r.PrestressForce = prestress;
  r.PrestressLossFraction = 0.2;
  for (int i = 1; i <= strands; ++i) {
    r.BarX[i] = xs[i - 1];
    r.BarY[i] = ys[i - 1];
    r.BarDiameter[i] = 0.5;
    r.BarArea[i] = 0.153;
  }
  m.Section_Type_Group = 8;
  m.Section_Kind = kKindSquarePile;
  m.Section_Material_Class = 2;
  m.ConcreteModel = 2;
  m.CoreConcreteModel = 1;
  m.ConcreteStrength = 6.0;
  m.SectionWidth = m.SectionDepth = width;
  return r;
}

TEST(MomentCurvature, PrestressedSquarePileKeepsEquilibriumWithItsPrestress) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  const double xs[4] = {-4.0, 4.0, -4.0, 4.0};
  const double ys[4] = {4.0, 4.0, -4.0, -4.0};
  Section_Record& r = Set_Up_Prestressed_Square_Pile(m, 12.0, 4, xs, ys, 4 * 0.153 * 0.7 * 270000.0);
  m.NumMPhiThrusts = 2;
  m.MPhiThrust[1] = 0.0;
  m.MPhiThrust[2] = 100.0;
  m.EI_Thrust_List.Num = 2;
  Compute_Strand_Properties(m);
  EXPECT_EQ(m.Material_Model_Code, 5);
  EXPECT_EQ(m.NumBars, 4);
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();

  EXPECT_GT(m.PrestressingStrainInConcrete, 0.0);
  EXPECT_LT(m.PrestressingStrainInSteel, 0.0);
  EXPECT_DOUBLE_EQ(r.AxialCapacityCompression, 1000.0 * m.AxialCompressionCapacity);
  for (int t = 1; t <= 2; ++t) {
    for (int p = 1; p <= m.NumCurvePoints[t]; ++p) {
      m.CurThrust = t;
      m.CurPoint = p;
      Compute_Axial_Thrust_Force(m, m.NeutralAxisPt[t][p]);
      constexpr double kNewtonStep = 0.05;
      EXPECT_NEAR(m.StrainState.AxialForce, m.MPhiThrust[t], kNewtonStep) << t << " " << p;
      EXPECT_NEAR(m.TopStrainPt[t][p],
                  m.PrestressingStrainInConcrete + m.CurvaturePt[t][p] * m.NeutralAxisPt[t][p], 1e-15);
    }
    EXPECT_GT(m.NominalMomentCapacity[t], 0.0);
  }
  const std::string report = sinks.report();
  // The prestress block is written once although the second thrust sets the section up again.
  const auto first = report.find("Computation of Loss of Prestress:");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(report.find("Computation of Loss of Prestress:", first + 1), std::string::npos);
  EXPECT_TRUE(Contains(report, "Modulus of Rupture of Prestressed Concrete"));
  EXPECT_TRUE(Contains(report, "\nStrand Type                                            =    PCI 270\n"));
}

// A 14 in square pile, f'c = 6 ksi, twelve 0.5 in PCI 270 strands of 0.153 in^2
// on a square of half-side a = 4.75 in (four on each of the faces y = +-a, two
// on each side face at y = +-a/3), prestressed to 347 kips. At the first
// curvature the section is uncracked and elastic about its uniform prestress
// strain e: EI = Et (I_g - I_s) + Es I_s, with I_s = A (8 a^2 + 4 (a/3)^2), Et
// the slope of the concrete parabola at e, 2 f'c/e0 (1 - e/e0), and Es = 28500
// ksi. The strands' area sits on their centres, so the prestress bends nothing.
TEST(MomentCurvature, PrestressedSquarePileFirstPointHasTheTransformedSectionStiffness) {
  auto mp = Make_Model();
  Model& m = *mp;
  CapturedSinks sinks(m);
  const double a = 4.75;
  const double xs[12] = {-a, -a / 3, a / 3, a, a, a, a, a / 3, -a / 3, -a, -a, -a};
  const double ys[12] = {-a, -a, -a, -a, -a / 3, a / 3, a, a, a, a, a / 3, -a / 3};
  Set_Up_Prestressed_Square_Pile(m, 14.0, 12, xs, ys, 347000.0);
  m.NumMPhiThrusts = 1;
  m.MPhiThrust[1] = 0.0;
  m.EI_Thrust_List.Num = 1;
  Compute_Strand_Properties(m);
  Compute_Moment_Curvature(m, 1);
  ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();

  const double phi = m.CurvaturePt[1][1];
  const double e = phi * (m.NeutralAxisPt[1][1] - 7.0);  // uniform strain at mid-depth
  const double e0 = m.ConcretePeakStrain;
  const double Et = 2.0 * 6.0 / e0 * (1.0 - e / e0);
  const double Is = 0.153 * (8.0 * a * a + 4.0 * (a / 3.0) * (a / 3.0));
  const double Ig = 14.0 * 14.0 * 14.0 * 14.0 / 12.0;
  const double ei = Et * (Ig - Is) + 28500.0 * Is;
  constexpr double kStripLumping = 5e-3;  // strands and concrete lumped at 100 strip mid-heights
  EXPECT_NEAR(m.EIPt[1][1], ei, kStripLumping * ei);
  EXPECT_NEAR(m.MomentPt[1][1], m.EIPt[1][1] * phi, 1e-12 * m.MomentPt[1][1]);
  EXPECT_EQ(m.StoreEI[1][1][1], m.EIPt[1][1]);
}

TEST(MomentCurvature, ThrustCountLinesOfEachKindOfRun) {
  struct Case {
    int analysis;
    bool lrfd;
    const char* lines;
    const char* record;
  } cases[] = {
      {i_Analysis_EI_Only, false,
       "\n\nInput Axial Thrust Forces:\n--------------------------\n\n"
       "Number of Axial Thrust Force Values Determined from Input Data = 2\n\n",
       "Line 3d : Number of axial thrusts for EI-only computations"},
      {i_Analysis_With_EI, true,
       "\n\nNumber of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = 2\n\n",
       "Line 3c : Number of axial thrusts for LRFD analyses"},
      {i_Analysis_With_EI, false,
       "\n\nNumber of Axial Thrust Force Values Determined from Pile-head Loadings = 2\n\n",
       "Line 3a : Number of axial thrusts for conventional analysis"},
  };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    CapturedSinks sinks(m);
    Rectangular_RC_Section(m, {0.0, 50.0});
    m.i_Analysis_Type = c.analysis;
    m.b_UseLRFD = c.lrfd;
    m.NumLRFDThrusts = 2;
    Compute_Moment_Curvature(m, 1);
    ASSERT_EQ(m.i_Error_Code, 0) << sinks.report();
    EXPECT_TRUE(Contains(sinks.report(), c.lines)) << sinks.report();
    EXPECT_TRUE(Contains(sinks.plot(), c.record)) << sinks.plot();
  }
}

TEST(MomentCurvature, ThrustChecksOfLateralAnalysesRaiseTheirErrors) {
  struct Case {
    bool lrfd;
    bool buckling;
    double thrust;
    int error;
    const char* problem;
  } cases[] = {
      {false, false, -500.0, 225,
       "Problem:  The axial thrust load for LRFD load case no. 1 exceeds the axial structural capacity in tension.\n"
       "          Axial thrust load              =        -500.000 kips    \n"
       "          Nominal axial tensile capacity =        -180.000 kips    \n\n"},
      {true, false, 5000.0, 226,
       "Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial compression capacity.\n"
       "          Factored axial thrust loading      =        5000.000 kips    \n"},
      {true, false, -500.0, 227,
       "Problem:  The axial thrust load for LRFD load case no. 1 exceeds the nominal axial tension capacity.\n"},
      {false, true, 0.0, 249,
       "Problem:  The input value for minimum compresion load for buckling analysis exceeds the axial structural "
       "capacity in compression.\n          Minimum Compression Load, Buckling =        2000.000 kips    \n"},
  };
  for (const Case& c : cases) {
    auto mp = Make_Model();
    Model& m = *mp;
    CapturedSinks sinks(m);
    Rectangular_RC_Section(m, {c.thrust});
    m.i_Analysis_Type = i_Analysis_With_EI;
    m.b_UseLRFD = c.lrfd;
    m.b_ComputePileBuckling = c.buckling;
    m.Buckling_QMin = 2.0e6;  // lbs
    m.Buckling_QMax = 3.0e6;
    Compute_Moment_Curvature(m, 1);
    EXPECT_EQ(m.i_Error_Code, c.error);
    EXPECT_TRUE(Contains(sinks.report(), "\n\n\n**** Runtime Error No. " + std::to_string(c.error - 200) +
                                             " ****\n\n" + c.problem))
        << sinks.report();
  }
}

}  // namespace
}  // namespace tarvo
