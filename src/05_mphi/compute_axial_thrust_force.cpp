/*
 * Finds the axial force a section carries at one curvature and one trial neutral-axis depth by
 * summing over strips. Strip strains come first, the stress routines turn them into stresses, and
 * the force routines multiply those by strip areas and total them for each material. The switch on
 * Section_Kind picks the materials that take part and adds their totals into AxialForce. Every
 * step hands its results on through StrainState, so a force routine run before its stress routine
 * would use stresses of an earlier trial.
 */
#include "05_mphi/compute_axial_thrust_force.h"

#include <algorithm>

#include "05_mphi/concrete_stress_models.h"
#include "05_mphi/steel_stress_models.h"

namespace tarvo {

namespace {

// A negative count becomes 0, so the strip loops do nothing, and a count above kMaxStrips is cut
// to it, so no index runs past the arrays.
int Strips(const Model& m) { return std::clamp(m.NumSlices, 0, kMaxStrips); }

// Works on the overlap of first..last with the strips in use: with 40 strips, a window of 30 to
// 100 covers 30 to 40, and an empty window totals 0. The whole array is cleared first, so strips
// outside the window keep no force from an earlier trial.
double Strip_Forces(const Model& m, const Arr1<double, kMaxStrips>& area,
                    const Arr1<double, kMaxStrips>& stress, Arr1<double, kMaxStrips>& force,
                    int first, int last) {
  force.fill(0.0);
  double total = 0.0;
  for (int i = std::max(1, first); i <= std::min(Strips(m), last); ++i) {
    force[i] = area[i] * stress[i];
    total += force[i];
  }
  return total;
}

}  // namespace

void Compute_Slice_Strains(Model& m, double phi, double c) {
  // Strips above depth c come out positive, in compression, and those below it negative: with phi
  // 0.001 and c 10, a centroid at 4 gives 0.006 and one at 14 gives -0.004.
  for (int i = 1; i <= Strips(m); ++i) m.StrainState.Strain[i] = phi * (c - m.SliceCentroid[i]);
}

void Compute_Rebar_Force(Model& m) {
  auto& st = m.StrainState;
  st.RebarForceTotal = Strip_Forces(m, m.RebarSliceArea, st.RebarStress, st.RebarForce, 1, kMaxStrips);
}

void Compute_Casing_Force(Model& m) {
  auto& st = m.StrainState;
  // The negated test also catches a thickness that is not a number. Array and total are cleared
  // together so that neither keeps an earlier value.
  if (!(m.CasingWallThickness > 0.0)) {
    st.CasingForce.fill(0.0);
    st.CasingForceTotal = 0.0;
    return;
  }
  st.CasingForceTotal = Strip_Forces(m, m.CasingSliceArea, st.CasingStress, st.CasingForce, 1, kMaxStrips);
}

void Compute_Concrete_Force(Model& m) {
  auto& st = m.StrainState;
  const int kind = m.Section_Kind;
  // Cover and confined concrete have separate stresses and areas here. Only their sum reaches the
  // common total; the strip array ConcreteForce is not written for these kinds.
  if (kind == kKindRectangularConfined || kind == kKindDrilledShaftConfined) {
    st.CoverForceTotal =
        Strip_Forces(m, m.CoverConcreteSliceArea, st.CoverStress, st.CoverForce, 1, kMaxStrips);
    st.ConfinedForceTotal =
        Strip_Forces(m, m.ConfinedConcreteSliceArea, st.ConfinedStress, st.ConfinedForce, 1, kMaxStrips);
    st.ConcreteForceTotal = st.CoverForceTotal + st.ConfinedForceTotal;
    return;
  }
  st.ConcreteForceTotal =
      Strip_Forces(m, m.ConcreteSliceArea, st.ConcreteStress, st.ConcreteForce, 1, kMaxStrips);
}

void Compute_Core_Force(Model& m) {
  auto& st = m.StrainState;
  if (!(m.CoreDiameter[1] > 0.0)) {
    st.InsertSteelForce.fill(0.0);
    st.CoreForceTotal = 0.0;
    return;
  }
  st.CoreForceTotal = Strip_Forces(m, m.CoreSliceArea, st.InsertSteelStress, st.InsertSteelForce,
                                   m.ICoreTopSlice, m.ICoreBotSlice);
}

void Compute_Concrete_Force_Inside_Core(Model& m) {
  auto& st = m.StrainState;
  if (m.CoreConcreteModel == 1 || !m.b_CoreFilled) {
    st.CoreConcreteForce.fill(0.0);
    st.CoreConcreteForceTotal = 0.0;
    return;
  }
  st.CoreConcreteForceTotal = Strip_Forces(m, m.CoreConcreteSliceArea, st.CoreConcreteStress,
                                           st.CoreConcreteForce, 1, kMaxStrips);
}

// Shares InsertSteelStress and InsertSteelForce with Compute_Core_Force, and each call clears the
// force array. A kind that ran both would keep only the later strip forces; no case below does.
void Compute_HPile_Force(Model& m) {
  auto& st = m.StrainState;
  st.HPileForceTotal = Strip_Forces(m, m.HPSliceArea, st.InsertSteelStress, st.InsertSteelForce,
                                    m.IHPTopSlice, m.IHPBotSlice);
}

namespace {

// Each part of a section: its stresses from the strains, then its forces.
void Concrete_Part(Model& m) {
  Compute_Concrete_Slice_Stresses(m);
  Compute_Concrete_Force(m);
}
void Bar_Part(Model& m) {
  Compute_Strand_Stresses(m);
  Compute_Rebar_Force(m);
}
void Casing_Part(Model& m) {
  Compute_Casing_Steel_Stresses(m);
  Compute_Casing_Force(m);
}
void Core_Part(Model& m) {
  Compute_Core_Steel_Stresses(m);
  Compute_Core_Force(m);
}
void Core_Concrete_Part(Model& m) {
  Compute_Core_Concrete_Slice_Stresses(m);
  Compute_Concrete_Force_Inside_Core(m);
}
void HPile_Part(Model& m) {
  Compute_HPile_Steel_Stresses(m);
  Compute_HPile_Force(m);
}

}  // namespace

void Compute_Axial_Thrust_Force(Model& m, double c) { Compute_Axial_Thrust_Force(m, c, c); }

void Compute_Axial_Thrust_Force(Model& m, double c, double crack_depth) {
  auto& st = m.StrainState;
  // Hands the cracking depth to the stress routines through the model, so it must be set before
  // they run. The strains use c, which may differ.
  m.TrialNeutralAxis = crack_depth;
  Compute_Slice_Strains(m, m.CurvaturePt[m.CurThrust][m.CurPoint], c);
  m.b_Yielded = false;
  // The order is part of the rule: the concrete inside a core starts from the
  // cracked state the outer concrete left.
  switch (m.Section_Kind) {
    case kKindSquarePile:
    case kKindDrilledShaft:
    case kKindNoncircularPile:
      Compute_Concrete_Slice_Stresses(m);
      Compute_Strand_Stresses(m);
      Compute_Concrete_Force(m);
      Compute_Rebar_Force(m);
      st.AxialForce = st.ConcreteForceTotal + st.RebarForceTotal;
      break;
    case kKindSquarePileWithCore:
      Compute_Concrete_Slice_Stresses(m);
      Compute_Strand_Stresses(m);
      Compute_Core_Steel_Stresses(m);
      Compute_Concrete_Force(m);
      Compute_Rebar_Force(m);
      Compute_Core_Force(m);
      st.AxialForce = st.ConcreteForceTotal + st.RebarForceTotal + st.CoreForceTotal;
      break;
    case kKindShaftWithPipeInsert:
      Concrete_Part(m);
      Bar_Part(m);
      Core_Part(m);
      Core_Concrete_Part(m);
      st.AxialForce = st.ConcreteForceTotal + st.RebarForceTotal + st.CoreForceTotal +
                      st.CoreConcreteForceTotal;
      break;
    case kKindShaftWithCasing:
      Concrete_Part(m);
      Casing_Part(m);
      Bar_Part(m);
      st.AxialForce = st.ConcreteForceTotal + st.CasingForceTotal + st.RebarForceTotal;
      break;
    case kKindShaftWithCasingAndCore:
      Concrete_Part(m);
      Casing_Part(m);
      Bar_Part(m);
      Core_Part(m);
      Core_Concrete_Part(m);
      st.AxialForce = st.CasingForceTotal + st.CoreForceTotal + st.CoreConcreteForceTotal +
                      st.ConcreteForceTotal + st.RebarForceTotal;
      break;
    case kKindSteelPipe:
      Casing_Part(m);
      st.AxialForce = st.CasingForceTotal;
      break;
    case kKindCompositePile:
      Concrete_Part(m);
      Bar_Part(m);
      st.AxialForce = st.ConcreteForceTotal + st.RebarForceTotal;
      break;
    case kKindRectangularConfined:
    case kKindDrilledShaftConfined:
      // Cover and confined stresses must both be ready before Compute_Concrete_Force, which tests
      // for the same two kinds; a confined kind added here has to be added there too.
      Compute_Concrete_Stress_Model_2(m);
      Compute_Concrete_Stress_Parabolic(m);
      Compute_Rebar_Stresses(m);
      Compute_Concrete_Force(m);
      Compute_Rebar_Force(m);
      st.AxialForce = st.ConcreteForceTotal + st.RebarForceTotal;
      break;
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      Concrete_Part(m);
      Casing_Part(m);
      Bar_Part(m);
      HPile_Part(m);
      st.AxialForce = st.ConcreteForceTotal + st.CasingForceTotal + st.RebarForceTotal +
                      st.HPileForceTotal;
      break;
    case kKindSteelHStrong:
    case kKindSteelHWeak:
      HPile_Part(m);
      st.AxialForce = st.HPileForceTotal;
      break;
    default:
      // Only AxialForce is set for an unknown kind. Component totals stay as they were, as do
      // those of materials that a case above does not evaluate.
      st.AxialForce = 0.0;
      break;
  }
}

}  // namespace tarvo
