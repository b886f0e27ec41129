#include "05_mphi/concrete_stress_models.h"

#include <gtest/gtest.h>

#include <cmath>

#include "12_model/model.h"

namespace tarvo {
namespace {

constexpr double kRoundOff = 1e-12;

// A four-strip section in ksi with f'c = 4 and the constants of the model.
struct Strips {
  std::unique_ptr<Model> mp = Make_Model();
  Model& m = *mp;
  Strips(int material_model) {
    m.NumSlices = 4;
    m.SectionUnitsCode = 1;
    m.ConcreteStrength = 4.0;
    m.Material_Model_Code = material_model;
    m.ConcreteModel = 2;
    m.rd_Depth = 10.0;
    Compute_Concrete_Constants(m, 2);
    // Zero curvature: the cracking test of the bottom fibre is neutral.
    m.CurvaturePt[1][1] = 0.0;
    m.CurThrust = m.CurPoint = 1;
  }
  void Strains(double a, double b, double c, double d) {
    m.StrainState.Strain[1] = a;
    m.StrainState.Strain[2] = b;
    m.StrainState.Strain[3] = c;
    m.StrainState.Strain[4] = d;
  }
};

TEST(ConcreteConstants, PsiFormulasForReinforcedAndPrestressedConcrete) {
  Strips rc(2), ps(5);
  const double root = std::sqrt(4000.0);
  EXPECT_NEAR(rc.m.ConcreteSecantModulus, 57.0 * root, kRoundOff * 1e4);
  EXPECT_NEAR(rc.m.ConcreteTensileStrength, -7.5 * root / 1000.0, kRoundOff);
  EXPECT_NEAR(ps.m.ConcreteTensileStrength, -4.0 * root / 1000.0, kRoundOff);
  const double e0 = 1.7 * 4.0 / (57.0 * root);
  EXPECT_NEAR(rc.m.ConcretePeakStrain, e0, kRoundOff);
  // The cracking strain is where the mirrored parabola reaches ft.
  for (Strips* s : {&rc, &ps}) {
    const double x = std::fabs(s->m.ConcreteCrackingStrain / e0);
    EXPECT_NEAR(-4.0 * (2.0 * x - x * x), s->m.ConcreteTensileStrength, 1e-9);
  }
  // A prestressed section cracks at a smaller tension strain.
  EXPECT_GT(ps.m.ConcreteCrackingStrain, rc.m.ConcreteCrackingStrain);

  // SI: the same concrete in kPa gives the same constants times the ksi factor.
  auto sp = Make_Model();
  Model& si = *sp;
  si.SectionUnitsCode = 2;
  si.Material_Model_Code = 2;
  si.ConcreteStrength = 4.0 * 6894.757291;
  Compute_Concrete_Constants(si, 2);
  EXPECT_NEAR(si.ConcreteSecantModulus / 6894.757291, rc.m.ConcreteSecantModulus, 1e-9);
  EXPECT_NEAR(si.ConcretePeakStrain, e0, 1e-12);
  Compute_Concrete_Constants(si, 1);
  EXPECT_EQ(si.ConcreteSecantModulus, 0.0);
}

TEST(UnconfinedConcrete, HandPointsOfTheCurve) {
  Strips s(2);
  const double e0 = s.m.ConcretePeakStrain;
  s.Strains(e0 / 2.0, (e0 + 0.0038) / 2.0, 0.0038, 0.0039);
  Compute_Concrete_Slice_Stresses(s.m);
  const auto& f = s.m.StrainState.ConcreteStress;
  EXPECT_NEAR(f[1], 0.75 * 4.0, kRoundOff);   // parabola at half the peak strain
  EXPECT_NEAR(f[2], 0.925 * 4.0, kRoundOff);  // halfway down the linear branch
  EXPECT_NEAR(f[3], 0.85 * 4.0, kRoundOff);   // 0.85 f'c at 0.0038 exactly
  EXPECT_EQ(f[4], 0.001);                     // crushed: a trace of stress
  EXPECT_FALSE(s.m.b_Cracked);
}

TEST(UnconfinedConcrete, TensionCarriesUntilFtThenNothingBelow) {
  Strips s(2);
  const double ecr = s.m.ConcreteCrackingStrain;
  s.Strains(0.0, 0.5 * ecr, 1.5 * ecr, 0.1 * ecr);
  Compute_Concrete_Slice_Stresses(s.m);
  const auto& f = s.m.StrainState.ConcreteStress;
  EXPECT_EQ(f[1], 0.0);  // zero strain: no stress, no crack
  const double x = std::fabs(0.5 * ecr / s.m.ConcretePeakStrain);
  EXPECT_NEAR(f[2], -4.0 * (2.0 * x - x * x), kRoundOff);
  EXPECT_EQ(f[3], 0.0);  // beyond ft: cracked
  EXPECT_EQ(f[4], 0.0);  // every tension strip after the crack
  EXPECT_TRUE(s.m.b_Cracked);

  s.Strains(0.0, 0.5 * ecr, 0.5 * ecr, 0.0);
  s.m.b_CrackedByAxialTension = true;
  Compute_Concrete_Slice_Stresses(s.m);
  EXPECT_EQ(s.m.StrainState.ConcreteStress[2], 0.0);
  EXPECT_TRUE(s.m.b_Cracked);
}

TEST(CoreConcrete, ParabolaFallsBeyondThePeakWithoutALinearBranch) {
  Strips s(2);
  s.m.CoreConcreteModel = 2;
  s.m.ConcretePeakStrain = 0.002;
  s.Strains(0.0038, 0.001, 0.0, 0.004);
  Compute_Core_Concrete_Slice_Stresses(s.m);
  const auto& f = s.m.StrainState.CoreConcreteStress;
  EXPECT_NEAR(f[1], 0.19 * 4.0, kRoundOff);
  EXPECT_NEAR(f[2], 0.75 * 4.0, kRoundOff);
  EXPECT_EQ(f[4], 0.001);
}

TEST(ConfinedConcrete, ManderCurveAtItsPeakAndBeyondUltimate) {
  Strips s(2);
  s.m.ConfinedStrength = 5.0;
  s.m.ConfinedPeakStrain = 0.004;
  s.m.ConfinedCurveExponent = 1.5;
  s.m.ConfinedUltimateStrain = 0.012;
  s.Strains(0.004, 0.008, 0.0121, 0.0);
  Compute_Concrete_Stress_Model_2(s.m);
  const auto& f = s.m.StrainState.ConfinedStress;
  EXPECT_NEAR(f[1], 5.0, kRoundOff);  // x = 1: r / r
  EXPECT_NEAR(f[2], 5.0 * 2.0 * 1.5 / (0.5 + std::pow(2.0, 1.5)), kRoundOff);
  EXPECT_EQ(f[3], 0.001);
  EXPECT_EQ(f[4], 0.0);
}

}  // namespace
}  // namespace tarvo
