#include "05_mphi/find_neutral_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "05_mphi/compute_axial_thrust_force.h"
#include "05_mphi/compute_section_moment.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
constexpr int kMaxIterations = 1000;
constexpr double kFlatStep = 1e-8;
constexpr int kNewtonIterations = 100;  // Newton steps before the bracket is bisected
constexpr int kBisections = 200;        // halvings of a bracket, far more than any depth needs
// A balance's residual may be as large as the force change over this many
// depth tolerances: Newton stops within one, and one-sided slopes differ at a kink.
constexpr double kResidualSlack = 10.0;
// A first Newton step from the previous depth that lands within this fraction
// of the way from the balance found from mid-depth heads for that balance.
constexpr double kHeading = 0.1;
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

// One search for the depth of thrust t at the current point, with the depths
// it has tried and their residuals: a failed Newton search leaves its
// brackets to the fallback. Every depth a search ends on is judged before it
// counts (a crushing or cracking strip makes the force jump, and a section
// cracked through balances nothing at the zero force of a sliver), and of the
// balances found the one that continues the curve is stored.
class Search {
 public:
  Search(Model& m, int t, double previous)
      : m_(m),
        t_(t),
        thrust_(m.MPhiThrust[t]),
        delta_(m.SectionUnitsCode == 2 ? 2.54e-9 : 1e-7),
        tolerance_(m.SectionUnitsCode == 2 ? 2.54e-8 : 1e-6),
        previous_(previous) {}

  // Newton's method from z with a central-difference slope, for at most
  // `iterations` steps; true when it ended on a depth judged a balance. With
  // `bisect_bracket`, a bracket found by the 100th step is bisected (the first
  // search's rescue). With `stop_at_found`, a first step that lands next to
  // the balance found before ends the search: it leads there.
  bool Newton(double z, int iterations, bool bisect_bracket, bool stop_at_found = false) {
    const double start = z;
    double best_z = z;
    double best_f = 0.0;
    // Depths known to give too much and too little force, for the bisection.
    bool have_above = false, have_below = false;
    double z_above = 0.0, z_below = 0.0;
    for (int k = 1;; ++k) {
      const double f = fn_Axial_Force_Residual(m_, z, thrust_);
      Note(z, f);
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
      if (bisect_bracket && k == kNewtonIterations && have_above && have_below) {
        // Newton cycles on a force that is piecewise flat (yielded steel, cracked
        // concrete): bisect the bracket it has found instead of failing.
        const double mid = Bisect(m_, thrust_, z_below, z_above, tolerance_, iterations - k);
        if (!std::isfinite(mid)) return false;
        // The strip state is the midpoint's, as stored.
        const double moment = fn_Section_Moment(m_);
        const double f_mid = fn_Axial_Force_Residual(m_, mid, thrust_);
        const double f_below_mid = fn_Axial_Force_Residual(m_, mid - delta_, thrust_, mid);
        const double f_above_mid = fn_Axial_Force_Residual(m_, mid + delta_, thrust_, mid);
        return Judge({mid, mid, mid, moment, 0.0}, f_mid, f_below_mid, f_above_mid) != kNoBalance;
      }
      const double slope = (f_above - f_below) / (2.0 * delta_);
      const double step = slope != 0.0 ? -f / slope : kFlatStep;
      const double z_new = z + step;
      if (stop_at_found && k == 1 && have_bending_ &&
          std::fabs(z_new - bending_.stored) <= kHeading * std::fabs(bending_.stored - start))
        return false;
      // A residual that is not a number never converges: stop at the limit as well.
      if (k >= iterations || !std::isfinite(z_new)) return false;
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
      return Judge({z_new, z + delta_, z, fn_Section_Moment(m_), slope}, f, f_below, f_above) != kNoBalance;
    }
  }

  // The residual at every strip boundary from the compression edge to the
  // other edge: changes of sign that neither Newton search came near.
  void Scan_Depth() {
    const double depth = m_.rd_Depth;
    for (int i = 0; i <= kScanSteps; ++i) {
      const double z = depth * i / kScanSteps;
      Note(z, fn_Axial_Force_Residual(m_, z, thrust_));
    }
  }

  // Bisects the changes of sign between neighbouring depths tried, the nearest
  // to the previous depth first, until one gives a balance that bends the way
  // of the curvature (or none is nearer than the one found before).
  void Close_Brackets() {
    std::sort(tried_.begin(), tried_.begin() + count_, [](const Tried& a, const Tried& b) { return a.z < b.z; });
    std::array<std::pair<double, int>, kLogSize> order;  // distance from the previous depth, left index
    int brackets = 0;
    for (int i = 0; i + 1 < count_; ++i)
      if ((tried_[i].f < 0.0 && tried_[i + 1].f > 0.0) || (tried_[i].f > 0.0 && tried_[i + 1].f < 0.0)) {
        const double a = tried_[i].z, b = tried_[i + 1].z;
        order[brackets++] = {previous_ < a ? a - previous_ : previous_ > b ? previous_ - b : 0.0, i};
      }
    std::sort(order.begin(), order.begin() + brackets);
    for (int j = 0; j < brackets; ++j) {
      if (have_bending_ && order[j].first >= std::fabs(bending_.stored - previous_)) return;
      const int i = order[j].second;
      if (Balance_In(tried_[i].z, tried_[i].f, tried_[i + 1].z) == kBending) return;
    }
  }

  // True when a balance that bends the way of the curvature was found within
  // a few tolerances of the previous depth: no other can be nearer.
  bool Near_Previous() const {
    return have_bending_ && std::fabs(bending_.stored - previous_) <= kResidualSlack * tolerance_;
  }

  // True when a balance that bends the way of the curvature was found and no
  // other lies between it and the previous depth: the residual there has the
  // sign the balance's slope gives it, and keeps it on a grid of the depths
  // between (crushing strips make the residual a sawtooth, whose two changes
  // of sign, up across a balance and down at a jump, leave the previous
  // depth's sign as one slope gives it). The depths looked at are kept for
  // the brackets.
  bool Settled() {
    if (!have_bending_) return false;
    const double gap = previous_ - bending_.stored;
    if (!std::isfinite(previous_) || m_.CurPoint <= 1 || std::fabs(gap) <= kResidualSlack * tolerance_) return true;
    const double f = fn_Axial_Force_Residual(m_, previous_, thrust_);
    Note(previous_, f);
    if (bending_.slope == 0.0) return true;
    if (f * bending_.slope * gap < 0.0) return false;
    const int steps = std::clamp(static_cast<int>(std::ceil(std::fabs(gap) / m_.rd_Depth * kGridPerDepth)),
                                 kGridLeast, kGridPerDepth);
    for (int i = 1; i < steps; ++i) {
      const double z = previous_ - gap * i / steps;
      const double g = fn_Axial_Force_Residual(m_, z, thrust_);
      Note(z, g);
      if (g * f < 0.0) return false;
    }
    return true;
  }

  // Stores the balance chosen: the one that bends the way of the curvature
  // nearest the previous depth, or else the first found, whose moment then
  // ends the curve. The strip state is left as the balance's own search left
  // it. False when no depth balances the thrust.
  bool Store() {
    if (!have_bending_ && !have_reversed_) return false;
    const Balance& b = have_bending_ ? bending_ : reversed_;
    fn_Axial_Force_Residual(m_, b.state_z, thrust_, b.state_crack);
    m_.NeutralAxisPt[t_][m_.CurPoint] = b.stored;
    return true;
  }

 private:
  static constexpr int kScanSteps = 100;
  // The grid between the previous depth and a balance: this many steps over
  // the section's depth (a quarter of a strip), and at least the least.
  static constexpr int kGridPerDepth = 400, kGridLeast = 20;
  static constexpr int kLogSize = kMaxIterations + kNewtonIterations + kScanSteps + kGridPerDepth + 2;
  struct Tried {
    double z, f;  // a depth and its residual
  };
  // A depth a search ended on: the depth stored, the evaluation (depth and
  // cracking depth) whose strip state the moment comes from, that moment, and
  // the slope of the residual there.
  struct Balance {
    double stored, state_z, state_crack, moment, slope;
  };

  void Note(double z, double f) {
    if (count_ < kLogSize && std::isfinite(z) && std::isfinite(f)) tried_[count_++] = {z, f};
  }

  // Whether the depth a search ended on is a bending state of the section,
  // from its last iterate z (the residual f, and f_below and f_above a
  // difference step either side): the residual at z and at the stored depth
  // lies within what the tolerance allows on the smaller one-sided slope (a
  // jump within the difference step leaves the other side's slope), and the
  // moment is more than such a residual could make. A balance whose moment
  // has the curvature's sign is kept if nearer the previous depth than the
  // one kept before; one of the other sign only when none was found before.
  int Judge(Balance b, double f, double f_below, double f_above) {
    const double slope = std::min(std::fabs(f - f_below), std::fabs(f_above - f)) / delta_;
    const double allowed = kResidualSlack * tolerance_ * slope;
    if (!(slope > 0.0) || !std::isfinite(slope) || !(std::fabs(f) <= allowed)) return kNoBalance;
    if (b.stored != b.state_crack && !(std::fabs(fn_Axial_Force_Residual(m_, b.stored, thrust_)) <= allowed))
      return kNoBalance;
    if (b.slope == 0.0) b.slope = f_above - f_below;
    const double bending = m_.CurvaturePt[t_][m_.CurPoint] < 0.0 ? -b.moment : b.moment;
    const double moment_allowed = allowed * m_.rd_Depth / 2.0;
    if (std::fabs(bending) <= moment_allowed) return kNoBalance;  // the zero force of a section cracked through
    if (bending > 0.0) {
      // Two searches ending on one balance keep the first one's depth.
      if (!have_bending_ ||
          std::fabs(b.stored - previous_) < std::fabs(bending_.stored - previous_) - 2.0 * tolerance_) {
        bending_ = b;
        have_bending_ = true;
      }
      return kBending;
    }
    if (!have_reversed_) {
      reversed_ = b;
      have_reversed_ = true;
    }
    return kReversed;
  }

  // Bisection of [a, b], whose ends have residuals of opposite signs (f_a at
  // a), then a Newton step from the depth found, judged as a search's end.
  int Balance_In(double a, double f_a, double b) {
    const bool rising = f_a < 0.0;
    for (int i = 0; i < kBisections && std::fabs(b - a) > tolerance_; ++i) {
      const double mid = 0.5 * (a + b);
      const double f = fn_Axial_Force_Residual(m_, mid, thrust_);
      if (f == 0.0) {
        a = b = mid;
      } else if ((f < 0.0) == rising) {
        a = mid;
      } else {
        b = mid;
      }
    }
    const double z = 0.5 * (a + b);
    const double f = fn_Axial_Force_Residual(m_, z, thrust_);
    const double f_below = fn_Axial_Force_Residual(m_, z - delta_, thrust_, z);
    const double f_above = fn_Axial_Force_Residual(m_, z + delta_, thrust_, z);
    const double slope = (f_above - f_below) / (2.0 * delta_);
    // As in Newton's search, a flat residual is no sign of equilibrium.
    if (slope == 0.0) return kNoBalance;
    const double step = -f / slope;
    if (!std::isfinite(step) || std::fabs(step) > tolerance_) return kNoBalance;
    return Judge({z + step, z + delta_, z, fn_Section_Moment(m_), slope}, f, f_below, f_above);
  }

  Model& m_;
  const int t_;
  const double thrust_, delta_, tolerance_, previous_;
  std::array<Tried, kLogSize> tried_;  // left unset: only the first count_ are read
  int count_ = 0;
  Balance bending_{}, reversed_{};
  bool have_bending_ = false, have_reversed_ = false;
};
}  // namespace

double fn_Axial_Force_Residual(Model& m, double z, double p) { return fn_Axial_Force_Residual(m, z, p, z); }

double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth) {
  Compute_Axial_Thrust_Force(m, z, crack_depth);
  return m.StrainState.AxialForce - p;
}

void Find_Neutral_Axis(Model& m, int t) {
  m.b_StopCurve = false;
  const double middle = m.rd_Depth / 2.0;
  const int p = m.CurPoint;
  const double previous = p > 1 ? m.NeutralAxisPt[t][p - 1] : middle;
  Search search(m, t, previous);
  // From mid-depth first. Newton can land where the whole section has crushed
  // and the force no longer changes, on a jump, or on a far balance where
  // crushing strips make several; the previous point's depth lies near the
  // balance that continues the curve. Failing that, a balance is looked for
  // between the depths tried.
  search.Newton(middle, kMaxIterations, true);
  if (p > 1 && previous != middle && std::isfinite(previous) && !search.Near_Previous()) {
    search.Newton(previous, kNewtonIterations, false, true);
  }
  if (!search.Settled()) {
    search.Scan_Depth();
    search.Close_Brackets();
  }
  if (search.Store()) return;
  Write_Records(m, kReport,
                {Runtime_Error_Title(16), "", "Location of neutral axis was not found within 1,000 iterations.",
                 "Convergence for location of neutral axis is not possible."});
  Set_Error_Code(m, "RUN00016", 216);
}

}  // namespace tarvo
