/*
 * Solves for the depth z at which the section's axial force equals thrust t, by Newton steps with
 * a central-difference slope. Each trial runs Compute_Axial_Thrust_Force and reads the force back
 * from StrainState, so that state afterwards belongs to the last trial, not to the stored axis.
 */
#include "mphi/find_neutral_axis.h"

#include <cmath>

#include "engine/errors.h"
#include "engine/report_writers.h"
#include "mphi/compute_axial_thrust_force.h"

namespace tarvo {

namespace {
constexpr int kMaxIterations = 1000;
// The step used when the two side residuals are equal and a Newton step would divide by zero.
constexpr double kFlatStep = 1e-8;
}  // namespace

double fn_Axial_Force_Residual(Model& m, double z, double p) {
  Compute_Axial_Thrust_Force(m, z);
  return m.StrainState.AxialForce - p;
}

void Find_Neutral_Axis(Model& m, int t) {
  const bool si = m.SectionUnitsCode == 2;
  // The SI values are the inch values times 0.0254, so 1e-7 becomes 2.54e-9.
  const double delta = si ? 2.54e-9 : 1e-7;
  const double tolerance = si ? 2.54e-8 : 1e-6;
  const double thrust = m.MPhiThrust[t];
  m.b_StopCurve = false;

  double z = m.rd_Depth / 2.0;
  double best_z = z;
  double best_f = fn_Axial_Force_Residual(m, z, thrust);
  for (int k = 1;; ++k) {
    const double f = fn_Axial_Force_Residual(m, z, thrust);
    const double f_below = fn_Axial_Force_Residual(m, z - delta, thrust);
    const double f_above = fn_Axial_Force_Residual(m, z + delta, thrust);
    if (k == 1 || std::fabs(f) < std::fabs(best_f)) {
      best_z = z;
      best_f = f;
    }
    const double slope = (f_above - f_below) / (2.0 * delta);
    // A residual of 50 with slope 100 moves z by -0.5.
    const double step = slope != 0.0 ? -f / slope : kFlatStep;
    const double z_new = z + step;
    // A residual that is not a number never converges: stop at the limit as well.
    if (k >= kMaxIterations || !std::isfinite(z_new)) {
      Write_Records(m, kReport,
                    {Runtime_Error_Title(16), "",
                     "Location of neutral axis was not found within 1,000 iterations.",
                     "Convergence for location of neutral axis is not possible."});
      // The axis table keeps its earlier entry on this path, so the error code must be checked
      // before the entry is used.
      Set_Error_Code(m, "RUN00016", 216);
      return;
    }
    if (std::fabs(step) > tolerance) {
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
}

}  // namespace tarvo
