#pragma once
// The material state of a section's strips at one curvature, as a function of
// the strain at mid-depth e (a strip's strain is e + phi (D/2 - y), y its
// depth below the compression edge): for each law of the section, how many of
// its strips have passed it, and whether the bottom fibre has cracked. A law
// is a strain at which the stress of some strips jumps (the plain, cover and
// core concrete's crushing at 0.0038, the confined core's ultimate strain, a
// strand's step or a cable's break, a strip's own cracking) or at which it
// passes its peak, from the rising part of its curve to the falling one.
// Between two jumps (a piece) the axial force is smooth in e; no strip's law
// is steeper anywhere than the bound Slope_Bound gives, so the force changes
// by at most that bound times the change of e. Reads the section's tables at
// construction; records no error.
#include <array>
#include <span>

#include "12_model/model.h"

namespace tarvo {

class Law_States {
 public:
  static constexpr int kMaxLaws = 9;
  static constexpr int kBottom = kMaxLaws;  // 1 where the bottom fibre has not cracked
  using State = std::array<int, kMaxLaws + 1>;

  explicit Law_States(const Model& m);

  // The curvature the states, pieces and jumps are taken at.
  void Set_Curvature(double phi) { phi_ = phi; }

  State At(double e) const;
  // How many strips state b has moved across a law from state a.
  int Changed(const State& a, const State& b) const;
  // The least number of strips any e in [a, b], within one piece, moves from s.
  int Changed_Within(const State& s, double a, double b) const;
  // The least number of strips any e beyond x (direction dir) moves from s.
  int Changed_Beyond(const State& s, double x, int dir) const;
  // Narrows [lo, hi] to the piece in which the section has the jumps of s.
  void Same_State_Interval(const State& s, double& lo, double& hi) const;
  // Beyond x (direction dir), the nearest e from which fewer strips could
  // have moved from s than in the piece whose state is `here`; infinity that
  // way where none can.
  double Next_Jump_Towards(const State& s, const State& here, double x, int dir) const;
  // The nearest e beyond x (direction dir) at which some strip's stress
  // jumps, or infinity that way.
  double Next_Jump(double x, int dir) const;
  // At most how much the force changes per unit change of e within a piece.
  double Slope_Bound() const { return slope_bound_; }
  // The same over the e of [a, b] alone: a confined core's steep fall counts
  // only for the strips whose strains reach it there.
  double Slope_Bound_Over(double a, double b) const;

  // Strip strains are compared with their limits after a product and a sum:
  // a strain this far past a jump's strain is on that side of it.
  static constexpr double kPastJump = 1e-13;

 private:
  // A law of the concrete or of the strands, the peak of a concrete's curve,
  // a strip's own cracking, or the strips in tension (no jump: they count the
  // bottom fibre's cracking).
  enum Law_Kind : unsigned char { kConcrete, kStrand, kPeak, kOwnCrack, kTension };
  struct Law {
    double strain;  // the strip strain at which its stress jumps or peaks (tension: 0)
    Law_Kind kind;
    int first = 0, count = 0;  // its strips in strips_, top down
  };

  static bool Counted(Law_Kind kind) { return kind == kConcrete || kind == kStrand || kind == kPeak; }
  static bool Jumps(Law_Kind kind) { return kind == kConcrete || kind == kStrand || kind == kOwnCrack; }
  bool Cracks() const { return own_ >= 0; }

  double Jump(int l, int j) const;
  double Bottom_Jump() const;
  int Passed(int l, double e) const;
  int Changed_Without_Peaks(const State& a, const State& b) const;
  void Add_Law(double strain, Law_Kind kind, std::span<const int> holding);
  void Set_Slope_Bound();
  double Confined_Slope_Over(double a, double b) const;

  const Model& m_;
  double phi_ = 0.0;
  const double middle_;
  std::array<Law, kMaxLaws> laws_{};
  int law_count_ = 0;
  int own_ = -1, tension_ = -1;  // the laws of a strip's own cracking and of the strips in tension
  std::array<int, kMaxLaws * kMaxStrips> strips_;
  int strip_count_ = 0;
  double bottom_strain_ = 0.0;  // the bottom fibre's cracking strain, prestress counted
  double slope_bound_ = 0.0;
  // The parts of the bound: every strip's but the confined core's, and the
  // confined curve's constants (f'cc / e'cc, r, x at its steepest fall, the
  // tension parabola's slope).
  double other_slopes_ = 0.0;
  double confined_scale_ = 0.0, confined_r_ = 0.0, confined_steepest_x_ = 0.0, tension_slope_ = 0.0;
};

}  // namespace tarvo
