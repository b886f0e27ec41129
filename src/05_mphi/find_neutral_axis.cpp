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
// What a depth a search ended on is: no balance; a balance whose moment has
// the curvature's sign; a balance of the other sign.
constexpr int kNoBalance = 0, kBending = 1, kReversed = -1;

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
// by the strain at mid-depth, e = phi (z - D/2), whose change from point to
// point stays small wherever the neutral axis goes (its depth is a strain
// divided by the curvature: far outside the section at small curvatures and
// in tension). Every strip strain moves with e one for one, so the strains at
// which a strip crushes or cracks, or its cable breaks (the residual's jumps,
// all downwards as e grows) are known values of e; between two of them the
// residual is smooth.
// The walk from the previous point's e visits those pieces outward, nearest
// first, and a change of sign within a piece brackets a balance: none between
// the previous state and the one stored, however narrow the piece.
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
    Set_Jumps();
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

  // Chooses the balance that continues the curve from the previous point's
  // mid-depth strain `from`: of the balances nearer it than Newton's (all of
  // them when Newton's does not bend the curvature's way) the nearest that
  // bends the curvature's way; else Newton's; else the nearest of the other
  // sign. Newton's stands without a walk where no jump lies nearer `from`
  // than it does: the residual is smooth there and crosses zero once.
  void Choose(double from) {
    if (!(phi_ != 0.0) || !std::isfinite(from)) return;
    double reach = std::numeric_limits<double>::infinity();
    if (newton_kind_ == kBending) {
      const double gap = std::fabs(E_Of(newton_.stored) - from);
      if (!Jump_Within(from, gap)) return;
      // Newton's own balance, found again by the walk, keeps Newton's depth.
      reach = gap - 2.0 * Strain_Tolerance();
      if (!(reach > 0.0)) return;
    }
    Walk(from, reach);
  }

  // Stores the balance chosen, with its strip state; false when none was found.
  bool Store() {
    if (have_walked_bending_) return Store_Walked(walked_);
    if (newton_kind_ == kBending) return Store_Newton();
    if (have_walked_reversed_ &&
        (newton_kind_ != kReversed || walked_reversed_distance_ < newton_reversed_distance_))
      return Store_Walked(walked_reversed_);
    if (newton_kind_ == kReversed) return Store_Newton();
    return false;
  }

  // The previous point's distance for Newton's reversed balance.
  void Set_Reference(double from) {
    if (newton_kind_ == kReversed && phi_ != 0.0) newton_reversed_distance_ = std::fabs(E_Of(newton_.stored) - from);
  }

  double E_Of(double z) const { return phi_ * (z - middle_); }
  bool Newton_Bends() const { return newton_kind_ == kBending; }

 private:
  static constexpr int kMaxJumps = 6;
  // A depth a search ended on: the depth stored, the evaluation (depth and
  // cracking depth) whose strip state the moment comes from, and that moment.
  struct Balance {
    double stored, state_z, state_crack, moment;
  };

  double Z_Of(double e) const { return middle_ + e / phi_; }
  double R(double e) {
    state_is_newtons_ = false;
    return fn_Axial_Force_Residual(m_, Z_Of(e), thrust_);
  }
  double Strain_Tolerance() const { return std::fabs(phi_) * tolerance_; }

  // The strip strains at which a strip's stress jumps: the concrete's crushing
  // (the plain and cover concrete's, and the confined core's ultimate strain)
  // and cracking, the bottom fibre's cracking strain, which cracks every strip
  // in tension at once, the strands' step between their two branches and the
  // fibre cables' break.
  void Set_Jumps() {
    if (m_.Section_Material_Class == 1) return;
    // The strands' curves step where their straight part meets the curved
    // one; a fibre cable's stress drops to nothing where it breaks.
    const double kink = fn_Strand_Step_Strain(m_.Material_Model_Code,
                                              m_.Pile_Sections[m_.i_CurrentSection].i_StrandSizeOf[1],
                                              m_.SectionUnitsCode);
    if (kink > 0.0) {
      const double initial =
          m_.b_CrackedByAxialTension ? m_.AxialTensionSteelStrain : m_.PrestressingStrainInSteel;
      strand_jumps_[0] = kink - initial;
      strand_jumps_[1] = -kink - initial;
      strand_jump_count_ = 2;
    }
    jumps_[jump_count_++] = 0.0038;
    if (m_.Section_Kind == kKindRectangularConfined || m_.Section_Kind == kKindDrilledShaftConfined)
      jumps_[jump_count_++] = m_.ConfinedUltimateStrain;
    if (!m_.b_CrackedByAxialTension && m_.ConcretePeakStrain > 0.0) {
      crack_jump_ = jump_count_;
      jumps_[jump_count_++] = m_.ConcreteCrackingStrain;
      bottom_ = m_.ConcreteCrackingStrain - m_.PrestressingStrainInConcrete + phi_ * middle_;
    }
  }

  // The nearest e beyond x (direction dir) at which some strip's stress jumps,
  // or infinity that way.
  double Next_Jump(double x, int dir) const {
    double best = std::numeric_limits<double>::infinity();
    const int n = std::clamp(m_.NumSlices, 0, kMaxStrips);
    const auto consider = [&](double e) {
      const double d = (e - x) * dir;
      if (d > kPastJump && d < best) best = d;
    };
    for (int j = 0; j < jump_count_; ++j)
      for (int i = 1; i <= n; ++i) {
        const double e = jumps_[j] - phi_ * (middle_ - m_.SliceCentroid[i]);
        // A strip cracks alone only where the bottom fibre has not cracked them all.
        if (j == crack_jump_ && e < bottom_) continue;
        consider(e);
      }
    if (crack_jump_ >= 0) consider(bottom_);
    for (int j = 0; j < strand_jump_count_; ++j)
      for (int i = 1; i <= n; ++i)
        if (m_.RebarSliceArea[i] > 0.0) consider(strand_jumps_[j] - phi_ * (middle_ - m_.SliceCentroid[i]));
    return x + dir * best;
  }

  bool Jump_Within(double from, double gap) const {
    const double up = Next_Jump(from, 1), down = Next_Jump(from, -1);
    return up - from <= gap + kPastJump || from - down <= gap + kPastJump;
  }

  // One direction of the walk: where it has got to, the residual there (or
  // only its sign, known across a downward jump), and whether it is done.
  struct Side {
    int dir;
    double at, f;
    bool sign_only, done;
  };

  void Walk(double from, double reach) {
    // Past every strip's last change of law the residual no longer changes.
    const double bound = kStrainReach + std::fabs(phi_) * m_.rd_Depth;
    const double f0 = R(from);
    Side sides[2] = {{1, from, f0, false, false}, {-1, from, f0, false, false}};
    for (;;) {
      Side* s = nullptr;
      for (Side& c : sides)
        if (!c.done && (s == nullptr || std::fabs(c.at - from) < std::fabs(s->at - from))) s = &c;
      if (s == nullptr) return;
      // As far as the nearest bending balance found, and never past the bound.
      double cap = from + s->dir * reach;
      if ((cap - s->dir * bound) * s->dir > 0.0) cap = s->dir * bound;
      if ((s->at - cap) * s->dir >= 0.0) {
        s->done = true;
        continue;
      }
      const double jump = Next_Jump(s->at, s->dir);
      const bool last = !((jump - cap) * s->dir < 0.0);
      const double end = last ? cap : jump - s->dir * kPastJump;
      const double f_end = R(end);
      if (Opposite(s->f, f_end)) {
        if (s->sign_only) {
          s->f = R(s->at);
          s->sign_only = false;
        }
        if (Opposite(s->f, f_end)) {
          const int kind = Root(s->at, s->f, end, f_end, from);
          if (kind == kBending) {
            reach = std::fabs(walked_e_ - from);
            s->done = true;
            continue;
          }
        }
      }
      if (last) {
        s->done = true;
        continue;
      }
      // Across the jump the residual falls as e grows: walking up from below
      // the thrust, or down from above it, its sign stays.
      s->at = jump + s->dir * kPastJump;
      if ((s->dir > 0 && f_end < 0.0) || (s->dir < 0 && f_end > 0.0)) {
        s->f = f_end;
        s->sign_only = true;
      } else {
        s->f = R(s->at);
        s->sign_only = false;
      }
    }
  }

  static bool Opposite(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

  // The root of the residual in [a, b] (signs opposite, no jump between) by
  // the Illinois rule to the strain tolerance; judged, and kept when it is
  // the nearest of its sign to `from`.
  int Root(double a, double f_a, double b, double f_b, double from) {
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
    const double bending = phi_ < 0.0 ? -moment : moment;
    // The zero force of a section cracked through bends nothing.
    if (std::fabs(bending) <= kResidualSlack * std::fabs(f) * m_.rd_Depth / 2.0) return kNoBalance;
    const double distance = std::fabs(e - from);
    if (bending > 0.0) {
      if (!have_walked_bending_ || distance < std::fabs(walked_e_ - from)) {
        walked_ = {Z_Of(e), Z_Of(e), Z_Of(e), moment};
        walked_e_ = e;
        have_walked_bending_ = true;
      }
      return kBending;
    }
    if (!have_walked_reversed_ || distance < walked_reversed_distance_) {
      walked_reversed_ = {Z_Of(e), Z_Of(e), Z_Of(e), moment};
      walked_reversed_distance_ = distance;
      have_walked_reversed_ = true;
    }
    return kReversed;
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
    const double bending = phi_ < 0.0 ? -b.moment : b.moment;
    const double moment_allowed = allowed * m_.rd_Depth / 2.0;
    if (std::fabs(bending) <= moment_allowed) return untouched;  // the zero force of a section cracked through
    newton_ = b;
    newton_kind_ = bending > 0.0 ? kBending : kReversed;
    return untouched;
  }

  // Whether some strip's stress jumps between the least and the largest of
  // three depths (a curvature of 0 has no strain to judge by: then yes).
  bool Jump_Between(double a, double b, double c) const {
    if (!(phi_ != 0.0)) return true;
    const double lo = std::min({E_Of(a), E_Of(b), E_Of(c)}), hi = std::max({E_Of(a), E_Of(b), E_Of(c)});
    return Next_Jump(lo - 2.0 * kPastJump, 1) <= hi + 2.0 * kPastJump;
  }

  bool Store_Newton() {
    if (!state_is_newtons_) fn_Axial_Force_Residual(m_, newton_.state_z, thrust_, newton_.state_crack);
    m_.NeutralAxisPt[t_][m_.CurPoint] = newton_.stored;
    return true;
  }

  bool Store_Walked(const Balance& b) {
    fn_Axial_Force_Residual(m_, b.stored, thrust_);
    m_.NeutralAxisPt[t_][m_.CurPoint] = b.stored;
    return true;
  }

  Model& m_;
  const int t_;
  const double thrust_, delta_, tolerance_, phi_, middle_;
  std::array<double, kMaxJumps> jumps_{};
  int jump_count_ = 0;
  std::array<double, 2> strand_jumps_{};
  int strand_jump_count_ = 0;
  int crack_jump_ = -1;  // which of jumps_ is the cracking strain
  double bottom_ = 0.0;   // e at which the bottom fibre cracks
  Balance newton_{}, walked_{}, walked_reversed_{};
  int newton_kind_ = kNoBalance;
  double walked_e_ = 0.0, walked_reversed_distance_ = 0.0;
  double newton_reversed_distance_ = std::numeric_limits<double>::infinity();
  bool have_walked_bending_ = false, have_walked_reversed_ = false;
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
  // The first point keeps Newton's balance where it bends the curvature's
  // way; else the one nearest no strain at mid-depth.
  double from = 0.0;
  if (p > 1) {
    from = m.CurvaturePt[t][p - 1] * (m.NeutralAxisPt[t][p - 1] - m.rd_Depth / 2.0);
  }
  search.Set_Reference(from);
  if (p > 1 || !search.Newton_Bends()) search.Choose(from);
  if (search.Store()) return;
  Write_Records(m, kReport,
                {Runtime_Error_Title(16), "", "Location of neutral axis was not found within 1,000 iterations.",
                 "Convergence for location of neutral axis is not possible."});
  Set_Error_Code(m, "RUN00016", 216);
}

}  // namespace tarvo
