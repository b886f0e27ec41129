#include "05_mphi/find_thrust_axis.h"

#include <algorithm>
#include <cmath>

#include "05_mphi/compute_axial_thrust_force.h"
#include "05_mphi/compute_section_moment.h"

namespace tarvo {

namespace {

// A strain gradient this small beside the strain makes the state uniform for
// every force and moment the axis depends on, while the evaluation still
// works on a curvature and a neutral-axis depth as every other one does.
constexpr double kGradient = 1e-10;
// The strain of the symmetry test: within the initial elastic range of every material.
constexpr double kProbeStrain = 1e-5;
// A resultant within this fraction of the depth of mid-depth lies on it:
// mirrored strips cancel to round-off, an off-centre cage moves it by a
// fraction of its offset.
constexpr double kRoundOff = 1e-9;
// Uniform strains tried for the thrust: far past yield and crushing, on a grid
// fine near 0 where the concrete's force changes fastest.
constexpr double kStrainBound = 0.02;
constexpr int kGridSteps = 100;
constexpr int kBisections = 60;
// Where the axis is mid-depth the strain only places the state a curve starts
// from among the strains at which the laws jump: half the halvings suffice.
constexpr int kStateBisections = 30;

struct Uniform_State {
  double force, moment;  // axial force, moment about mid-depth
};

// The section at the uniform strain e: a curvature of kGradient |e| / D with
// the neutral axis where the strain at mid-depth is e.
Uniform_State Evaluate(Model& m, int t, double e) {
  const double depth = m.rd_Depth;
  const double phi = kGradient * std::fabs(e) / depth;
  m.CurvaturePt[t][m.CurPoint] = phi;
  Compute_Axial_Thrust_Force(m, depth / 2.0 + e / phi);
  const double force = m.StrainState.AxialForce;
  return {force, fn_Section_Moment(m)};
}

// The force of the section at no strain: 0, but for the strands' prestress.
double Unstrained_Force(Model& m, int t) {
  m.CurvaturePt[t][m.CurPoint] = 0.0;
  Compute_Axial_Thrust_Force(m, m.rd_Depth / 2.0);
  return m.StrainState.AxialForce;
}

// The first uniform strain, from no strain towards the thrust, whose force
// reaches the thrust, or that of the force nearest it where none up to the
// strain bound does; 0 where the section carries it unstrained. The force
// grows with the strain until a drop (the concrete cracks, or crushes): a
// grid step across which the force fell holds a drop, and the thrust may be
// reached just before it, so the drop is narrowed down until the force before
// it reaches the thrust or the drop is found.
double Uniform_Strain(Model& m, int t, int bisections) {
  const double thrust = m.MPhiThrust[t];
  if (!(m.rd_Depth > 0.0)) return 0.0;
  const double unstrained = Unstrained_Force(m, t);
  if (thrust == unstrained) return 0.0;
  // A prestressed section unstrained carries its strands' tension: the strain
  // that carries a thrust may be of the other sign than the thrust.
  const double sign = thrust > unstrained ? 1.0 : -1.0;
  auto reaches = [&](double force) { return sign * force >= sign * thrust; };
  auto crossing = [&](double lo, double hi) {  // the force reaches the thrust at hi, not at lo
    for (int i = 0; i < bisections; ++i) {
      const double mid = 0.5 * (lo + hi);
      (reaches(Evaluate(m, t, mid).force) ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
  };
  double lo = 0.0, lo_force = unstrained, best_e = 0.0, best_force = unstrained;
  for (int k = 1; k <= kGridSteps; ++k) {
    const double x = static_cast<double>(k) / kGridSteps;
    const double e = sign * kStrainBound * x * x;
    const double force = Evaluate(m, t, e).force;
    if (!std::isfinite(force)) break;
    if (reaches(force)) return crossing(lo, e);
    if (k > 1 && sign * force < sign * lo_force) {
      double a = lo, fa = lo_force, b = e;
      for (int i = 0; i < bisections; ++i) {
        const double mid = 0.5 * (a + b);
        const double fm = Evaluate(m, t, mid).force;
        if (reaches(fm)) return crossing(a, mid);
        if (sign * fm >= sign * fa) {
          a = mid, fa = fm;
        } else {
          b = mid;
        }
      }
    }
    if (sign * force > sign * best_force) best_e = e, best_force = force;
    lo = e;
    lo_force = force;
  }
  return best_e;
}

// Whether the section's forces under a uniform strain of the thrust's sign
// have their resultant off mid-depth (a section not symmetric about it).
bool Off_Centre(Model& m, int t) {
  const double thrust = m.MPhiThrust[t];
  if (thrust == 0.0 || !(m.rd_Depth > 0.0)) return false;
  const Uniform_State probe = Evaluate(m, t, (thrust > 0.0 ? 1.0 : -1.0) * kProbeStrain);
  return std::fabs(probe.moment) > kRoundOff * std::fabs(probe.force) * m.rd_Depth;
}

// The height above mid-depth of the resultant of the section's forces at
// the uniform strain e.
double Arm(Model& m, int t, double e) {
  if (e == 0.0) return 0.0;
  const Uniform_State s = Evaluate(m, t, e);
  return s.force != 0.0 && std::isfinite(s.moment / s.force) ? s.moment / s.force : 0.0;
}

}  // namespace

void Find_Thrust_Axis(Model& m, int t) {
  const int thrust = m.CurThrust, point = m.CurPoint;
  m.CurThrust = t;
  m.CurPoint = 1;
  const double curvature = m.CurvaturePt[t][1];
  const bool cracked = m.b_Cracked, yielded = m.b_Yielded;
  const double trial = m.TrialNeutralAxis;
  // The moments of the uniform states are taken about mid-depth.
  m.ThrustAxisArm = 0.0;
  const bool off_centre = Off_Centre(m, t);
  const double uniform = Uniform_Strain(m, t, off_centre ? kBisections : kStateBisections);
  const double arm = off_centre ? Arm(m, t, uniform) : 0.0;
  m.CurvaturePt[t][1] = curvature;
  m.CurThrust = thrust;
  m.CurPoint = point;
  m.b_Cracked = cracked;
  m.b_Yielded = yielded;
  m.TrialNeutralAxis = trial;
  m.ThrustAxisArm = arm;
  m.ThrustUniformStrain = uniform;
}

}  // namespace tarvo
