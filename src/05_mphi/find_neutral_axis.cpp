#include "05_mphi/find_neutral_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "05_mphi/compute_axial_thrust_force.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
constexpr int kMaxIterations = 1000;
constexpr double kFlatStep = 1e-8;
constexpr int kNewtonIterations = 100;  // Newton steps before the bracket is bisected
constexpr int kBisections = 200;        // halvings of a bracket, far more than any depth needs

// Bisection of [lo, hi] (force below and above the thrust) to the tolerance,
// within `budget` evaluations; stores the depth and leaves the strip state there.
bool Bisect(Model& m, double thrust, double lo, double hi, double tolerance, int budget) {
  for (int i = 0; i < budget; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (std::fabs(hi - lo) <= tolerance) {
      fn_Axial_Force_Residual(m, mid, thrust);
      m.NeutralAxisPt[m.CurThrust][m.CurPoint] = mid;
      return true;
    }
    if (fn_Axial_Force_Residual(m, mid, thrust) > 0.0)
      hi = mid;
    else
      lo = mid;
  }
  return false;
}

// One search for the depth of thrust t at the current point, with the depths
// it has tried and their residuals: a failed Newton search leaves its
// brackets to the fallback.
class Search {
 public:
  Search(Model& m, int t)
      : m_(m),
        t_(t),
        thrust_(m.MPhiThrust[t]),
        delta_(m.SectionUnitsCode == 2 ? 2.54e-9 : 1e-7),
        tolerance_(m.SectionUnitsCode == 2 ? 2.54e-8 : 1e-6) {}

  // Newton's method from z with a central-difference slope, for at most
  // `iterations` steps; true with the depth stored. With `bisect_bracket`, a
  // bracket found by the 100th step is bisected (the first search's rescue).
  bool Newton(double z, int iterations, bool bisect_bracket) {
    double best_z = z;
    double best_f = fn_Axial_Force_Residual(m_, z, thrust_);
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
        return Bisect(m_, thrust_, z_below, z_above, tolerance_, iterations - k);
      }
      const double slope = (f_above - f_below) / (2.0 * delta_);
      const double step = slope != 0.0 ? -f / slope : kFlatStep;
      const double z_new = z + step;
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
      m_.NeutralAxisPt[t_][m_.CurPoint] = z_new;
      return true;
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

  // Bisects every change of sign between neighbouring depths tried, the
  // nearest to `near` first, and stores the first that balances the thrust.
  // Crushing or cracking strips make the force jump, so a change of sign may be
  // a jump rather than a balance: the bisected depth counts only where a Newton
  // step from it stays within the tolerance.
  bool Close_Brackets(double near) {
    std::sort(tried_.begin(), tried_.begin() + count_, [](const Tried& a, const Tried& b) { return a.z < b.z; });
    std::array<std::pair<double, int>, kLogSize> order;  // distance from `near`, left index
    int brackets = 0;
    for (int i = 0; i + 1 < count_; ++i)
      if ((tried_[i].f < 0.0 && tried_[i + 1].f > 0.0) || (tried_[i].f > 0.0 && tried_[i + 1].f < 0.0)) {
        const double a = tried_[i].z, b = tried_[i + 1].z;
        order[brackets++] = {near < a ? a - near : near > b ? near - b : 0.0, i};
      }
    std::sort(order.begin(), order.begin() + brackets);
    for (int j = 0; j < brackets; ++j) {
      const int i = order[j].second;
      if (Balance_In(tried_[i].z, tried_[i].f, tried_[i + 1].z)) return true;
    }
    return false;
  }

 private:
  static constexpr int kScanSteps = 100;
  static constexpr int kLogSize = kMaxIterations + kNewtonIterations + kScanSteps + 1;
  struct Tried {
    double z, f;  // a depth and its residual
  };

  void Note(double z, double f) {
    if (count_ < kLogSize && std::isfinite(z) && std::isfinite(f)) tried_[count_++] = {z, f};
  }

  // Bisection of [a, b], whose ends have residuals of opposite signs (f_a at a).
  bool Balance_In(double a, double f_a, double b) {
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
    if (slope == 0.0) return false;
    const double step = -f / slope;
    if (!std::isfinite(step) || std::fabs(step) > tolerance_) return false;
    m_.NeutralAxisPt[t_][m_.CurPoint] = z + step;
    return true;
  }

  Model& m_;
  const int t_;
  const double thrust_, delta_, tolerance_;
  std::array<Tried, kLogSize> tried_;  // left unset: only the first count_ are read
  int count_ = 0;
};
}  // namespace

double fn_Axial_Force_Residual(Model& m, double z, double p) { return fn_Axial_Force_Residual(m, z, p, z); }

double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth) {
  Compute_Axial_Thrust_Force(m, z, crack_depth);
  return m.StrainState.AxialForce - p;
}

void Find_Neutral_Axis(Model& m, int t) {
  m.b_StopCurve = false;
  Search search(m, t);
  const double middle = m.rd_Depth / 2.0;
  if (search.Newton(middle, kMaxIterations, true)) return;
  // From mid-depth Newton can land where the whole section has crushed and the
  // force no longer changes; the previous point's depth lies near the balance.
  // Failing that, a balance is looked for between the depths tried.
  const int p = m.CurPoint;
  const double previous = p > 1 ? m.NeutralAxisPt[t][p - 1] : middle;
  if (previous != middle && std::isfinite(previous) && search.Newton(previous, kNewtonIterations, false)) return;
  search.Scan_Depth();
  if (search.Close_Brackets(previous)) return;
  Write_Records(m, kReport,
                {Runtime_Error_Title(16), "", "Location of neutral axis was not found within 1,000 iterations.",
                 "Convergence for location of neutral axis is not possible."});
  Set_Error_Code(m, "RUN00016", 216);
}

}  // namespace tarvo
