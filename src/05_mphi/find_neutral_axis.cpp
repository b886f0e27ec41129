#include "05_mphi/find_neutral_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "05_mphi/compute_axial_thrust_force.h"
#include "05_mphi/compute_section_moment.h"
#include "05_mphi/steel_stress_models.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
constexpr int kMaxIterations = 1000;
constexpr double kFlatStep = 1e-8;
constexpr int kNewtonIterations = 100;  // Newton steps before the bracket is bisected
constexpr int kRootSteps = 200;         // steps of a bracketed root, far more than any needs
// A balance's residual may be as large as the force change over this many
// depth tolerances: Newton stops within one, and one-sided slopes differ at a kink.
constexpr double kResidualSlack = 10.0;
// Strip strains are compared with their limits after a product and a sum: a
// strain this far past a jump's strain is on that side of it.
constexpr double kPastJump = 1e-13;
// No strip strain of any material changes its stress law past this: the walk
// ends where every strip is past it.
constexpr double kStrainReach = 0.25;
constexpr double kCrushingStrain = 0.0038;
// What the residual may move between the two sides of a jump besides the
// jump itself, as a fraction of its size: its smooth change over the window
// and round-off.
constexpr double kJumpMargin = 1e-3;

// Bisection of [lo, hi] (force below and above the thrust) to the tolerance,
// within `budget` evaluations; the midpoint found, its strip state left, or not a number.
double Bisect(Model& m, double thrust, double lo, double hi, double tolerance, int budget) {
  for (int i = 0; i < budget; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (std::fabs(hi - lo) <= tolerance) {
      fn_Axial_Force_Residual(m, mid, thrust);
      return mid;
    }
    if (fn_Axial_Force_Residual(m, mid, thrust) > 0.0)
      hi = mid;
    else
      lo = mid;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// The search for the balance of thrust t at the current point. Newton's method
// from mid-depth finds a balance; which balance continues the curve is judged
// by the material state: which side of each strain at which its stress law
// jumps every strip is on (crushed or not, cracked or not, a strand on which
// branch of its curve). A curve is a sequence of states of one section bending
// further: a balance with the previous point's state is the same material
// going on, however far its strains moved, while a balance with a strip
// crushed or cracked that was not is another branch. Nearness by strain alone
// cannot tell them apart: along one branch the strain at mid-depth moves by
// the change of curvature times the neutral axis's distance from mid-depth,
// often more than the gap to a neighbouring branch's balance. So the previous
// state continues wherever a balance with it exists; only where none does has
// the branch ended, and the balance whose state differs least (fewest
// strips changing side, then the nearest by the strain at mid-depth)
// continues, whatever the sign of its moment: the curve's end rules judge it.
//
// Every strip strain moves with the strain at mid-depth e = phi (z - D/2) one
// for one, so each jump of a strip's law is a known value of e, and so is the
// state's interval: between two jumps the residual is smooth, and it is
// assumed to cross zero at most once there.
class Search {
 public:
  Search(Model& m, int t)
      : m_(m),
        t_(t),
        thrust_(m.MPhiThrust[t]),
        delta_(m.SectionUnitsCode == 2 ? 2.54e-9 : 1e-7),
        tolerance_(m.SectionUnitsCode == 2 ? 2.54e-8 : 1e-6),
        phi_(m.CurvaturePt[t][m.CurPoint]),
        middle_(m.rd_Depth / 2.0) {
    Set_Laws();
  }

  // Newton's method from z with a central-difference slope, for at most
  // `iterations` steps; a bracket found by the 100th step is bisected. The
  // depth it ends on is judged and kept as `newton_`.
  void Newton(double z, int iterations) {
    double best_z = z;
    double best_f = 0.0;
    // Depths known to give too much and too little force, for the bisection.
    bool have_above = false, have_below = false;
    double z_above = 0.0, z_below = 0.0;
    for (int k = 1;; ++k) {
      const double f = fn_Axial_Force_Residual(m_, z, thrust_);
      if (f > 0.0 && (!have_above || z < z_above)) have_above = true, z_above = z;
      if (f < 0.0 && (!have_below || z > z_below)) have_below = true, z_below = z;
      // The difference evaluations keep the cracking test at z: a crack that
      // opened between z - delta and z + delta would make the slope a jump.
      const double f_below = fn_Axial_Force_Residual(m_, z - delta_, thrust_, z);
      const double f_above = fn_Axial_Force_Residual(m_, z + delta_, thrust_, z);
      if (k == 1 || std::fabs(f) < std::fabs(best_f)) {
        best_z = z;
        best_f = f;
      }
      if (k == kNewtonIterations && have_above && have_below) {
        // Newton cycles on a force that is piecewise flat (yielded steel, cracked
        // concrete): bisect the bracket it has found instead of failing.
        const double mid = Bisect(m_, thrust_, z_below, z_above, tolerance_, iterations - k);
        if (!std::isfinite(mid)) return;
        // The strip state is the midpoint's, as stored.
        const double moment = fn_Section_Moment(m_);
        const double f_mid = fn_Axial_Force_Residual(m_, mid, thrust_);
        const double f_below_mid = fn_Axial_Force_Residual(m_, mid - delta_, thrust_, mid);
        const double f_above_mid = fn_Axial_Force_Residual(m_, mid + delta_, thrust_, mid);
        Judge({mid, mid, mid, moment}, f_mid, f_below_mid, f_above_mid);
        return;
      }
      const double slope = (f_above - f_below) / (2.0 * delta_);
      const double step = slope != 0.0 ? -f / slope : kFlatStep;
      const double z_new = z + step;
      // A residual that is not a number never converges: stop at the limit as well.
      if (k >= iterations || !std::isfinite(z_new)) return;
      // A flat residual moves the depth a little and goes on: its tiny step is no
      // sign of equilibrium.
      if (std::fabs(step) > tolerance_ || slope == 0.0) {
        z = z_new;
        continue;
      }
      if (std::fabs(f) > std::fabs(best_f)) {
        // An earlier iterate was closer to equilibrium: resume from it.
        z = best_z;
        continue;
      }
      // The strip state is that of z + delta, from which the moment is taken.
      // The strip state is left as stored where Judge needs no more evaluations.
      state_is_newtons_ = Judge({z_new, z + delta_, z, fn_Section_Moment(m_)}, f, f_below, f_above);
      return;
    }
  }

  // Chooses the balance that continues the curve from the previous point: its
  // curvature `from_phi` and strain at mid-depth `from` give its state.
  // Newton's balance stands where it has that state; else the state's own
  // piece is searched; else the walk from `from` over the pieces of other
  // states.
  void Choose(double from_phi, double from) {
    from_e_ = from;
    if (have_newton_) Offer_Newton(0);
    if (!(phi_ != 0.0) || !std::isfinite(from) || !std::isfinite(from_phi)) return;
    const State previous = State_At(from_phi, from);
    if (have_newton_) {
      const int changed = Changed(previous, State_Here(E_Of(newton_.stored)));
      if (changed == 0) return;
      Offer_Newton(changed);
    }
    // Past every strip's last change of law the residual no longer changes.
    const double bound = kStrainReach + std::fabs(phi_) * m_.rd_Depth;
    double lo = -bound, hi = bound;
    Same_State_Interval(previous, lo, hi);
    Piece own{lo + kPastJump, hi - kPastJump, 0.0, 0.0, false};
    if (own.b > own.a) {
      own.f_a = R(own.a);
      own.f_b = R(own.b);
      own.searched = true;
      Found found;
      if (Bracket(own.a, own.f_a, own.b, own.f_b, found)) {
        Offer(found, 0);
        return;
      }
    }
    Walk(previous, from, bound, own);
  }

  // Stores the balance chosen, with its strip state; false when none was found.
  bool Store() {
    if (!best_.have) return false;
    if (best_.newton) {
      if (!state_is_newtons_) fn_Axial_Force_Residual(m_, newton_.state_z, thrust_, newton_.state_crack);
      m_.NeutralAxisPt[t_][m_.CurPoint] = newton_.stored;
      return true;
    }
    fn_Axial_Force_Residual(m_, best_.balance.stored, thrust_);
    m_.NeutralAxisPt[t_][m_.CurPoint] = best_.balance.stored;
    return true;
  }

 private:
  // The state is, for each law of the section (one strain at which the
  // stress of some strips jumps: the plain, cover and core concrete's crushing
  // at 0.0038, the confined core's ultimate strain, a strand's step between
  // its branches or a cable's break, a strip's own cracking), how many of its
  // strips have passed it, and whether the bottom fibre has cracked, which
  // cracks every strip in tension at once (a strip's own cracking then no
  // longer matters). A strip's strain falls steadily from one side of the
  // section to the other, so the strips past a law are always those nearest
  // one side: the count says which, and two states differ by as many strips
  // as their counts do. The strips in tension are counted too: the bottom
  // fibre's cracking changes those the strips' own cracking had not.
  static constexpr int kMaxLaws = 7;
  static constexpr int kBottom = kMaxLaws;  // 1 where the bottom fibre has not cracked
  using State = std::array<int, kMaxLaws + 1>;
  // A law of the concrete or of the strands, a strip's own cracking, or the
  // strips in tension (no jump: they count the bottom fibre's cracking).
  enum Law_Kind : unsigned char { kConcrete, kStrand, kOwnCrack, kTension };

  // A depth a search ended on: the depth stored, the evaluation (depth and
  // cracking depth) whose strip state the moment comes from, and that moment.
  struct Balance {
    double stored, state_z, state_crack, moment;
  };
  struct Found {
    Balance balance;
    double e;
  };
  // The balance chosen so far: how many strips it moves across a law from
  // the previous state and its distance, by the strain at mid-depth, from
  // the previous point.
  struct Candidate {
    bool have = false, newton = false;
    int changed = 0;
    double distance = 0.0;
    Balance balance{};
  };
  // The piece of the previous state at this curvature, with the residual at
  // its ends where they were evaluated.
  struct Piece {
    double a, b, f_a, f_b;
    bool searched;
  };

  struct Law {
    double strain;  // the strip strain at which its stress jumps (tension: none, at 0)
    Law_Kind kind;
    int first = 0, count = 0;  // its strips in strips_, top down
  };

  double E_Of(double z) const { return phi_ * (z - middle_); }
  double Z_Of(double e) const { return middle_ + e / phi_; }
  double R(double e) {
    state_is_newtons_ = false;
    return fn_Axial_Force_Residual(m_, Z_Of(e), thrust_);
  }
  double Strain_Tolerance() const { return std::fabs(phi_) * tolerance_; }

  // The e at which the j-th strip of law l, counted from the least such e,
  // jumps at curvature phi: a strip strain reaches its limit where
  // e = limit - phi (D/2 - y). Down the section that e grows with a positive
  // curvature, so the least are the top strips'; with a negative one the
  // bottom strips'.
  double Jump(int l, int j, double phi) const {
    const Law& law = laws_[l];
    const int k = phi >= 0.0 ? j : law.count - 1 - j;
    return law.strain - phi * (middle_ - m_.SliceCentroid[strips_[law.first + k]]);
  }
  double Bottom_Jump(double phi) const { return bottom_strain_ - phi * (middle_ - m_.rd_Depth); }

  // How many strips of law l have passed it at curvature phi and strain e:
  // those whose jump lies below e.
  int Passed(int l, double phi, double e) const {
    int lo = 0, hi = laws_[l].count;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (e > Jump(l, mid, phi)) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }

  void Add_Law(double strain, Law_Kind kind, const bool* holds) {
    Law& law = laws_[law_count_];
    law.strain = strain;
    law.kind = kind;
    law.first = strip_count_;
    const int n = std::clamp(m_.NumSlices, 0, kMaxStrips);
    for (int i = 1; i <= n; ++i)
      if (holds[i]) strips_[strip_count_++] = i;
    law.count = strip_count_ - law.first;
    if (law.count == 0) return;
    if (kind == kOwnCrack) own_ = law_count_;
    if (kind == kTension) tension_ = law_count_;
    ++law_count_;
  }

  // The laws of the section, each with the strips that hold the material
  // whose law it is.
  void Set_Laws() {
    if (m_.Section_Material_Class == 1) return;
    const int n = std::clamp(m_.NumSlices, 0, kMaxStrips);
    const bool confined =
        m_.Section_Kind == kKindRectangularConfined || m_.Section_Kind == kKindDrilledShaftConfined;
    std::array<bool, kMaxStrips + 1> plain{}, core{}, concrete{}, strands{};
    for (int i = 1; i <= n; ++i) {
      plain[i] = confined ? m_.CoverConcreteSliceArea[i] > 0.0
                          : (m_.ConcreteModel == 2 && m_.ConcreteSliceArea[i] > 0.0) ||
                                (m_.CoreConcreteModel == 2 && m_.b_CoreFilled && m_.CoreConcreteSliceArea[i] > 0.0);
      core[i] = confined && m_.ConfinedConcreteSliceArea[i] > 0.0;
      concrete[i] = plain[i] || core[i];
      strands[i] = m_.RebarSliceArea[i] > 0.0;
    }
    Add_Law(kCrushingStrain, kConcrete, plain.data());
    if (confined) Add_Law(m_.ConfinedUltimateStrain, kConcrete, core.data());
    const double step = fn_Strand_Step_Strain(m_.Material_Model_Code,
                                              m_.Pile_Sections[m_.i_CurrentSection].i_StrandSizeOf[1],
                                              m_.SectionUnitsCode);
    if (step > 0.0) {
      const double initial =
          m_.b_CrackedByAxialTension ? m_.AxialTensionSteelStrain : m_.PrestressingStrainInSteel;
      Add_Law(step - initial, kStrand, strands.data());
      Add_Law(-step - initial, kStrand, strands.data());
    }
    if (!m_.b_CrackedByAxialTension && m_.ConcretePeakStrain > 0.0) {
      // The bottom fibre's test counts the prestress in the concrete.
      bottom_strain_ = m_.ConcreteCrackingStrain - m_.PrestressingStrainInConcrete;
      Add_Law(m_.ConcreteCrackingStrain, kOwnCrack, concrete.data());
      Add_Law(0.0, kTension, concrete.data());
    }
  }

  bool Cracks() const { return own_ >= 0; }
  // The laws whose counts a state compares one for one.
  static bool Counted(Law_Kind kind) { return kind == kConcrete || kind == kStrand; }

  State State_At(double phi, double e) const {
    State s{};
    for (int l = 0; l < law_count_; ++l) s[l] = Passed(l, phi, e);
    s[kBottom] = Cracks() && e > Bottom_Jump(phi) ? 1 : 0;
    return s;
  }
  State State_Here(double e) const { return State_At(phi_, e); }

  // How many strips state b has moved across a law from state a: the strips
  // past each law, and for cracking, while the bottom fibre holds in both,
  // the strips cracked by their own strain; where it has cracked in one, the
  // strips in tension there that the other had not cracked (at least one).
  int Changed(const State& a, const State& b) const {
    int n = 0;
    for (int l = 0; l < law_count_; ++l)
      if (Counted(laws_[l].kind)) n += std::abs(a[l] - b[l]);
    if (!Cracks() || (a[kBottom] == 0 && b[kBottom] == 0)) return n;
    if (a[kBottom] == 1 && b[kBottom] == 1) return n + std::abs(a[own_] - b[own_]);
    const State& cracked = a[kBottom] == 0 ? a : b;
    const State& holding = a[kBottom] == 0 ? b : a;
    const int in_tension = laws_[tension_].count - cracked[tension_];
    const int own_cracked = laws_[own_].count - holding[own_];
    return n + std::max(1, in_tension - own_cracked);
  }

  // The interval of e, within [lo, hi], in which the section at this
  // curvature has state s: between the jump of the last strip of each law
  // past it and the first not, on the side of the bottom fibre's cracking s
  // is on.
  void Same_State_Interval(const State& s, double& lo, double& hi) const {
    for (int l = 0; l < law_count_; ++l) {
      if (laws_[l].kind == kTension || (laws_[l].kind == kOwnCrack && s[kBottom] == 0)) continue;
      if (s[l] > 0) lo = std::max(lo, Jump(l, s[l] - 1, phi_));
      if (s[l] < laws_[l].count) hi = std::min(hi, Jump(l, s[l], phi_));
    }
    if (!Cracks()) return;
    if (s[kBottom] == 1) {
      lo = std::max(lo, Bottom_Jump(phi_));
    } else {
      hi = std::min(hi, Bottom_Jump(phi_));
    }
  }

  // How many strips every e beyond x (direction dir) moves across a law from
  // state s, at the least: strips pass a law the more, the larger e, so no
  // balance that way changes fewer.
  int Changed_Beyond(const State& s, double x, int dir) const {
    int n = 0;
    for (int l = 0; l < law_count_; ++l)
      if (Counted(laws_[l].kind)) n += std::max(0, dir * (Passed(l, phi_, x) - s[l]));
    if (!Cracks()) return n;
    const double bottom = Bottom_Jump(phi_);
    if (s[kBottom] == 0) return n + (dir > 0 && x >= bottom ? 1 : 0);
    const int own_cracked = laws_[own_].count - s[own_];
    const auto bottom_cracked = [&](double y) {
      return std::max(1, laws_[tension_].count - Passed(tension_, phi_, y) - own_cracked);
    };
    if (dir > 0) return n + (x >= bottom ? std::max(0, Passed(own_, phi_, x) - s[own_]) : 0);
    if (x > bottom) return n + std::min(std::max(0, s[own_] - Passed(own_, phi_, x)), bottom_cracked(bottom));
    return n + bottom_cracked(x);
  }

  // Beyond the piece whose state is `here` (direction dir), the nearest e at
  // which fewer strips could have moved from state s: a jump of a law at
  // which one more strip moves back to the side it had in s, or the bottom
  // fibre's cracking; the next jump where the strips in tension alone could
  // bring the count down; infinity that way where none can.
  double Next_Jump_Towards(const State& s, const State& here, double x, int dir) const {
    if (Cracks() && ((s[kBottom] == 1 && here[kBottom] == 0 && dir > 0) ||
                     (s[kBottom] == 0 && here[kBottom] == 1 && dir < 0)))
      return Next_Jump(x, dir);
    double best = dir * std::numeric_limits<double>::infinity();
    const auto consider = [&](double e) { best = dir > 0 ? std::min(best, e) : std::max(best, e); };
    for (int l = 0; l < law_count_; ++l) {
      if (laws_[l].kind == kTension) continue;
      if (laws_[l].kind == kOwnCrack && (s[kBottom] == 0 || here[kBottom] == 0)) continue;
      if (dir > 0 && here[l] < s[l]) consider(Jump(l, here[l], phi_));
      if (dir < 0 && here[l] > s[l]) consider(Jump(l, here[l] - 1, phi_));
    }
    if (Cracks() && (Bottom_Jump(phi_) - x) * dir > 0.0) consider(Bottom_Jump(phi_));
    return best;
  }

  // At most how much the residual changes across the jump at e: the strips
  // whose stress jumps there lose or regain no more than their concrete's
  // strength (or tensile strength) on their concrete's area; where a strand
  // steps or a cable breaks there, no bound is taken (infinity).
  double Jump_Size(double e) const {
    const auto concrete = [&](int i) {
      return m_.ConcreteSliceArea[i] + m_.CoverConcreteSliceArea[i] + m_.ConfinedConcreteSliceArea[i] +
             m_.CoreConcreteSliceArea[i];
    };
    const double window = 2.0 * kPastJump;
    const double strength = std::max(std::fabs(m_.ConcreteStrength), std::fabs(m_.ConfinedStrength));
    const double tensile = std::fabs(m_.ConcreteTensileStrength);
    double size = 0.0;
    for (int l = 0; l < law_count_; ++l) {
      const Law& law = laws_[l];
      if (law.kind == kTension) continue;
      const int lo = Passed(l, phi_, e - window), hi = Passed(l, phi_, e + window);
      if (hi <= lo) continue;
      if (law.kind == kStrand) return std::numeric_limits<double>::infinity();
      for (int j = lo; j < hi; ++j) {
        const int i = strips_[law.first + (phi_ >= 0.0 ? j : law.count - 1 - j)];
        size += concrete(i) * (law.kind == kOwnCrack ? tensile : strength);
      }
    }
    if (Cracks() && std::fabs(e - Bottom_Jump(phi_)) <= window) {
      const int n = std::clamp(m_.NumSlices, 0, kMaxStrips);
      for (int i = 1; i <= n; ++i) size += concrete(i) * tensile;
    }
    return size;
  }

  // The nearest e beyond x (direction dir) at which some strip's stress jumps,
  // or infinity that way: a law's, the bottom fibre's cracking, or a strip's
  // own cracking where the bottom fibre holds.
  double Next_Jump(double x, int dir) const {
    double best = std::numeric_limits<double>::infinity();
    const double bottom = Cracks() ? Bottom_Jump(phi_) : -std::numeric_limits<double>::infinity();
    const auto consider = [&](double e) {
      const double d = (e - x) * dir;
      if (d > kPastJump && d < best) best = d;
    };
    for (int l = 0; l < law_count_; ++l) {
      if (laws_[l].kind == kTension) continue;
      // The first jump more than kPastJump above x, or the last one as far below.
      int j = Passed(l, phi_, x + dir * kPastJump) - (dir > 0 ? 0 : 1);
      while (dir > 0 && j < laws_[l].count && !(Jump(l, j, phi_) - x > kPastJump)) ++j;
      if (j < 0 || j >= laws_[l].count) continue;
      const double e = Jump(l, j, phi_);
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

  bool Bracket(double a, double f_a, double b, double f_b, Found& found) {
    return Opposite(f_a, f_b) && Root(a, f_a, b, f_b, found);
  }

  static bool Opposite(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

  // The root of the residual in [a, b] (signs opposite, no jump between) by
  // the Illinois rule to the strain tolerance; false where it bends nothing.
  bool Root(double a, double f_a, double b, double f_b, Found& found) {
    const double tolerance = Strain_Tolerance();
    int side = 0;
    for (int i = 0; i < kRootSteps && std::fabs(b - a) > tolerance; ++i) {
      double x = (a * f_b - b * f_a) / (f_b - f_a);
      if (!(x > std::min(a, b) && x < std::max(a, b))) x = 0.5 * (a + b);
      const double f = R(x);
      if (f == 0.0) {
        a = b = x;
        break;
      }
      if (Opposite(f, f_a)) {
        b = x, f_b = f;
        if (side == -1) f_a /= 2.0;
        side = -1;
      } else {
        a = x, f_a = f;
        if (side == 1) f_b /= 2.0;
        side = 1;
      }
    }
    const double e = 0.5 * (a + b);
    const double f = R(e);
    const double moment = fn_Section_Moment(m_);
    // The zero force of a section cracked through bends nothing.
    if (std::fabs(moment) <= kResidualSlack * std::fabs(f) * m_.rd_Depth / 2.0) return false;
    found = {{Z_Of(e), Z_Of(e), Z_Of(e), moment}, e};
    return true;
  }

  // The walk from the previous point's e over the pieces of states other than
  // its own (searched before), nearest first either way. A piece is searched
  // only where its state could be chosen over the best balance found, and a
  // side ends where every state beyond changes more. The residual falls
  // across every jump as e grows (a strip crushes, or is no longer cracked,
  // or a strand steps or a cable breaks), so walking up from a negative end,
  // or down from a positive one, the next piece starts with that sign.
  void Walk(const State& previous, double from, double bound, const Piece& own) {
    struct Side {
      int dir;
      double at;
      int sign;  // the residual's sign at `at` where known, else 0
      bool done;
    };
    Side sides[2] = {{1, from, 0, false}, {-1, from, 0, false}};
    for (;;) {
      Side* s = nullptr;
      for (Side& c : sides)
        if (!c.done && (s == nullptr || std::fabs(c.at - from) < std::fabs(s->at - from))) s = &c;
      if (s == nullptr) return;
      const double near = s->at;
      const double distance = std::fabs(near - from);
      const double cap = s->dir * bound;
      if ((near - cap) * s->dir >= 0.0 || !Could_Beat(Changed_Beyond(previous, near, s->dir), distance)) {
        s->done = true;
        continue;
      }
      const double jump = Next_Jump(near, s->dir);
      const bool last = !((jump - cap) * s->dir < 0.0);
      const double far = last ? cap : jump - s->dir * kPastJump;
      const double mid = 0.5 * (near + far);
      double f_far = 0.0;
      bool have_far = false;
      if (own.searched && mid > own.a && mid < own.b) {
        f_far = s->dir > 0 ? own.f_b : own.f_a;
        have_far = true;
      } else {
        // Within a piece only the strips in tension change: the fewest
        // changes lie at one of its ends.
        const int changed = std::min(Changed(previous, State_Here(near)), Changed(previous, State_Here(far)));
        if (!Could_Beat(changed, distance)) {
          // Farther on, only where a strip moves back towards the previous
          // state's side can fewer change.
          const double next = Next_Jump_Towards(previous, State_Here(mid), far, s->dir);
          if (!((next - cap) * s->dir < 0.0)) {
            s->done = true;
          } else {
            s->at = next + s->dir * kPastJump;
            s->sign = 0;
          }
          continue;
        }
        const double lo = std::min(near, far), hi = std::max(near, far);
        // Newton's balance, already offered, stands for its own piece.
        const bool newtons = have_newton_ && E_Of(newton_.stored) >= lo && E_Of(newton_.stored) <= hi;
        if (!newtons) {
          f_far = R(far);
          have_far = true;
          if (s->sign == 0 || (s->sign > 0) != (f_far > 0.0)) {
            const double f_near = R(near);
            Found found;
            if (Bracket(near, f_near, far, f_far, found)) Offer(found, Changed(previous, State_Here(found.e)));
          }
        }
      }
      if (last) {
        s->done = true;
        continue;
      }
      s->at = jump + s->dir * kPastJump;
      s->sign = 0;
      if (have_far) {
        // Across the jump the residual moves against the walk's direction, by
        // no more than the force of the strips whose stress jumps there.
        const bool away = (s->dir > 0) == (f_far < 0.0);
        if (away) {
          s->sign = f_far > 0.0 ? 1 : -1;
        } else {
          const double size = Jump_Size(jump);
          if (std::fabs(f_far) - kJumpMargin * (std::fabs(f_far) + size) > size) s->sign = f_far > 0.0 ? 1 : -1;
        }
      }
    }
  }

  bool Could_Beat(int changed, double distance) const {
    return !best_.have || changed < best_.changed || (changed == best_.changed && distance < best_.distance);
  }

  void Offer(const Found& found, int changed) {
    const double distance = std::fabs(found.e - from_e_);
    if (!Could_Beat(changed, distance)) return;
    best_ = {true, false, changed, distance, found.balance};
  }

  void Offer_Newton(int changed) {
    best_ = {true, true, changed, std::fabs(E_Of(newton_.stored) - from_e_), newton_};
  }

  // Whether the depth Newton ended on is a bending state of the section, from
  // its last iterate (the residual f, and f_below and f_above a difference
  // step either side): the residual at the iterate and at the stored depth
  // lies within what the tolerance allows on the smaller one-sided slope (a
  // jump within the difference step leaves the other side's slope), and the
  // moment is more than such a residual could make. True when it left the
  // strip state as it was (no jump near the depths it judges).
  bool Judge(const Balance& b, double f, double f_below, double f_above) {
    const double slope = std::min(std::fabs(f - f_below), std::fabs(f_above - f)) / delta_;
    const double allowed = kResidualSlack * tolerance_ * slope;
    if (!(slope > 0.0) || !std::isfinite(slope) || !(std::fabs(f) <= allowed)) return false;
    // Where no strip crushes or cracks between the depths evaluated and the one
    // stored, the residual there is as small as the slope makes it.
    bool untouched = true;
    if (b.stored != b.state_crack && Jump_Between(b.stored, b.state_crack - delta_, b.state_z)) {
      untouched = false;
      if (!(std::fabs(fn_Axial_Force_Residual(m_, b.stored, thrust_)) <= allowed)) return false;
    }
    const double moment_allowed = allowed * m_.rd_Depth / 2.0;
    if (std::fabs(b.moment) <= moment_allowed) return untouched;  // the zero force of a section cracked through
    newton_ = b;
    have_newton_ = true;
    return untouched;
  }

  // Whether some strip's stress jumps between the least and the largest of
  // three depths (a curvature of 0 has no strain to judge by: then yes).
  bool Jump_Between(double a, double b, double c) const {
    if (!(phi_ != 0.0)) return true;
    const double lo = std::min({E_Of(a), E_Of(b), E_Of(c)}), hi = std::max({E_Of(a), E_Of(b), E_Of(c)});
    return Next_Jump(lo - 2.0 * kPastJump, 1) <= hi + 2.0 * kPastJump;
  }

  Model& m_;
  const int t_;
  const double thrust_, delta_, tolerance_, phi_, middle_;
  std::array<Law, kMaxLaws> laws_{};
  int law_count_ = 0;
  int own_ = -1, tension_ = -1;  // the laws of a strip's own cracking and of the strips in tension
  std::array<int, kMaxLaws * kMaxStrips> strips_;
  int strip_count_ = 0;
  double bottom_strain_ = 0.0;  // the bottom fibre's cracking strain, prestress counted
  double from_e_ = 0.0;
  Balance newton_{};
  bool have_newton_ = false;  // Newton ended on a balance that bends the section
  Candidate best_;
  bool state_is_newtons_ = false;  // the strip state is still the one Newton's balance left
};
}  // namespace

double fn_Axial_Force_Residual(Model& m, double z, double p) { return fn_Axial_Force_Residual(m, z, p, z); }

double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth) {
  Compute_Axial_Thrust_Force(m, z, crack_depth);
  return m.StrainState.AxialForce - p;
}

void Find_Neutral_Axis(Model& m, int t) {
  m.b_StopCurve = false;
  const int p = m.CurPoint;
  Search search(m, t);
  search.Newton(m.rd_Depth / 2.0, kMaxIterations);
  // The first point goes on from the section under the thrust alone: the
  // uniform strain that carries it, at no curvature.
  double from_phi = 0.0, from = m.ThrustUniformStrain;
  if (p > 1) {
    from_phi = m.CurvaturePt[t][p - 1];
    from = from_phi * (m.NeutralAxisPt[t][p - 1] - m.rd_Depth / 2.0);
  }
  search.Choose(from_phi, from);
  if (search.Store()) return;
  Write_Records(m, kReport,
                {Runtime_Error_Title(16), "", "Location of neutral axis was not found within 1,000 iterations.",
                 "Convergence for location of neutral axis is not possible."});
  Set_Error_Code(m, "RUN00016", 216);
}

}  // namespace tarvo
