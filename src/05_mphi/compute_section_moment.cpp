/*
 * Turns the strip stresses and forces of the current curvature point into bending moments. Each
 * component sums force times lever arm about mid-depth into its own StrainState total, and
 * fn_Section_Moment picks the components that the section kind has and shifts the sum to the
 * thrust axis. Compute_Section_Moment then stores the moment, stiffness and edge strains for the
 * point. The strip state, neutral axis, curvature, CurPoint and CurThrust must already be set for
 * that point.
 */
#include "05_mphi/compute_section_moment.h"

#include <algorithm>

namespace tarvo {

namespace {

// Bounds each loop to the arrays; with zero strips the moments come out as 0.
int Strips(const Model& m) { return std::clamp(m.NumSlices, 0, kMaxStrips); }

// Lever arm of strip i about mid-depth, positive above it.
double Arm(const Model& m, int i) { return m.rd_Depth / 2.0 - m.SliceCentroid[i]; }

// The range is clipped to the existing strips, and an empty range gives 0. At depth 30, a force of
// 100 at centroid 3 and one of -100 at centroid 27 each add 1200, so compression above and tension
// below bend the same way.
double Force_Moment(const Model& m, const Arr1<double, kMaxStrips>& force, int first, int last) {
  double sum = 0.0;
  for (int i = std::max(1, first); i <= std::min(Strips(m), last); ++i) sum += force[i] * Arm(m, i);
  return sum;
}

// Moment of a concrete part from its strip stresses and areas.
double Stress_Moment(const Model& m, const Arr1<double, kMaxStrips>& stress,
                     const Arr1<double, kMaxSlices>& area) {
  double sum = 0.0;
  for (int i = 1; i <= Strips(m); ++i) sum += stress[i] * area[i] * Arm(m, i);
  return sum;
}

}  // namespace

void Compute_Concrete_Moment(Model& m) {
  m.StrainState.ConcreteMoment = Stress_Moment(m, m.StrainState.ConcreteStress, m.ConcreteSliceArea);
}

// A strip can hold both cover and confined concrete. Their sum goes into ConcreteMoment, so the
// total is formed as for plain concrete.
void Compute_Confined_Concrete_Moment(Model& m) {
  double sum = 0.0;
  for (int i = 1; i <= Strips(m); ++i)
    sum += (m.StrainState.CoverStress[i] * m.CoverConcreteSliceArea[i] +
            m.StrainState.ConfinedStress[i] * m.ConfinedConcreteSliceArea[i]) *
           Arm(m, i);
  m.StrainState.ConcreteMoment = sum;
}

void Compute_Concrete_Core_Moment(Model& m) {
  m.StrainState.CoreConcreteMoment =
      Stress_Moment(m, m.StrainState.CoreConcreteStress, m.CoreConcreteSliceArea);
}

void Compute_Rebar_Moment(Model& m) {
  m.StrainState.RebarMoment = Force_Moment(m, m.StrainState.RebarForce, 1, kMaxStrips);
}

void Compute_Core_Moment(Model& m) {
  m.StrainState.CoreMoment =
      Force_Moment(m, m.StrainState.InsertSteelForce, m.ICoreTopSlice, m.ICoreBotSlice);
}

void Compute_Casing_Moment(Model& m) {
  m.StrainState.CasingMoment = Force_Moment(m, m.StrainState.CasingForce, 1, kMaxStrips);
}

void Compute_Steel_Pipe_Moment(Model& m) { Compute_Casing_Moment(m); }

// Reads the same force array as the core moment but over the H-pile's own strip range, so
// IHPTopSlice and IHPBotSlice must match the section in use.
void Compute_HPile_Moment(Model& m) {
  m.StrainState.HPileMoment =
      Force_Moment(m, m.StrainState.InsertSteelForce, m.IHPTopSlice, m.IHPBotSlice);
}

double fn_Section_Moment(Model& m) {
  auto& st = m.StrainState;
  // Clears components that this kind does not compute. The pipe insert case depends on it, as it
  // adds CasingMoment without having a casing.
  st.ConcreteMoment = st.CoreConcreteMoment = st.RebarMoment = st.CoreMoment = st.CasingMoment =
      st.HPileMoment = 0.0;
  double moment = 0.0;
  switch (m.Section_Kind) {
    case kKindSquarePile:
    case kKindDrilledShaft:
    case kKindNoncircularPile:
    case kKindCompositePile:
      Compute_Concrete_Moment(m);
      Compute_Rebar_Moment(m);
      moment = st.ConcreteMoment + st.RebarMoment;
      break;
    case kKindSquarePileWithCore:
      Compute_Concrete_Moment(m);
      Compute_Rebar_Moment(m);
      Compute_Core_Moment(m);
      moment = st.ConcreteMoment + st.RebarMoment + st.CoreMoment;
      break;
    case kKindShaftWithPipeInsert:
    case kKindShaftWithCasingAndCore:
      Compute_Concrete_Moment(m);
      Compute_Rebar_Moment(m);
      Compute_Core_Moment(m);
      Compute_Concrete_Core_Moment(m);
      if (m.Section_Kind == kKindShaftWithCasingAndCore) Compute_Casing_Moment(m);
      moment = st.ConcreteMoment + st.RebarMoment + st.CasingMoment + st.CoreMoment +
               st.CoreConcreteMoment;
      break;
    case kKindShaftWithCasing:
      Compute_Concrete_Moment(m);
      Compute_Rebar_Moment(m);
      Compute_Casing_Moment(m);
      moment = st.ConcreteMoment + st.RebarMoment + st.CasingMoment;
      break;
    case kKindSteelPipe:
      Compute_Steel_Pipe_Moment(m);
      moment = st.CasingMoment;
      break;
    case kKindRectangularConfined:
    case kKindDrilledShaftConfined:
      Compute_Confined_Concrete_Moment(m);
      Compute_Rebar_Moment(m);
      moment = st.ConcreteMoment + st.RebarMoment;
      break;
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      Compute_Concrete_Moment(m);
      Compute_Rebar_Moment(m);
      Compute_Casing_Moment(m);
      Compute_HPile_Moment(m);
      moment = st.ConcreteMoment + st.RebarMoment + st.CasingMoment + st.HPileMoment;
      break;
    case kKindSteelHStrong:
    case kKindSteelHWeak:
      Compute_HPile_Moment(m);
      moment = st.HPileMoment;
      break;
    default:
      break;
  }
  // About the axis where the thrust alone bends nothing: the thrust's own
  // moment about mid-depth is no bending of the section.
  if (m.ThrustAxisArm != 0.0) moment -= m.MPhiThrust[m.CurThrust] * m.ThrustAxisArm;
  return moment;
}

double Compute_Section_Moment(Model& m, int t) {
  const double own = fn_Section_Moment(m);
  double moment = own;
  const int p = m.CurPoint;
  // The stored moment never falls from one point to the next when softening is
  // adjusted; the section's own moment still decides where the curve ends.
  if (m.b_AdjustSoftening && p > 1) moment = std::max(moment, m.MomentPt[t][p - 1]);
  const double phi = m.CurvaturePt[t][p];
  m.MomentPt[t][p] = moment;
  // Uses the stored moment, so a held moment also raises the stiffness. Zero curvature gives 0
  // instead of a division by zero.
  m.EIPt[t][p] = phi != 0.0 ? moment / phi : 0.0;
  const double na = m.NeutralAxisPt[t][p];
  m.TopStrainPt[t][p] =
      m.Section_Material_Class == 1 ? phi * na : m.PrestressingStrainInConcrete + phi * na;
  // Negative, meaning tension, while the neutral axis lies within the depth: curvature 0.0002,
  // axis at 10 and depth 30 give -0.004.
  m.BottomStrainPt[t][p] = phi * (na - m.rd_Depth);
  return own;
}

}  // namespace tarvo
