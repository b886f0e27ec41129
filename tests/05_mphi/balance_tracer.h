#pragma once
// A check of a moment-curvature curve against the path its section follows as
// the curvature grows, made from outside the neutral-axis search: it reads the
// run's tables and evaluates the strip model through the axial-force residual
// alone.
//
// A state at curvature phi is named by e, the strain at mid-depth: a strip at
// depth y below the compression edge strains e + phi (D/2 - y), and the
// neutral axis lies at z = D/2 + e / phi. A curve starts from the uniform
// strain that carries the thrust at no curvature. From a balance (phi_a, e_a)
// the balance at phi_b is followed in sub-steps, uniform in phi (from phi 0
// geometric, starting 1e-8 of phi_b): at each the balance taken is the root of
// the residual nearest the previous one. Where the nearest lies farther than
// `far_factor` times what the balance moved in a recent sub-step plus
// `far_strain`, even with the sub-step cut into up to 64 pieces, the followed
// balance has vanished there, and the curvature where it does is pinned. If a
// jump of a law (a strip cracking or crushing, a strand's step, a cable's
// break) swept over it there, the residual at the balance jumped: the balance
// goes on at the root that the residual reaches from there with no other
// jump, the balance just past that jump, where one exists. Otherwise (a fold,
// where two balances meet and leave, or a jump with no balance past it) the
// branch ends.
#include <string>
#include <vector>

#include "12_model/model.h"

namespace tarvo::test {

// An input that computes the bending properties of `section` alone, in US
// customary units, under the AXIAL THRUST LOADING block `thrust`.
std::string EI_Only_Input(const std::string& section, const std::string& thrust);

struct Tracer_Settings {
  int sub_steps = 200;       // per curvature point
  double far_factor = 20.0;  // a balance farther than this many recent moves has vanished ...
  double far_strain = 1e-9;  // ... plus this strain
  // The grid of the scan for the nearest root has this many cells each way
  // across the reach: a cell is 1/10 of the recent move, so two roots narrower
  // than that are missed only within about a tenth of a sub-step of the fold
  // where they meet (their gap shrinks as the square root of the distance to
  // it while the move grows as its inverse).
  int cells = 200;
};

// Follows the balance of curve t of the run in m (its thrust MPhiThrust[t]).
// Evaluates with the current point set to `slot` of curve t, whose curvature
// it overwrites while it works; the destructor puts back that curvature and
// the current point and thrust.
class Balance_Tracer {
 public:
  Balance_Tracer(Model& m, int t, int slot = 1, Tracer_Settings settings = {});
  ~Balance_Tracer();
  Balance_Tracer(const Balance_Tracer&) = delete;
  Balance_Tracer& operator=(const Balance_Tracer&) = delete;

  // Axial force minus the thrust at state (phi, e), phi > 0; leaves the state in StrainState.
  double Residual(double phi, double e);
  // The section's moment at state (phi, e).
  double Moment(double phi, double e);
  // The first uniform strain from no strain towards the thrust whose force
  // reaches it (a prestressed section unstrained carries its strands' tension).
  double Uniform_Strain();

  struct Followed {
    bool reached;  // false: the branch ended at phi
    double e, phi;
  };
  // The balance followed from (phi_a, e_a) to phi_b, or where it vanished.
  // What the balance moved in the last sub-steps carries into the next call.
  Followed Follow(double phi_a, double e_a, double phi_b);
  // A fresh start: no recent moves (after a branch end, a jump to a stored point).
  void Forget_Moves() { rates_.clear(); }
  // Whether some balance exists at phi, by a dense uniform scan of e; the one
  // nearest `near` in `found`.
  bool Any_Balance(double phi, double near, double& found);

  // Jumps of a law the followed balance has crossed so far.
  int Jumps() const { return jumps_; }
  double Depth() const { return depth_; }
  double Force_Scale() const { return force_scale_; }

 private:
  bool Bending(double phi, double e);
  bool Balance_In(double phi, double a, double fa, double b, double fb, double& root);
  bool Nearest_Balance(double phi, double from, double reach, double& root, bool lead_in = false);
  bool First_Jump(double phi, double a, double fa, double b, double fb, double& at);
  bool Balance_Past_Jump(double phi, double from, double& root);
  double Reach(double dphi) const;
  bool Within_Reach(double& phi, double& e, double next);
  bool Step(double& phi, double& e, double next);

  Model& m_;
  int t_, slot_;
  Tracer_Settings settings_;
  double keep_curvature_;
  int keep_point_, keep_thrust_;
  double depth_, thrust_, force_scale_;
  std::vector<double> rates_;  // |de / dphi| of the last sub-steps
  int jumps_ = 0;
};

// A stored point whose depth or moment differs from the followed balance's.
struct Point_Difference {
  int p;
  double phi, z_stored, z_followed, m_stored, m_followed;
};

struct Curve_Check {
  int points = 0;    // stored
  int compared = 0;  // points whose followed balance exists
  int differ = 0, differ_depth = 0, differ_moment = 0;
  std::vector<int> branch_ends;  // points at which the followed balance vanished
  int jumps = 0;                 // jumps crossed on the way to the points compared
  std::vector<Point_Difference> differences;
  // A curve ended by runtime error 16 at point `failed_at`: whether the balance
  // followed from the last stored point reaches its curvature, and whether any
  // balance exists there (a dense scan), the one nearest the last stored point.
  int failed_at = 0;
  bool followed_at_failure = false, balance_at_failure = false;
  double failure_z = 0.0, failure_moment = 0.0;
};

// Each of points 1..points of curve t followed from the stored point before it
// (point 1 from the uniform strain of the thrust) and compared with the stored
// one: a point differs where the depths differ by more than 1e-4 of the
// section's depth or the moments, each recomputed at its depth, by more than
// 5e-5 of the curve's largest. `failed_at` > 0: the run's search failed at
// that point.
Curve_Check Check_Curve(Model& m, int t, int points, int failed_at = 0, const Tracer_Settings& settings = {});

}  // namespace tarvo::test
