#include "05_mphi/law_states.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "05_mphi/steel_stress_models.h"

namespace tarvo {

namespace {
constexpr double kCrushingStrain = 0.0038;
// Round-off in the sums of a slope bound.
constexpr double kBoundMargin = 1.01;

int Strip_Limit(const Model& m) { return std::clamp(m.NumSlices, 0, kMaxStrips); }

bool Confined(const Model& m) {
  return m.Section_Kind == kKindRectangularConfined || m.Section_Kind == kKindDrilledShaftConfined;
}
}  // namespace

Law_States::Law_States(const Model& m) : m_(m), middle_(m.rd_Depth / 2.0) {
  Set_Slope_Bound();
  if (m.Section_Material_Class == 1) return;
  const int n = Strip_Limit(m);
  const bool confined = Confined(m);
  // The strips of each material, top down: plain, core, concrete, strands.
  std::array<std::array<int, kMaxStrips>, 4> holding;
  std::array<int, 4> count{};
  for (int i = 1; i <= n; ++i) {
    const bool plain = confined ? m.CoverConcreteSliceArea[i] > 0.0
                                : (m.ConcreteModel == 2 && m.ConcreteSliceArea[i] > 0.0) ||
                                      (m.CoreConcreteModel == 2 && m.b_CoreFilled && m.CoreConcreteSliceArea[i] > 0.0);
    const bool core = confined && m.ConfinedConcreteSliceArea[i] > 0.0;
    if (plain) holding[0][count[0]++] = i;
    if (core) holding[1][count[1]++] = i;
    if (plain || core) holding[2][count[2]++] = i;
    if (m.RebarSliceArea[i] > 0.0) holding[3][count[3]++] = i;
  }
  const auto strips = [&](int k) { return std::span<const int>(holding[k].data(), count[k]); };
  Add_Law(kCrushingStrain, kConcrete, strips(0));
  if (confined) Add_Law(m.ConfinedUltimateStrain, kConcrete, strips(1));
  if (m.ConcretePeakStrain > 0.0) Add_Law(m.ConcretePeakStrain, kPeak, strips(0));
  if (confined && m.ConfinedPeakStrain > 0.0) Add_Law(m.ConfinedPeakStrain, kPeak, strips(1));
  const double step = fn_Strand_Step_Strain(m.Material_Model_Code,
                                            m.Pile_Sections[m.i_CurrentSection].i_StrandSizeOf[1],
                                            m.SectionUnitsCode);
  if (step > 0.0) {
    const double initial = m.b_CrackedByAxialTension ? m.AxialTensionSteelStrain : m.PrestressingStrainInSteel;
    Add_Law(step - initial, kStrand, strips(3));
    Add_Law(-step - initial, kStrand, strips(3));
  }
  if (!m.b_CrackedByAxialTension && m.ConcretePeakStrain > 0.0) {
    // The bottom fibre's test counts the prestress in the concrete.
    bottom_strain_ = m.ConcreteCrackingStrain - m.PrestressingStrainInConcrete;
    Add_Law(m.ConcreteCrackingStrain, kOwnCrack, strips(2));
    Add_Law(0.0, kTension, strips(2));
  }
}

// The steepest slope of each material's law, over its strips' areas: the
// parabola's is its initial 2 f'c / e0 (its falling line and, inside a core,
// its continuation past 2 e0 are no steeper than the larger of that and
// 2 (0.0038 / e0 - 1) f'c / e0); the confined curve's is its initial modulus
// or, on its falling part, (r - 1) / 4 f'cc / e'cc, much the steeper for a
// nearly brittle core; steel's is its modulus, but for a hardening curve over
// a short range.
void Law_States::Set_Slope_Bound() {
  const Model& m = m_;
  const int n = Strip_Limit(m);
  double concrete = 0.0, core_concrete = 0.0, confined = 0.0;
  const double fc = std::fabs(m.ConcreteStrength), e0 = m.ConcretePeakStrain;
  if (e0 > 0.0) {
    concrete = std::max(2.0 * fc / e0, 0.15 * fc / std::max(kCrushingStrain - e0, e0));
    core_concrete = 2.0 * fc / e0 * std::max(1.0, kCrushingStrain / e0 - 1.0);
  }
  const double r = m.ConfinedCurveExponent, ecc = m.ConfinedPeakStrain;
  if (ecc > 0.0 && r > 1.0) confined = std::fabs(m.ConfinedStrength) / ecc * std::max(r / (r - 1.0), (r - 1.0) / 4.0);
  double bars = std::fabs(m.RebarModulus);
  if (m.b_BarStrainHardening) {
    const double span = m.BarUltimateStrain - m.BarHardeningStrain;
    const double q = 30.0 * span + 1.0;
    const double mm = span != 0.0 ? (m.BarUltimateStressRatio * q * q - 60.0 * span - 1.0) / (15.0 * span * span) : 0.0;
    bars = std::max(bars, std::fabs(m.RebarYieldStress) * std::fabs(mm - 60.0));
  }
  const int code = m.Material_Model_Code;
  if (code >= 4 && code <= 10) {
    constexpr double kLinearStrain = 1e-7;  // inside every strand's straight branch
    const int size = m.Pile_Sections[m.i_CurrentSection].i_StrandSizeOf[1];
    bars = std::max(bars, std::fabs(fn_Strand_Stress(code, kLinearStrain, size, m.SectionUnitsCode)) / kLinearStrain);
  }
  const double casing = std::fabs(m.CasingModulus), insert = std::fabs(m.CoreModulus);
  double others = 0.0, core = 0.0;
  for (int i = 1; i <= n; ++i) {
    others += concrete * (m.ConcreteSliceArea[i] + m.CoverConcreteSliceArea[i]) +
              core_concrete * m.CoreConcreteSliceArea[i] + bars * m.RebarSliceArea[i] + casing * m.CasingSliceArea[i] +
              insert * (m.CoreSliceArea[i] + m.HPSliceArea[i]);
    core += m.ConfinedConcreteSliceArea[i];
  }
  other_slopes_ = others;
  slope_bound_ = kBoundMargin * (others + std::max(confined, concrete) * core);
  tension_slope_ = concrete;
  if (confined > 0.0) {
    confined_scale_ = std::fabs(m.ConfinedStrength) / ecc;
    confined_r_ = r;
    confined_steepest_x_ = std::pow(r + 1.0, 1.0 / r);
  }
}

// The confined curve f = f'cc x r / (r - 1 + x^r), x = strain / e'cc, has
// f' = f'cc / e'cc r (r - 1) (1 - x^r) / (r - 1 + x^r)^2: falling from its
// initial value to 0 at the peak, then steepest where x^r = r + 1. Its
// tension side is the parabola's.
double Law_States::Confined_Slope_Over(double a, double b) const {
  if (!(confined_scale_ > 0.0)) return tension_slope_;
  const double r = confined_r_, ecc = m_.ConfinedPeakStrain, ultimate = m_.ConfinedUltimateStrain;
  const auto fall = [&](double x) {
    const double u = std::pow(x, r);
    // Far down the fall, x^r overflows: the slope there is nothing.
    if (!std::isfinite(u)) return 0.0;
    return confined_scale_ * r * (r - 1.0) * (u - 1.0) / ((r - 1.0 + u) * (r - 1.0 + u));
  };
  double slope = 0.0;
  if (a < 0.0) slope = tension_slope_;
  if (b > 0.0 && a < ecc) slope = std::max(slope, confined_scale_ * r / (r - 1.0));
  const double lo = std::max(a, ecc) / ecc, hi = std::min(b, ultimate) / ecc;
  if (hi >= lo) {
    if (lo <= confined_steepest_x_ && hi >= confined_steepest_x_) {
      slope = std::max(slope, confined_scale_ * (r - 1.0) / 4.0);
    } else {
      slope = std::max(slope, fall(hi < confined_steepest_x_ ? hi : lo));
    }
  }
  return slope;
}

double Law_States::Slope_Bound_Over(double a, double b) const {
  if (!(confined_scale_ > 0.0)) return slope_bound_;
  const int n = Strip_Limit(m_);
  double sum = other_slopes_;
  for (int i = 1; i <= n; ++i) {
    const double area = m_.ConfinedConcreteSliceArea[i];
    if (!(area > 0.0)) continue;
    const double offset = phi_ * (middle_ - m_.SliceCentroid[i]);
    sum += area * Confined_Slope_Over(std::min(a, b) + offset, std::max(a, b) + offset);
  }
  return kBoundMargin * sum;
}

void Law_States::Add_Law(double strain, Law_Kind kind, std::span<const int> holding) {
  if (law_count_ >= kMaxLaws || holding.empty()) return;
  Law& law = laws_[law_count_];
  law.strain = strain;
  law.kind = kind;
  law.first = strip_count_;
  for (int i : holding) strips_[strip_count_++] = i;
  law.count = strip_count_ - law.first;
  if (kind == kOwnCrack) own_ = law_count_;
  if (kind == kTension) tension_ = law_count_;
  ++law_count_;
}

// The e at which the j-th strip of law l, counted from the least such e,
// reaches the law's strain: where e = strain - phi (D/2 - y). Down the section
// that e grows with a positive curvature, so the least are the top strips';
// with a negative one the bottom strips'.
double Law_States::Jump(int l, int j) const {
  const Law& law = laws_[l];
  const int k = phi_ >= 0.0 ? j : law.count - 1 - j;
  return law.strain - phi_ * (middle_ - m_.SliceCentroid[strips_[law.first + k]]);
}

double Law_States::Bottom_Jump() const { return bottom_strain_ - phi_ * (middle_ - m_.rd_Depth); }

// How many strips of law l have passed it at e: those whose jump lies below e.
int Law_States::Passed(int l, double e) const {
  int lo = 0, hi = laws_[l].count;
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (e > Jump(l, mid)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

Law_States::State Law_States::At(double e) const {
  State s{};
  for (int l = 0; l < law_count_; ++l) s[l] = Passed(l, e);
  s[kBottom] = Cracks() && e > Bottom_Jump() ? 1 : 0;
  return s;
}

// The strips past each jump or peak, and for cracking, while the bottom fibre
// holds in both, the strips cracked by their own strain; where it has cracked
// in one, the strips in tension there that the other had not cracked (at
// least one).
int Law_States::Changed_Without_Peaks(const State& a, const State& b) const {
  int n = 0;
  for (int l = 0; l < law_count_; ++l)
    if (Counted(laws_[l].kind) && laws_[l].kind != kPeak) n += std::abs(a[l] - b[l]);
  if (!Cracks() || (a[kBottom] == 0 && b[kBottom] == 0)) return n;
  if (a[kBottom] == 1 && b[kBottom] == 1) return n + std::abs(a[own_] - b[own_]);
  const State& cracked = a[kBottom] == 0 ? a : b;
  const State& holding = a[kBottom] == 0 ? b : a;
  const int in_tension = laws_[tension_].count - cracked[tension_];
  const int own_cracked = laws_[own_].count - holding[own_];
  return n + std::max(1, in_tension - own_cracked);
}

int Law_States::Changed(const State& a, const State& b) const {
  int n = Changed_Without_Peaks(a, b);
  for (int l = 0; l < law_count_; ++l)
    if (laws_[l].kind == kPeak) n += std::abs(a[l] - b[l]);
  return n;
}

// Within a piece only the strips in tension and those past a peak change, each
// count steadily: the jumps' part is least at one end, and each peak's count
// is nearest s's where it passes it or at an end.
int Law_States::Changed_Within(const State& s, double a, double b) const {
  const State at_a = At(a), at_b = At(b);
  int n = std::min(Changed_Without_Peaks(s, at_a), Changed_Without_Peaks(s, at_b));
  for (int l = 0; l < law_count_; ++l) {
    if (laws_[l].kind != kPeak) continue;
    const int lo = std::min(at_a[l], at_b[l]), hi = std::max(at_a[l], at_b[l]);
    n += s[l] < lo ? lo - s[l] : s[l] > hi ? s[l] - hi : 0;
  }
  return n;
}

// Strips pass a law the more, the larger e, so no e beyond x changes fewer
// than these.
int Law_States::Changed_Beyond(const State& s, double x, int dir) const {
  int n = 0;
  for (int l = 0; l < law_count_; ++l)
    if (Counted(laws_[l].kind)) n += std::max(0, dir * (Passed(l, x) - s[l]));
  if (!Cracks()) return n;
  const double bottom = Bottom_Jump();
  if (s[kBottom] == 0) return n + (dir > 0 && x >= bottom ? 1 : 0);
  const int own_cracked = laws_[own_].count - s[own_];
  const auto bottom_cracked = [&](double y) {
    return std::max(1, laws_[tension_].count - Passed(tension_, y) - own_cracked);
  };
  if (dir > 0) return n + (x >= bottom ? std::max(0, Passed(own_, x) - s[own_]) : 0);
  if (x > bottom) return n + std::min(std::max(0, s[own_] - Passed(own_, x)), bottom_cracked(bottom));
  return n + bottom_cracked(x);
}

// Between the jump of the last strip of each law past it and the first not,
// on the side of the bottom fibre's cracking s is on.
void Law_States::Same_State_Interval(const State& s, double& lo, double& hi) const {
  for (int l = 0; l < law_count_; ++l) {
    if (!Jumps(laws_[l].kind) || (laws_[l].kind == kOwnCrack && s[kBottom] == 0)) continue;
    if (s[l] > 0) lo = std::max(lo, Jump(l, s[l] - 1));
    if (s[l] < laws_[l].count) hi = std::min(hi, Jump(l, s[l]));
  }
  if (!Cracks()) return;
  if (s[kBottom] == 1) {
    lo = std::max(lo, Bottom_Jump());
  } else {
    hi = std::min(hi, Bottom_Jump());
  }
}

// A jump of a law at which one more strip moves back to the side it had in s,
// or the bottom fibre's cracking; the next jump where the strips in tension
// alone could bring the count down; x itself where a strip past a peak comes
// back towards s's count that way.
double Law_States::Next_Jump_Towards(const State& s, const State& here, double x, int dir) const {
  if (Cracks() && ((s[kBottom] == 1 && here[kBottom] == 0 && dir > 0) ||
                   (s[kBottom] == 0 && here[kBottom] == 1 && dir < 0)))
    return Next_Jump(x, dir);
  double best = dir * std::numeric_limits<double>::infinity();
  const auto consider = [&](double e) { best = dir > 0 ? std::min(best, e) : std::max(best, e); };
  for (int l = 0; l < law_count_; ++l) {
    const Law_Kind kind = laws_[l].kind;
    if (kind == kTension) continue;
    if (kind == kPeak) {
      const int passed = Passed(l, x);
      if ((dir > 0 && passed < s[l]) || (dir < 0 && passed > s[l])) consider(x + dir * kPastJump);
      continue;
    }
    if (kind == kOwnCrack && (s[kBottom] == 0 || here[kBottom] == 0)) continue;
    if (dir > 0 && here[l] < s[l]) consider(Jump(l, here[l]));
    if (dir < 0 && here[l] > s[l]) consider(Jump(l, here[l] - 1));
  }
  if (Cracks() && (Bottom_Jump() - x) * dir > 0.0) consider(Bottom_Jump());
  return best;
}

// A law's jump, the bottom fibre's cracking, or a strip's own cracking where
// the bottom fibre holds.
double Law_States::Next_Jump(double x, int dir) const {
  double best = std::numeric_limits<double>::infinity();
  const double bottom = Cracks() ? Bottom_Jump() : -std::numeric_limits<double>::infinity();
  const auto consider = [&](double e) {
    const double d = (e - x) * dir;
    if (d > kPastJump && d < best) best = d;
  };
  for (int l = 0; l < law_count_; ++l) {
    if (!Jumps(laws_[l].kind)) continue;
    // The first jump more than kPastJump above x, or the last one as far below.
    int j = Passed(l, x + dir * kPastJump) - (dir > 0 ? 0 : 1);
    while (dir > 0 && j < laws_[l].count && !(Jump(l, j) - x > kPastJump)) ++j;
    if (j < 0 || j >= laws_[l].count) continue;
    const double e = Jump(l, j);
    if (laws_[l].kind == kOwnCrack && e < bottom) {
      // Below the bottom fibre's cracking a strip's own does not matter.
      if (dir > 0) consider(bottom);
      continue;
    }
    consider(e);
  }
  if (Cracks()) consider(bottom);
  return x + dir * best;
}

}  // namespace tarvo
