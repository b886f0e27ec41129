#include "05_mphi/find_neutral_axis.h"

#include <cmath>

#include "05_mphi/compute_axial_thrust_force.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
constexpr int kMaxIterations = 1000;
constexpr double kFlatStep = 1e-8;
constexpr int kNewtonIterations = 100;  // Newton steps before the bracket is bisected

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
}  // namespace

double fn_Axial_Force_Residual(Model& m, double z, double p) { return fn_Axial_Force_Residual(m, z, p, z); }

double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth) {
  Compute_Axial_Thrust_Force(m, z, crack_depth);
  return m.StrainState.AxialForce - p;
}

void Find_Neutral_Axis(Model& m, int t) {
  const bool si = m.SectionUnitsCode == 2;
  const double delta = si ? 2.54e-9 : 1e-7;
  const double tolerance = si ? 2.54e-8 : 1e-6;
  const double thrust = m.MPhiThrust[t];
  m.b_StopCurve = false;

  double z = m.rd_Depth / 2.0;
  double best_z = z;
  double best_f = fn_Axial_Force_Residual(m, z, thrust);
  // Depths known to give too much and too little force, for the fallback.
  bool have_above = false, have_below = false;
  double z_above = 0.0, z_below = 0.0;
  for (int k = 1;; ++k) {
    const double f = fn_Axial_Force_Residual(m, z, thrust);
    if (f > 0.0 && (!have_above || z < z_above)) have_above = true, z_above = z;
    if (f < 0.0 && (!have_below || z > z_below)) have_below = true, z_below = z;
    // The difference evaluations keep the cracking test at z: a crack that
    // opened between z - delta and z + delta would make the slope a jump.
    const double f_below = fn_Axial_Force_Residual(m, z - delta, thrust, z);
    const double f_above = fn_Axial_Force_Residual(m, z + delta, thrust, z);
    if (k == 1 || std::fabs(f) < std::fabs(best_f)) {
      best_z = z;
      best_f = f;
    }
    if (k == kNewtonIterations && have_above && have_below) {
      // Newton cycles on a force that is piecewise flat (yielded steel, cracked
      // concrete): bisect the bracket it has found instead of failing.
      if (Bisect(m, thrust, z_below, z_above, tolerance, kMaxIterations - k)) return;
      break;
    }
    const double slope = (f_above - f_below) / (2.0 * delta);
    const double step = slope != 0.0 ? -f / slope : kFlatStep;
    const double z_new = z + step;
    // A residual that is not a number never converges: stop at the limit as well.
    if (k >= kMaxIterations || !std::isfinite(z_new)) break;
    // A flat residual moves the depth a little and goes on: its tiny step is no
    // sign of equilibrium.
    if (std::fabs(step) > tolerance || slope == 0.0) {
      z = z_new;
      continue;
    }
    if (std::fabs(f) > std::fabs(best_f)) {
      // An earlier iterate was closer to equilibrium: resume from it.
      z = best_z;
      continue;
    }
    m.NeutralAxisPt[t][m.CurPoint] = z_new;
    return;
  }
  Write_Records(m, kReport,
                {Runtime_Error_Title(16), "", "Location of neutral axis was not found within 1,000 iterations.",
                 "Convergence for location of neutral axis is not possible."});
  Set_Error_Code(m, "RUN00016", 216);
}

}  // namespace tarvo
