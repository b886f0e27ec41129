/*
 * Turns the strip strains of one evaluation into concrete stresses, using the peak strain,
 * cracking strain and ft held in the model. Plain and cover concrete share one curve and differ
 * only in the array filled; confined concrete and concrete inside a core have their own
 * compression branches. One tension branch serves them all, and the routines record in b_Cracked
 * whether cracking was found.
 */
#include "05_mphi/concrete_stress_models.h"

#include <cmath>

namespace tarvo {

namespace {

constexpr double kKsiInKPa = 6894.757291;
constexpr double kCrushingStrain = 0.0038;
constexpr double kResidualStress = 0.001;  // crushed concrete keeps a trace of stress

// Strain of the bottom fibre at the trial depth, the cracking test of an evaluation.
double Bottom_Fibre_Strain(const Model& m) {
  // With positive curvature this is negative, thus tension, when the neutral axis lies above the
  // bottom: phi = 0.0001, axis depth 10 and section depth 30 give -0.002.
  const double phi = m.CurvaturePt[m.CurThrust][m.CurPoint];
  return phi * (m.TrialNeutralAxis - m.rd_Depth);
}

// The tension branch: the parabola mirrored until it reaches ft, then nothing.
// Returns the stress and updates `cracked`.
double Tension_Stress(const Model& m, double e, bool& cracked, bool by_axial_tension) {
  // `cracked` is shared by the whole pass over the strips: the first one past ft sets it, and
  // strips visited later carry no tension, however small their strain.
  if (cracked || m.ConcretePeakStrain == 0.0) return 0.0;
  const double x = std::fabs(e / m.ConcretePeakStrain);
  const double f = -m.ConcreteStrength * (2.0 * x - x * x);
  if (f < m.ConcreteTensileStrength || by_axial_tension) {
    cracked = true;
    return 0.0;
  }
  return f;
}

void Unconfined_Curve(Model& m, Arr1<double, kMaxStrips>& stress) {
  const double eps_b = Bottom_Fibre_Strain(m) + m.PrestressingStrainInConcrete;
  bool cracked = eps_b < m.ConcreteCrackingStrain;
  const int n = m.NumSlices;
  for (int i = 1; i <= n && i <= kMaxStrips; ++i) {
    const double e = m.StrainState.Strain[i];
    if (e <= 0.0) {
      stress[i] = Tension_Stress(m, e, cracked, m.b_CrackedByAxialTension);
    } else if (e <= kCrushingStrain) {
      stress[i] = fn_Unconfined_Compression_Stress(e, m.ConcreteStrength, m.ConcretePeakStrain);
    } else {
      stress[i] = kResidualStress;
    }
  }
  // Overwrites the flag instead of adding to it, so when cover and confined stresses are both
  // computed, the later call decides.
  m.b_Cracked = cracked;
}

}  // namespace

// Rises on a parabola to fc at e0, then falls in a straight line to 0.85 fc at a strain of 0.0038.
// For fc = 4 and e0 = 0.0019, a strain of 0.00095 gives 3.0 and 0.00285 gives 3.7.
double fn_Unconfined_Compression_Stress(double e, double fc, double e0) {
  if (e0 <= 0.0) return 0.0;
  const double x = e / e0;
  if (x < 1.0) return fc * (2.0 * x - x * x);
  return fc - 0.15 * fc * (e - e0) / (kCrushingStrain - e0);
}

void Compute_Concrete_Constants(Model& m, int code) {
  if (code == 1) {
    m.ConcreteSecantModulus = 0.0;
    return;
  }
  if (code != 2) return;
  const bool si = m.SectionUnitsCode == 2;
  const double fc = m.ConcreteStrength;
  const double fc_ksi = si ? fc / kKsiInKPa : fc;
  const double root = std::sqrt(std::fmax(0.0, 1000.0 * fc_ksi));
  double ec = 57.0 * root;
  double ft = (m.Material_Model_Code == 2 ? -0.0075 : -0.004) * root;
  if (si) {
    // Ec and ft were formed in ksi, while fc is still in kPa; the ratios below need all three in
    // the same unit.
    ec *= kKsiInKPa;
    ft *= kKsiInKPa;
  }
  m.ConcreteSecantModulus = ec;
  m.ConcreteTensileStrength = ft;
  if (ec > 0.0 && fc > 0.0) {
    m.ConcretePeakStrain = 1.7 * fc / ec;
    // At the least f'c the input takes, ft reaches f'c: the concrete cracks at
    // -e0, where rounding could leave the root's argument just below 0.
    m.ConcreteCrackingStrain = -m.ConcretePeakStrain * (1.0 - std::sqrt(std::fmax(0.0, 1.0 + ft / fc)));
  } else {
    // No concrete strength: no curve to crack.
    m.ConcretePeakStrain = 0.0;
    m.ConcreteCrackingStrain = 0.0;
  }
}

void Compute_Concrete_Slice_Stresses(Model& m) {
  if (m.ConcreteModel == 2) {
    Unconfined_Curve(m, m.StrainState.ConcreteStress);
    return;
  }
  m.StrainState.ConcreteStress.fill(0.0);
}

void Compute_Concrete_Stress_Parabolic(Model& m) { Unconfined_Curve(m, m.StrainState.CoverStress); }

void Compute_Concrete_Stress_Model_2(Model& m) {
  bool cracked = Bottom_Fibre_Strain(m) < m.ConcreteCrackingStrain;
  const double fcc = m.ConfinedStrength;
  const double ecc = m.ConfinedPeakStrain;
  const double r = m.ConfinedCurveExponent;
  auto& stress = m.StrainState.ConfinedStress;
  const int n = m.NumSlices;
  for (int i = 1; i <= n && i <= kMaxStrips; ++i) {
    const double e = m.StrainState.Strain[i];
    if (e <= 0.0) {
      stress[i] = Tension_Stress(m, e, cracked, m.b_CrackedByAxialTension);
    } else if (e <= m.ConfinedUltimateStrain) {
      const double x = ecc != 0.0 ? e / ecc : 0.0;
      const double denominator = r - 1.0 + std::pow(x, r);
      // At the peak strain x = 1, so the denominator is r and the stress is fcc.
      stress[i] = denominator != 0.0 ? fcc * x * r / denominator : 0.0;
    } else {
      stress[i] = kResidualStress;
    }
  }
  m.b_Cracked = cracked;
}

void Compute_Core_Concrete_Slice_Stresses(Model& m) {
  if (m.CoreConcreteModel != 2) return;
  const double eps_b = Bottom_Fibre_Strain(m) + m.PrestressingStrainInConcrete;
  if (eps_b < m.ConcreteCrackingStrain) m.b_Cracked = true;
  // Starts from the flag as it stands, so cracking already recorded removes tension in the core
  // too; this routine can set the flag but never clears it.
  bool cracked = m.b_Cracked;
  const double fc = m.ConcreteStrength;
  const double e0 = m.ConcretePeakStrain;
  auto& stress = m.StrainState.CoreConcreteStress;
  const int n = m.NumSlices;
  for (int i = 1; i <= n && i <= kMaxStrips; ++i) {
    const double e = m.StrainState.Strain[i];
    if (e <= 0.0) {
      stress[i] = Tension_Stress(m, e, cracked, false);
      if (cracked) m.b_Cracked = true;
    } else if (e <= kCrushingStrain) {
      // The parabola over the whole range: no linear falling branch inside a core.
      const double x = e0 > 0.0 ? e / e0 : 0.0;
      stress[i] = fc * (2.0 * x - x * x);
    } else {
      stress[i] = kResidualStress;
    }
  }
}

}  // namespace tarvo
