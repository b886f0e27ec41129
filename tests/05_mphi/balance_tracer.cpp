#include "05_mphi/balance_tracer.h"

#include <algorithm>
#include <cmath>

#include "05_mphi/compute_section_moment.h"
#include "05_mphi/find_neutral_axis.h"

namespace tarvo::test {

namespace {

// A bracket of a change of sign is bisected to this width of strain.
constexpr double kBracketWidth = 1e-14;
// A bracket is a root where the residual at both its ends is below this share
// of the force scale: a root bisected to kBracketWidth leaves some 1e-5 kips
// even at the steepest falling confined law, while the smallest jump of a law
// (a corner strip of a 100-strip circle cracking) is some 1e-4 of the
// capacity. The steps of the PCI strand laws (0.1 ksi) fall below it: their
// two branches meet there in all but round-off.
constexpr double kJumpShare = 1e-5;
// A balance whose moment is below this share of the force scale times the
// depth, times the strain over the depth as a share of kStrainScale (a moment
// grows with the curvature from nothing), bends nothing: the zero force of a
// section cracked through, whose strips carry nothing.
constexpr double kNoMomentShare = 1e-9;
constexpr double kStrainScale = 0.002;
// The first sub-step from no curvature, as a share of the point's curvature.
constexpr double kFirstShare = 1e-8;
// Moves remembered for the reach of the next sub-step.
constexpr std::size_t kRecentMoves = 10;
// With no recent moves a balance may move by this share of the depth times the
// change of curvature (moving the neutral axis by D/1000); the floor too for a
// balance that has stood still, so that a kink of a law that sets it moving is
// no branch end.
constexpr double kLeastRate = 1e-3;
constexpr int kMostPieces = 64;
// The curvature at which a followed balance vanishes is pinned to this share.
constexpr double kPinnedShare = 1e-13;
// A jump is looked for this share of the sub-step past the curvature pinned.
constexpr double kPastShare = 1e-6;
// Jumps crossed in one sub-step before the trace gives up.
constexpr int kMostJumps = 20;

}  // namespace

Balance_Tracer::Balance_Tracer(Model& m, int t, int slot, Tracer_Settings settings)
    : m_(m),
      t_(t),
      slot_(slot),
      settings_(settings),
      keep_curvature_(m.CurvaturePt[t][slot]),
      keep_point_(m.CurPoint),
      keep_thrust_(m.CurThrust),
      depth_(m.rd_Depth),
      thrust_(m.MPhiThrust[t]) {
  force_scale_ = std::max({std::fabs(m.AxialCompressionCapacity), std::fabs(m.AxialTensionCapacity),
                           std::fabs(thrust_), 1e-12});
}

Balance_Tracer::~Balance_Tracer() {
  m_.CurvaturePt[t_][slot_] = keep_curvature_;
  m_.CurPoint = keep_point_;
  m_.CurThrust = keep_thrust_;
}

double Balance_Tracer::Residual(double phi, double e) {
  m_.CurThrust = t_;
  m_.CurPoint = slot_;
  m_.CurvaturePt[t_][slot_] = phi;
  return fn_Axial_Force_Residual(m_, depth_ / 2.0 + e / phi, thrust_);
}

double Balance_Tracer::Moment(double phi, double e) {
  Residual(phi, e);
  return fn_Section_Moment(m_);
}

bool Balance_Tracer::Bending(double phi, double e) {
  const double spread = std::min(1.0, phi * depth_ / kStrainScale);
  return std::fabs(Moment(phi, e)) > kNoMomentShare * force_scale_ * depth_ * spread;
}

// The force along a fine grid of uniform strains (a curvature 1e-10 of the
// strain over the depth), bisected at the first crossing of the thrust.
double Balance_Tracer::Uniform_Strain() {
  const auto uniform = [&](double e) { return Residual(1e-10 * std::fabs(e) / depth_, e); };
  m_.CurThrust = t_;
  m_.CurPoint = slot_;
  m_.CurvaturePt[t_][slot_] = 0.0;
  const double unstrained = fn_Axial_Force_Residual(m_, depth_ / 2.0, thrust_);
  if (unstrained == 0.0) return 0.0;
  const double sign = unstrained < 0.0 ? 1.0 : -1.0;
  constexpr int kSteps = 20000;
  constexpr double kBound = 0.02;
  double lo = 0.0;
  for (int k = 1; k <= kSteps; ++k) {
    const double e = sign * kBound * k / kSteps;
    if (sign * uniform(e) >= 0.0) {
      double hi = e;
      for (int j = 0; j < 200 && std::fabs(hi - lo) > kBracketWidth * 1e-2; ++j) {
        const double mid = 0.5 * (lo + hi);
        (sign * uniform(mid) >= 0.0 ? hi : lo) = mid;
      }
      return 0.5 * (lo + hi);
    }
    lo = e;
  }
  return 0.0;
}

// A root of the residual between a and b (fa, fb there), bisected; a change of
// sign across a jump of a law is none.
bool Balance_Tracer::Balance_In(double phi, double a, double fa, double b, double fb, double& root) {
  if (fb == 0.0) {
    root = b;
    return Bending(phi, b);
  }
  if (fa == 0.0 || (fa < 0.0) == (fb < 0.0)) return false;
  double lo = a, hi = b, f_lo = fa, f_hi = fb;
  for (int j = 0; j < 200 && std::fabs(hi - lo) > kBracketWidth; ++j) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) break;
    const double f = Residual(phi, mid);
    if (f == 0.0) {
      lo = hi = mid;
      f_lo = f_hi = 0.0;
      break;
    }
    if ((f < 0.0) == (f_lo < 0.0)) {
      lo = mid, f_lo = f;
    } else {
      hi = mid, f_hi = f;
    }
  }
  const double allowed = kJumpShare * force_scale_;
  if (std::fabs(f_lo) > allowed || std::fabs(f_hi) > allowed) return false;
  root = std::fabs(f_lo) <= std::fabs(f_hi) ? lo : hi;
  return Bending(phi, root);
}

// The root at phi nearest `from` within `reach`, scanning outward both ways
// on a grid of settings_.cells cells each way; with `lead_in` the first cell
// is itself scanned on cells halving towards `from` down to kBracketWidth, so
// that a root beside a jump of the law is not lost with the jump in one cell.
bool Balance_Tracer::Nearest_Balance(double phi, double from, double reach, double& root, bool lead_in) {
  const double f_from = Residual(phi, from);
  if (f_from == 0.0 && Bending(phi, from)) {
    root = from;
    return true;
  }
  const double h = reach / settings_.cells;
  std::vector<double> distances;
  if (lead_in)
    for (double d = kBracketWidth; d < h; d *= 2.0) distances.push_back(d);
  for (int j = 1; j <= settings_.cells; ++j) distances.push_back(j * h);
  double x_prev[2] = {from, from}, f_prev[2] = {f_from, f_from};
  for (double d : distances) {
    bool found = false;
    for (int side = 0; side < 2; ++side) {
      const double x = from + (side == 0 ? d : -d);
      const double f = Residual(phi, x);
      double r;
      if (Balance_In(phi, x_prev[side], f_prev[side], x, f, r) &&
          (!found || std::fabs(r - from) < std::fabs(root - from))) {
        root = r;
        found = true;
      }
      x_prev[side] = x;
      f_prev[side] = f;
    }
    if (found) return true;
  }
  return false;
}

// Where the residual first jumps between a and b, going from a (fa, fb the
// residual there): a cell whose midpoint lies off the chord by more than
// half the jump tolerance is halved, both halves in turn, until the jump is
// pinned to kBracketWidth. A smooth residual leaves its chord by its
// curvature only, a quarter as much at each halving; a jump by half its size.
bool Balance_Tracer::First_Jump(double phi, double a, double fa, double b, double fb, double& at) {
  const double allowed = kJumpShare * force_scale_;
  if (std::fabs(b - a) <= kBracketWidth) {
    at = a;
    return std::fabs(fb - fa) > allowed;
  }
  const double mid = 0.5 * (a + b), f_mid = Residual(phi, mid);
  if (std::fabs(f_mid - 0.5 * (fa + fb)) <= 0.5 * allowed) return false;
  return First_Jump(phi, a, fa, mid, f_mid, at) || First_Jump(phi, mid, f_mid, b, fb, at);
}

// The root nearest `from` that the residual reaches from it without a jump,
// either way: cells growing from 1e-12 by a tenth each, out to the strains
// past which no law changes.
bool Balance_Tracer::Balance_Past_Jump(double phi, double from, double& root) {
  const double f_from = Residual(phi, from);
  const double farthest = 0.25 + phi * depth_;
  bool found = false;
  for (double way : {1.0, -1.0}) {
    double a = from, fa = f_from;
    for (double cell = 1e-12; std::fabs(a - from) < farthest; cell *= 1.1) {
      if (found && std::fabs(a - from) >= std::fabs(root - from)) break;
      const double b = a + way * cell, fb = Residual(phi, b);
      double at, r;
      if (First_Jump(phi, a, fa, b, fb, at)) break;
      if (Balance_In(phi, a, fa, b, fb, r) && (!found || std::fabs(r - from) < std::fabs(root - from))) {
        root = r;
        found = true;
        break;
      }
      a = b, fa = fb;
    }
  }
  return found;
}

bool Balance_Tracer::Within_Reach(double& phi, double& e, double next) {
  const double dphi = next - phi;
  const double reach = Reach(dphi);
  // A kink of a law can speed the balance up within one sub-step: pieces of
  // it, each within the same reach, follow it; a fold or a jump with no
  // balance near past it stays out of reach however fine the pieces.
  for (int pieces = 1; pieces <= kMostPieces; pieces *= 2) {
    double x = e;
    bool followed = true;
    for (int i = 1; i <= pieces && followed; ++i) {
      const double q = i == pieces ? next : phi + dphi * i / pieces;
      double r;
      followed = Nearest_Balance(q, x, reach, r);
      if (followed) x = r;
    }
    if (!followed) continue;
    rates_.push_back(std::fabs(x - e) / dphi);
    if (rates_.size() > kRecentMoves) rates_.erase(rates_.begin());
    phi = next;
    e = x;
    return true;
  }
  return false;
}

double Balance_Tracer::Reach(double dphi) const {
  double rate = kLeastRate * depth_;
  for (double r : rates_) rate = std::max(rate, r);
  if (rates_.empty()) rate = std::max(rate, depth_);
  return settings_.far_factor * rate * dphi + settings_.far_strain;
}

bool Balance_Tracer::Step(double& phi, double& e, double next) {
  const double start = phi;
  for (int jumps = 0; jumps <= kMostJumps; ++jumps) {
    if (Within_Reach(phi, e, next)) return true;
    // The followed balance vanished within (phi, next]: pin where, to round-off.
    const double reach = Reach(next - phi);
    double lo = phi, e_lo = e, hi = next;
    while (hi - lo > kPinnedShare * hi) {
      const double mid = 0.5 * (lo + hi);
      double r;
      if (Nearest_Balance(mid, e_lo, reach, r, true)) {
        lo = mid, e_lo = r;
      } else {
        hi = mid;
      }
    }
    // Where a jump of a law swept over the balance, the residual there has
    // jumped a little past that curvature (past the round-off that leaves the
    // balance beside the jump); at a fold it has hardly changed. Past a jump
    // the balance goes on at the root the residual reaches from there with no
    // other jump.
    const double past = std::min(next, hi + kPastShare * (next - start));
    double r;
    if (std::fabs(Residual(past, e_lo)) <= kJumpShare * force_scale_ || !Balance_Past_Jump(past, e_lo, r)) break;
    ++jumps_;
    phi = past;
    e = r;
    if (phi >= next) return true;
  }
  rates_.clear();
  return false;
}

Balance_Tracer::Followed Balance_Tracer::Follow(double phi_a, double e_a, double phi_b) {
  const int k_last = std::max(1, settings_.sub_steps);
  double phi = phi_a, e = e_a;
  for (int k = 1; k <= k_last; ++k) {
    double next;
    if (k == k_last) {
      next = phi_b;
    } else if (phi_a == 0.0) {
      next = phi_b * std::pow(kFirstShare, static_cast<double>(k_last - k) / (k_last - 1));
    } else {
      next = phi_a + (phi_b - phi_a) * k / k_last;
    }
    if (!Step(phi, e, next)) return {false, e, next};
  }
  return {true, e, phi_b};
}

bool Balance_Tracer::Any_Balance(double phi, double near, double& found) {
  // Fine where strains are those of a bending section, coarse out to the
  // strains past which no law changes.
  const double span = phi * depth_;
  struct Band {
    double from, to;
    int cells;
  };
  const Band bands[] = {{-0.25 - span, -0.02 - span, 20000},
                        {-0.02 - span, 0.02 + span, 400000},
                        {0.02 + span, 0.25 + span, 20000}};
  bool any = false;
  for (const Band& band : bands) {
    double x0 = band.from, f0 = Residual(phi, x0);
    for (int i = 1; i <= band.cells; ++i) {
      const double x1 = band.from + (band.to - band.from) * i / band.cells, f1 = Residual(phi, x1);
      double r;
      if (Balance_In(phi, x0, f0, x1, f1, r) && (!any || std::fabs(r - near) < std::fabs(found - near))) {
        found = r;
        any = true;
      }
      x0 = x1, f0 = f1;
    }
  }
  return any;
}

Curve_Check Check_Curve(Model& m, int t, int points, int failed_at, const Tracer_Settings& settings) {
  Curve_Check check;
  check.points = points;
  check.failed_at = failed_at;
  std::vector<double> phi(points + 1), z(points + 1), moment(points + 1);
  for (int p = 1; p <= points; ++p) {
    phi[p] = m.CurvaturePt[t][p];
    z[p] = m.NeutralAxisPt[t][p];
  }
  const double failure_phi = failed_at > 0 ? m.CurvaturePt[t][failed_at] : 0.0;
  Balance_Tracer tracer(m, t, 1, settings);
  const double middle = tracer.Depth() / 2.0;
  double largest = 0.0;
  for (int p = 1; p <= points; ++p) {
    moment[p] = tracer.Moment(phi[p], phi[p] * (z[p] - middle));
    largest = std::max(largest, std::fabs(moment[p]));
  }
  double from_phi = 0.0, from = tracer.Uniform_Strain();
  for (int p = 1; p <= points; ++p) {
    const int jumps = tracer.Jumps();
    const auto followed = tracer.Follow(from_phi, from, phi[p]);
    if (!followed.reached) {
      check.branch_ends.push_back(p);
    } else {
      ++check.compared;
      check.jumps += tracer.Jumps() - jumps;
      const double z_followed = middle + followed.e / phi[p];
      const double m_followed = tracer.Moment(phi[p], followed.e);
      const bool depth = std::fabs(z_followed - z[p]) > 1e-4 * tracer.Depth();
      const bool bending = std::fabs(m_followed - moment[p]) > 5e-5 * largest;
      check.differ_depth += depth;
      check.differ_moment += bending;
      if (depth || bending) {
        ++check.differ;
        check.differences.push_back({p, phi[p], z[p], z_followed, moment[p], m_followed});
      }
    }
    from_phi = phi[p];
    from = phi[p] * (z[p] - middle);
  }
  if (failed_at > 0) {
    const auto followed = tracer.Follow(from_phi, from, failure_phi);
    check.followed_at_failure = followed.reached;
    double e;
    check.balance_at_failure = tracer.Any_Balance(failure_phi, followed.reached ? followed.e : from, e);
    if (check.balance_at_failure) {
      check.failure_z = middle + e / failure_phi;
      check.failure_moment = tracer.Moment(failure_phi, e);
    }
  }
  return check;
}

std::string EI_Only_Input(const std::string& section, const std::string& thrust) {
  return "TARVOP11\nTITLE\nBalance tracer\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\n"
         "Loading STATIC\nUseLayeringCorrection NO\nUsePYModifiers NO\nUseTipShear NO\nUseTipMoment NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
         "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
         "END OPTIONS\n" +
         section +
         "SOIL LAYERS\n2\n1 0.0 20.0\n110.0 400.0 0.02\n110.0 600.0 0.02\n1 20.0 70.0\n50.0 600.0 0.01\n"
         "55.0 1100.0 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\n" +
         thrust;
}

}  // namespace tarvo::test
