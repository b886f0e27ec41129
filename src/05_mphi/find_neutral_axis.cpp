#include "05_mphi/find_neutral_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "05_mphi/compute_axial_thrust_force.h"
#include "05_mphi/compute_section_moment.h"
#include "05_mphi/law_states.h"
#include "11_services/errors.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
constexpr int kRootSteps = 200;  // steps of a bracketed root, far more than any needs
// A moment no larger than the force change over this many depth tolerances,
// times the half-depth, bends nothing.
constexpr double kResidualSlack = 10.0;
// No strip strain of any material changes its stress law past this: the
// pieces end where every strip is past it.
constexpr double kStrainReach = 0.25;
// The least sub-step of curvature, as a fraction of the point's step: a
// balance that cannot be followed over it has vanished there.
constexpr double kLeastSubStep = 1.0 / (1 << 20);
// The curvature at which a balance meets a jump is found to this fraction of
// the sub-step it lies in.
constexpr double kCrossingPrecision = 1e-9;
// A balance followed over a step lies halfway through it within this
// fraction of the way it moved from the chord between its ends.
constexpr double kChordDeviation = 0.25;
// Just before that curvature the balance lies within this many strain
// tolerances of the jump, far less than the distance to any other balance.
constexpr double kLeavingDistance = 16.0;
// Sub-steps, crossings and branch ends one point may take; past them the
// rest of the step is left to the end rule at the point's curvature.
constexpr int kFollowBudget = 2000;
// A scan of a piece for every balance steps at least this fraction of it,
// and all the scans of one end rule take at most this many steps (a bound
// on its time where the residual nearly vanishes over long pieces).
constexpr int kScanSteps = 1 << 14;
constexpr int kScanBudget = 1 << 17;
// A step this small a fraction of the tolerance is round-off.
constexpr double kNegligibleStep = 1e-3;
// A curvature of 0 is evaluated as this small strain gradient beside the
// strain, as for the thrust's uniform strain.
constexpr double kUniformGradient = 1e-10;
constexpr double kLeastStrain = 1e-12;

using State = Law_States::State;
constexpr double kPastJump = Law_States::kPastJump;

bool Opposite(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

// A balance of the thrust: the strain at mid-depth e and the residual's slope
// there (its sign tells which way the balance moves as the curvature grows).
struct Balance {
  double e = 0.0, slope = 0.0;
};

// The search for the balance of thrust t at the current point: the balance of
// the previous point followed as the curvature grows to this point's.
//
// A curve is the path the section follows as it bends further. Which side of
// its laws' jumps each strip is on cannot name that path by itself: where a
// law softens steeply between its jumps (a lightly confined core past its
// peak), one state holds balances far apart, and the section does not leap
// between them. So the balance is followed: over a step of curvature, from
// where its last move predicts it, the nearest balance the residual points
// to, whose slope keeps its sign, which lies near the chord of the step
// halfway through it, and behind which, at the step's start, no other
// balance lay; where that fails the step is halved. Where the followed balance meets a jump (a strip
// cracks or crushes, a strand steps, a cable breaks) it goes on just past it,
// if a balance lies in the piece there. Only where it vanishes (two balances
// meet and leave, or no balance lies past its jump) has the branch ended;
// then, of every balance at that curvature, the one that moves the fewest
// strips across a jump or past a peak, then the nearest by the strain at
// mid-depth, goes on, whatever the sign of its moment: the curve's end rules
// judge it.
//
// Every strip strain moves with the strain at mid-depth e = phi (z - D/2) one
// for one, so each jump is a known value of e at a curvature; between two
// jumps (a piece) the residual is smooth, and its slope is bounded, so that a
// scan whose steps the residual's size allows finds every balance of a piece.
class Search {
 public:
  Search(Model& m, int t)
      : m_(m),
        t_(t),
        p_(m.CurPoint),
        thrust_(m.MPhiThrust[t]),
        tolerance_(m.SectionUnitsCode == 2 ? 2.54e-8 : 1e-6),
        target_(m.CurvaturePt[t][m.CurPoint]),
        middle_(m.rd_Depth / 2.0),
        states_(m) {}

  // Follows the balance at curvature `phi` and strain e (its slope where
  // known, else 0) to the point's curvature; false where no balance exists.
  bool Follow(double phi, double e, double slope, double velocity) {
    Balance a{e, slope};
    if (!std::isfinite(e) || !std::isfinite(phi)) return End_Rule(target_, State{}, 0.0, false);
    Set_Curvature(phi);
    if (!(slope != 0.0) || !std::isfinite(slope)) {
      // A start that is no balance (or not known to be one): the branch it
      // was on has ended before this step.
      if (!Bracket_Start(a)) return End_Rule(target_, states_.At(e), e, true);
    }
    State s = states_.At(a.e);
    // How fast e moves with the curvature: from the last step followed; past
    // a jump or a branch end, as at a fixed neutral axis.
    double v = std::isfinite(velocity) ? velocity : Fixed_Axis_Velocity(phi, a.e);
    const double least = std::fabs(target_ - phi) * kLeastSubStep;
    double h = target_ - phi;
    for (int budget = kFollowBudget; phi != target_; --budget) {
      if (budget <= 0) return End_Rule(target_, s, a.e, true);
      const double phi_b = std::fabs(h) >= std::fabs(target_ - phi) ? target_ : phi + h;
      Balance b;
      int dir = 0;
      switch (Step(phi, a, s, phi_b, v, b, dir)) {
        case Outcome::kFollowed:
          v = (b.e - a.e) / (phi_b - phi);
          phi = phi_b;
          a = b;
          h *= 2.0;
          break;
        case Outcome::kAtJump: {
          double phi_c = phi_b;
          State past{};
          const Crossing crossing = Cross(phi, a, s, dir, phi_b, phi_c, b, past);
          if (crossing == Crossing::kPast) {
            phi = phi_c;
            a = b;
            s = past;
            h = target_ - phi;
            v = Fixed_Axis_Velocity(phi, a.e);
            break;
          }
          if (crossing == Crossing::kNoBalancePast) {
            if (!Continue_Past_End(phi_c, s, a.e, phi, a)) return false;
            s = states_.At(a.e);
            h = target_ - phi;
            v = Fixed_Axis_Velocity(phi, a.e);
            break;
          }
          [[fallthrough]];
        }
        case Outcome::kLost:
          if (std::fabs(h) > least) {
            h /= 2.0;
            break;
          }
          if (!Continue_Past_End(phi_b, s, a.e, phi, a)) return false;
          s = states_.At(a.e);
          h = target_ - phi;
          v = Fixed_Axis_Velocity(phi, a.e);
          break;
      }
      Set_Curvature(phi);
    }
    result_ = a;
    return true;
  }

  // Stores the balance followed, its strip state and its slope for the next point.
  void Store() {
    Set_Curvature(target_);
    const double z = Z_Of(result_.e);
    fn_Axial_Force_Residual(m_, z, thrust_);
    m_.NeutralAxisPt[t_][p_] = z;
    m_.LastBalance = {t_, p_, z, result_.slope};
  }

 private:
  enum class Outcome { kFollowed, kAtJump, kLost };

  void Set_Curvature(double phi) {
    phi_ = phi;
    states_.Set_Curvature(phi);
    m_.CurvaturePt[t_][p_] = phi;
  }
  // At no curvature, a strain gradient small beside the strain.
  double Evaluated_Curvature(double e) const {
    return phi_ != 0.0 ? phi_ : kUniformGradient * std::max(std::fabs(e), kLeastStrain) / m_.rd_Depth;
  }
  double Z_Of(double e) const { return middle_ + e / Evaluated_Curvature(e); }
  double R(double e) {
    m_.CurvaturePt[t_][p_] = Evaluated_Curvature(e);
    return fn_Axial_Force_Residual(m_, Z_Of(e), thrust_);
  }
  double Tolerance() const { return std::max(std::fabs(phi_) * tolerance_, kLeastStrain * 1e-3); }
  double Bound() const { return kStrainReach + std::fabs(phi_) * m_.rd_Depth; }

  // The piece of the jumps of s at the current curvature, off its jumps.
  void Piece(const State& s, double& lo, double& hi) const {
    lo = -Bound();
    hi = Bound();
    states_.Same_State_Interval(s, lo, hi);
    lo += kPastJump;
    hi -= kPastJump;
  }
  // Whether the piece of s ends at a jump that way rather than where no law changes.
  bool Ends_At_Jump(const State& s, int dir) const {
    double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
    states_.Same_State_Interval(s, lo, hi);
    const double edge = dir > 0 ? hi : lo;
    return std::fabs(edge) < Bound();
  }

  // Whether the start is a balance: the residual changes sign within a few
  // tolerances of it; then a is that balance, with its slope.
  bool Bracket_Start(Balance& a) {
    const double d = 4.0 * std::max(Tolerance(), std::fabs(a.e) * 1e-9);
    const double lo = a.e - d, hi = a.e + d;
    const double f_lo = R(lo), f_hi = R(hi);
    const double start = a.e;
    if (!Opposite(f_lo, f_hi) || !Root(lo, f_lo, hi, f_hi, a)) return false;
    // A root a round-off's worth away is the start itself.
    if (std::fabs(a.e - start) <= kNegligibleStep * Tolerance()) a.e = start;
    return true;
  }

  // The root of the residual in [a, b] (signs opposite, no jump between) by
  // the Illinois rule to the strain tolerance, with the slope of the last
  // bracket; false where it bends nothing.
  bool Root(double a, double f_a, double b, double f_b, Balance& found) {
    const double tolerance = Tolerance();
    double slope = (f_b - f_a) / (b - a);
    // An end that balances exactly is the root.
    if (f_a == 0.0) b = a;
    if (f_b == 0.0) a = b;
    double g_a = f_a, g_b = f_b;  // the Illinois rule's weights
    int side = 0;
    for (int i = 0; i < kRootSteps && std::fabs(b - a) > tolerance; ++i) {
      double x = (a * g_b - b * g_a) / (g_b - g_a);
      if (!(x > std::min(a, b) && x < std::max(a, b))) x = 0.5 * (a + b);
      const double f = R(x);
      if (f == 0.0) {
        a = b = x;
        break;
      }
      if (Opposite(f, f_a)) {
        b = x, f_b = f, g_b = f;
        if (side == -1) g_a /= 2.0;
        side = -1;
      } else {
        a = x, f_a = f, g_a = f;
        if (side == 1) g_b /= 2.0;
        side = 1;
      }
      if (b != a) slope = (f_b - f_a) / (b - a);
    }
    if (!(slope != 0.0) || !std::isfinite(slope)) return false;
    // The zero force of a section cracked through, a residual of exactly 0,
    // bends nothing (the uniform strain at no curvature bends nothing either,
    // and is the curve's start).
    if (a == b && phi_ != 0.0) {
      R(a);
      if (std::fabs(fn_Section_Moment(m_)) <= kResidualSlack * std::fabs(slope) * tolerance * m_.rd_Depth / 2.0)
        return false;
    }
    // Within the last bracket the residual is as good as straight: its line's
    // zero is the root to far below the tolerance, at no further evaluation.
    const double e = a != b && Opposite(f_a, f_b) ? std::clamp(a - f_a * (b - a) / (f_b - f_a), std::min(a, b), std::max(a, b))
                                                   : 0.5 * (a + b);
    found = {e, slope};
    return true;
  }

  // At a fixed neutral-axis depth e = phi (z - D/2) moves as e / phi.
  static double Fixed_Axis_Velocity(double phi, double e) { return phi != 0.0 ? e / phi : 0.0; }

  // The balance a, at curvature phi_a, followed to phi_b: from where it is
  // predicted to be (moving at v), the nearest balance in the direction the
  // residual there points, within a's piece, its slope of a's sign, near the
  // step's chord, with no balance at phi_a between a and it. `dir` is that
  // direction.
  Outcome Step(double phi_a, const Balance& a, const State& s, double phi_b, double v, Balance& b, int& dir) {
    Set_Curvature(phi_b);
    double lo, hi;
    Piece(s, lo, hi);
    if (!(hi > lo)) return Outcome::kLost;
    const double predicted = a.e + v * (phi_b - phi_a);
    const double start = std::clamp(std::isfinite(predicted) ? predicted : a.e, lo, hi);
    const double r0 = R(start);
    // Where a's slope moves it by a round-off's worth, the balance is there
    // (a section symmetric about mid-depth keeps its axis there exactly).
    if (std::fabs(r0 / a.slope) <= kNegligibleStep * Tolerance()) {
      b = {start, a.slope};
      return Outcome::kFollowed;
    }
    const int d = (r0 > 0.0) == (a.slope > 0.0) ? -1 : 1;
    dir = d;
    const double edge = d > 0 ? hi : lo;
    // A jump passed where the balance was predicted, and it lies past it.
    if (start == edge) return Ends_At_Jump(s, d) ? Outcome::kAtJump : Outcome::kLost;
    switch (First_Balance_Toward(start, r0, std::fabs(r0 / a.slope), edge, d, b)) {
      case Walked::kBalance: break;
      case Walked::kEnd: return Ends_At_Jump(s, d) ? Outcome::kAtJump : Outcome::kLost;
      case Walked::kNothing: return Outcome::kLost;
    }
    if ((b.slope > 0.0) != (a.slope > 0.0)) return Outcome::kLost;
    if (!On_The_Chord(phi_a, a, s, b, phi_b)) return Outcome::kLost;
    return Clear_Behind(phi_a, a, s, b.e, phi_b) ? Outcome::kFollowed : Outcome::kLost;
  }

  // Whether halfway through the step the balance lies near halfway between a
  // and b: the residual there is less than the slope over a fraction of the
  // way b moved. A balance followed bends its path smoothly; one of a pair
  // born beside the path during the step lies off it by a good part of the
  // way.
  bool On_The_Chord(double phi_a, const Balance& a, const State& s, const Balance& b, double phi_b) {
    const double moved = std::fabs(b.e - a.e);
    if (moved <= 2.0 * Tolerance()) return true;
    const double phi_m = 0.5 * (phi_a + phi_b), e_m = 0.5 * (a.e + b.e);
    Set_Curvature(phi_m);
    double lo, hi;
    Piece(s, lo, hi);
    const bool near = !(e_m > lo && e_m < hi) ||
                      std::fabs(R(e_m)) <= kChordDeviation * std::max(std::fabs(a.slope), std::fabs(b.slope)) * moved;
    Set_Curvature(phi_b);
    return near;
  }

  enum class Walked { kBalance, kEnd, kNothing };

  // From `start` (residual f0) towards `end` (direction d), first by `step`
  // (at least the tolerance), then by steps doubling: the first balance the
  // residual's change of sign brackets, in b; kEnd where it keeps its sign to
  // the end; kNothing where the bracket bends nothing.
  Walked First_Balance_Toward(double start, double f0, double step, double end, int d, Balance& b) {
    if (!(step >= Tolerance())) step = Tolerance();
    double x_prev = start, f_prev = f0;
    for (;;) {
      double x = start + d * step;
      const bool at_end = (x - end) * d >= 0.0;
      if (at_end) x = end;
      const double f = R(x);
      if (f == 0.0 || Opposite(f, f_prev)) return Root(x_prev, f_prev, x, f, b) ? Walked::kBalance : Walked::kNothing;
      if (at_end) return Walked::kEnd;
      x_prev = x;
      f_prev = f;
      step *= 2.0;
    }
  }

  // The sign the residual had at phi_a beyond a, direction d: none of its
  // balances lay that way before the next one.
  static double Sign_Beyond(const Balance& a, int d) { return (a.slope > 0.0) == (d > 0) ? 1.0 : -1.0; }

  // Whether at phi_a the residual at e_b keeps the sign beyond a: no other
  // balance lay between, so the one found at phi_b is a's, moved.
  bool Clear_Behind(double phi_a, const Balance& a, const State& s, double e_b, double phi_b) {
    if (std::fabs(e_b - a.e) <= 2.0 * Tolerance()) return true;
    const int d = e_b > a.e ? 1 : -1;
    Set_Curvature(phi_a);
    double lo, hi;
    Piece(s, lo, hi);
    const double sign = Sign_Beyond(a, d);
    const double q = std::clamp(e_b, lo, hi);
    const bool clear = (q - a.e) * d <= Tolerance() || R(q) * sign > 0.0;
    Set_Curvature(phi_b);
    return clear;
  }

  // The residual next to the jump that ends the piece of s that way.
  double At_Edge(const State& s, int d) {
    double lo, hi;
    Piece(s, lo, hi);
    return R(d > 0 ? hi : lo);
  }

  enum class Crossing { kPast, kNoBalancePast, kNone };

  // Whether the balance a met the jump that ends its piece that way (d)
  // between phi_a and phi_b: next to the jump, the residual had the sign
  // beyond a at phi_a, and the other at phi_b. Then phi_c is the curvature at
  // which it meets it, and b the balance just past it, in the piece there, of
  // state `past`, where that piece holds one.
  Crossing Cross(double phi_a, const Balance& a, const State& s, int d, double phi_b, double& phi_c, Balance& b,
                 State& past) {
    const double sign = Sign_Beyond(a, d);
    double lo = phi_a, hi = phi_b;
    Set_Curvature(lo);
    double w_lo = At_Edge(s, d);
    Set_Curvature(hi);
    double w_hi = At_Edge(s, d);
    if (!(w_lo * sign > 0.0)) return Crossing::kNone;
    if (!(w_hi * sign < 0.0)) return Crossing::kNone;
    int side = 0;
    const double precision = kCrossingPrecision * std::fabs(phi_b - phi_a);
    for (int i = 0; i < kRootSteps && std::fabs(hi - lo) > precision; ++i) {
      double x = (lo * w_hi - hi * w_lo) / (w_hi - w_lo);
      if (!(x > std::min(lo, hi) && x < std::max(lo, hi))) x = 0.5 * (lo + hi);
      Set_Curvature(x);
      const double g = At_Edge(s, d);
      if (g * sign > 0.0) {
        lo = x, w_lo = g;
        if (side == 1) w_hi /= 2.0;
        side = 1;
      } else {
        hi = x, w_hi = g;
        if (side == -1) w_lo /= 2.0;
        side = -1;
      }
    }
    // Just before, the balance that meets the jump lies next to it, with
    // nothing but the residual's side behind a between (at a and halfway):
    // else another balance met the jump (one of a pair born between a and
    // the jump, or one coming in from past it), and a step no longer than
    // this is taken.
    Set_Curvature(lo);
    double lo_s, hi_s;
    Piece(s, lo_s, hi_s);
    const double edge = d > 0 ? hi_s : lo_s, near = kLeavingDistance * Tolerance();
    const double behind = std::clamp(a.e, lo_s, hi_s);
    if (!(R(edge - d * near) * sign < 0.0)) return Crossing::kNone;
    for (double q : {behind, 0.5 * (behind + edge)})
      if ((edge - q) * d > near && !(R(q) * sign < 0.0)) return Crossing::kNone;
    phi_c = hi;
    Set_Curvature(phi_c);
    Piece(s, lo_s, hi_s);
    const double jump = d > 0 ? hi_s + kPastJump : lo_s - kPastJump;
    past = states_.At(jump + 2.0 * d * kPastJump);
    double lo_p, hi_p;
    Piece(past, lo_p, hi_p);
    if (!(hi_p > lo_p)) return Crossing::kNoBalancePast;
    const double start = d > 0 ? lo_p : hi_p, end = d > 0 ? hi_p : lo_p;
    const double f0 = R(start);
    return First_Balance_Toward(start, f0, std::fabs(f0 / a.slope), end, d, b) == Walked::kBalance
               ? Crossing::kPast
               : Crossing::kNoBalancePast;
  }

  // The branch of state s ended just before phi_end, its balance last at e:
  // the end rule there chooses the balance that goes on; where none exists
  // there, at the point's curvature. False where none exists at either.
  bool Continue_Past_End(double phi_end, const State& s, double e, double& phi, Balance& a) {
    if (End_Rule(phi_end, s, e, true)) {
      phi = phi_end;
      a = chosen_.balance;
      return true;
    }
    if (phi_end != target_ && End_Rule(target_, s, e, true)) {
      phi = target_;
      a = chosen_.balance;
      return true;
    }
    return false;
  }

  // The balance that changes the fewest strips from state s, then the nearest
  // to e (where `known`; else the nearest to e alone), at curvature phi; kept
  // in chosen_. Where it is the point's curvature, it becomes the result.
  bool End_Rule(double phi, const State& s, double e, bool known) {
    Set_Curvature(phi);
    chosen_ = {};
    previous_ = known ? s : states_.At(e);
    from_ = e;
    scan_budget_ = kScanBudget;
    Walk();
    if (!chosen_.have) return false;
    if (phi == target_) {
      result_ = chosen_.balance;
    }
    return true;
  }

  // The balance chosen so far: how many strips it moves from the previous
  // state and its distance from the previous strain at mid-depth.
  struct Candidate {
    bool have = false;
    int changed = 0;
    double distance = 0.0;
    Balance balance{};
  };

  bool Could_Beat(int changed, double distance) const {
    return !chosen_.have || changed < chosen_.changed ||
           (changed == chosen_.changed && distance < chosen_.distance);
  }

  void Offer(const Balance& b) {
    const int changed = states_.Changed(previous_, states_.At(b.e));
    const double distance = std::fabs(b.e - from_);
    if (Could_Beat(changed, distance)) chosen_ = {true, changed, distance, b};
  }

  // Every balance in [near, far] (one piece, no jump between) from near
  // on, offered; the scan steps by what the residual's size and the bound on
  // its slope allow, so it steps over none, and stops where no balance
  // farther on could be chosen, or where the end rule's steps run out.
  void Scan(double near, double far) {
    const int dir = far >= near ? 1 : -1;
    const double length = std::fabs(far - near);
    const double least = std::max(length / kScanSteps, Tolerance());
    double x = near, f = R(near);
    double trial = length / 16.0;
    while ((far - x) * dir > 0.0) {
      if (--scan_budget_ < 0 ||
          !Could_Beat(states_.Changed_Within(previous_, x, far), std::fabs(x - from_) - Tolerance()))
        return;
      trial = std::min(std::max(trial, least), std::fabs(far - x));
      const double bound = states_.Slope_Bound_Over(x, x + dir * trial);
      double step = bound > 0.0 ? std::fabs(f) / bound : trial;
      step = std::clamp(step, std::min(least, trial), trial);
      const double next = (far - (x + dir * step)) * dir <= 0.0 ? far : x + dir * step;
      const double f_next = R(next);
      if (f != 0.0 && (f_next == 0.0 || Opposite(f, f_next))) {
        Balance found;
        if (Root(x, f, next, f_next, found)) Offer(found);
      }
      x = next;
      f = f_next;
      trial = 2.0 * step;
    }
  }

  // The walk from the previous strain over the pieces at this curvature,
  // nearest first either way, each scanned for every balance. A piece is
  // scanned only where its state could be chosen over the best balance
  // found, and a side ends where every state beyond changes more.
  void Walk() {
    struct Side {
      int dir;
      double at;
      bool done;
    };
    const double bound = Bound();
    const double from = std::clamp(from_, -bound, bound);
    Side sides[2] = {{1, from, false}, {-1, from, false}};
    for (;;) {
      Side* s = nullptr;
      for (Side& c : sides)
        if (!c.done && (s == nullptr || std::fabs(c.at - from) < std::fabs(s->at - from))) s = &c;
      if (s == nullptr) return;
      const double near = s->at;
      const double distance = std::fabs(near - from);
      const double cap = s->dir * bound;
      if ((near - cap) * s->dir >= 0.0 || !Could_Beat(states_.Changed_Beyond(previous_, near, s->dir), distance)) {
        s->done = true;
        continue;
      }
      const double jump = states_.Next_Jump(near, s->dir);
      const bool last = !((jump - cap) * s->dir < 0.0);
      const double far = last ? cap : jump - s->dir * kPastJump;
      if (Could_Beat(states_.Changed_Within(previous_, near, far), distance)) {
        Scan(near, far);
      } else {
        // Farther on, only where a strip moves back towards the previous
        // state's side can fewer change.
        const double next =
            states_.Next_Jump_Towards(previous_, states_.At(0.5 * (near + far)), far, s->dir);
        if (!((next - cap) * s->dir < 0.0)) {
          s->done = true;
        } else {
          // Past the piece at least: the next piece starts beyond its jump.
          const double beyond = far + 2.0 * s->dir * kPastJump;
          s->at = (next + s->dir * kPastJump - beyond) * s->dir > 0.0 ? next + s->dir * kPastJump : beyond;
        }
        continue;
      }
      if (last) {
        s->done = true;
        continue;
      }
      s->at = jump + s->dir * kPastJump;
    }
  }

  Model& m_;
  const int t_, p_;
  const double thrust_, tolerance_, target_, middle_;
  Law_States states_;
  double phi_ = 0.0;
  Balance result_{};
  // The end rule's previous state and strain, the steps its scans have left,
  // and its choice.
  State previous_{};
  int scan_budget_ = 0;
  double from_ = 0.0;
  Candidate chosen_;
};

// The slope of the residual at the previous point's balance, where the search
// stored it for that very balance.
double Known_Slope(const Model& m, int t, int p) {
  const auto& last = m.LastBalance;
  if (p < 2 || last.thrust != t || last.point != p - 1 || last.depth != m.NeutralAxisPt[t][p - 1]) return 0.0;
  return last.slope;
}
}  // namespace

double fn_Axial_Force_Residual(Model& m, double z, double p) { return fn_Axial_Force_Residual(m, z, p, z); }

double fn_Axial_Force_Residual(Model& m, double z, double p, double crack_depth) {
  Compute_Axial_Thrust_Force(m, z, crack_depth);
  return m.StrainState.AxialForce - p;
}

void Find_Neutral_Axis(Model& m, int t) {
  m.b_StopCurve = false;
  const int p = m.CurPoint;
  const double curvature = m.CurvaturePt[t][p];
  Search search(m, t);
  // The first point goes on from the section under the thrust alone: the
  // uniform strain that carries it, at no curvature.
  double from_phi = 0.0, from = m.ThrustUniformStrain;
  double velocity = std::numeric_limits<double>::quiet_NaN();
  const auto strain = [&](int q) { return m.CurvaturePt[t][q] * (m.NeutralAxisPt[t][q] - m.rd_Depth / 2.0); };
  if (p > 1) {
    from_phi = m.CurvaturePt[t][p - 1];
    from = strain(p - 1);
    // How the balance moved over the previous step, where it was followed.
    if (Known_Slope(m, t, p) != 0.0) {
      const double before_phi = p > 2 ? m.CurvaturePt[t][p - 2] : 0.0;
      const double before = p > 2 ? strain(p - 2) : m.ThrustUniformStrain;
      if (from_phi != before_phi) velocity = (from - before) / (from_phi - before_phi);
    }
  }
  const bool found = search.Follow(from_phi, from, Known_Slope(m, t, p), velocity);
  m.CurvaturePt[t][p] = curvature;
  if (found) {
    search.Store();
    return;
  }
  m.LastBalance = {};
  Write_Records(m, kReport,
                {Runtime_Error_Title(16), "", "Location of neutral axis was not found within 1,000 iterations.",
                 "Convergence for location of neutral axis is not possible."});
  Set_Error_Code(m, "RUN00016", 216);
}

}  // namespace tarvo
