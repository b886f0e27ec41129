#include "07_solver/count_critical_loads_passed.h"

#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

// The coefficients of one row after the elimination below it: its pivot and
// what it leaves on the two nodes above.
struct Eliminated_Row {
  double D = 0.0, A = 0.0, B = 0.0;
};

// The rows of the tip node N and its coupling to node N - 1, in the solver's
// scaling, with q = thrust h^2: row N is P y(N-2) - (2 P - on_q_above q) y(N-1)
// + (P - on_q_tip q + on_spring Es(N) h^4) y(N), with P the curvature term,
// and row N - 1 carries -(2 EI(N-1) - coupling_q q) on y(N).
struct Tip_Rows {
  double curvature = 0.0, on_q_above = 2.0, on_q_tip = 2.0, on_spring = 1.0, coupling_q = 1.0;
};

// The bending stiffness the solver takes at node j: it takes the head increment
// as uniform, so R(2) and R(0) stand for R(1).
double EI_Of_Node(const Model& m, int j) { return j <= 2 ? m.EINode[1] : m.EINode[j]; }

// The rows as the solver forms them: the tip's shear condition takes EI(N) for
// the moments on either side, so row N carries EI(N) + EI(N-1).
Tip_Rows Solver_Tip(const Model& m) {
  Tip_Rows t;
  t.curvature = EI_Of_Node(m, m.NumNodes) + EI_Of_Node(m, m.NumNodes - 1);
  return t;
}

// Where EI(N) and EI(N-1) differ, the solver's rows are not symmetric: row N
// scaled by w = 2 EI(N-1) / (EI(N) + EI(N-1)) meets its column at zero thrust,
// but its thrust terms are then w times the column's. These are the rows of the
// symmetric part of that scaled system. Its thrust terms are linear in the
// thrust, so where it is positive definite at zero thrust and at a thrust, it
// is so at every thrust between; and a matrix whose symmetric part is positive
// definite is regular: no critical load of the solver's rows lies below.
Tip_Rows Symmetric_Part_Tip(const Model& m) {
  const double r = EI_Of_Node(m, m.NumNodes - 1);
  const double w = 2.0 * r / (EI_Of_Node(m, m.NumNodes) + r);
  Tip_Rows t;
  t.curvature = 2.0 * r;
  t.on_q_above = 1.0 + w;
  t.on_q_tip = 2.0 * w;
  t.on_spring = w;
  t.coupling_q = 0.5 * (1.0 + w);
  return t;
}

// The negative pivots of the elimination and, where asked for, the logarithm
// of the absolute value of their product.
struct Pivots {
  int negative = 0;
  double log_size = 0.0;
};

// The system of the nodes under `thrust` with the given tip rows, eliminated from
// the tip up as the solver does, then the two head unknowns once the head images
// are expressed by the head condition. The product of the pivots is the
// determinant of the system up to a factor that does not depend on the thrust.
Pivots Eliminate(const Model& m, double thrust, const Tip_Rows& tip, bool with_size = false) {
  Pivots result;
  const int N = m.NumNodes;
  if (N < 3 || N + 1 > kMaxNodeArray || m.i_Type_BC < 1 || m.i_Type_BC > 5) return result;
  const double h = m.HInc;
  const double h2 = h * h;
  const double h4 = h2 * h2;
  const double q = thrust * h2;
  const auto& k = m.EsNode;
  const auto R = [&](int j) { return EI_Of_Node(m, j); };
  // The product's size is kept as a number and a power of two, taken out of
  // it before it leaves the range of doubles.
  double size = 1.0;
  long exponent = 0;
  const auto count = [&](double pivot) {
    if (pivot < 0.0) ++result.negative;
    if (!with_size) return;
    size *= std::fabs(pivot);
    if (!(size < 1e150 && size > 1e-150)) {
      int e = 0;
      size = std::frexp(size, &e);
      exponent += e;
    }
  };

  // The rows of nodes j + 1 and j + 2 as the sweep from the tip leaves them,
  // and those of nodes 1 to 3, which the head rows use.
  Eliminated_Row next1, next2, row1, row2, row3;
  const auto keep = [&](int j, const Eliminated_Row& r) {
    if (j >= 3) count(r.D);
    if (j == 1) row1 = r;
    if (j == 2) row2 = r;
    if (j == 3) row3 = r;
    next2 = next1;
    next1 = r;
  };
  {
    const double S = tip.curvature;
    Eliminated_Row r;
    r.D = k[N] * h4 * tip.on_spring + S - tip.on_q_tip * q;
    r.A = S / r.D;
    r.B = (2.0 * S - tip.on_q_above * q) / r.D;
    keep(N, r);
  }
  {
    const int j = N - 1;
    const double W = 2.0 * R(j) - tip.coupling_q * q;
    const double An = next1.A, Bn = next1.B;
    Eliminated_Row r;
    r.D = R(j - 1) + 4.0 * R(j) - 2.0 * q + k[j] * h4 - Bn * W;
    r.A = R(j - 1) / r.D;
    r.B = (2.0 * (R(j) + R(j - 1)) - q - W * An) / r.D;
    keep(j, r);
  }
  for (int j = N - 2; j >= 1; --j) {
    const double Rm1 = R(j - 1), Rj = R(j), Rp1 = R(j + 1);
    Eliminated_Row r;
    r.D = (2.0 * Rj - q) * (2.0 - next1.B) + k[j] * h4 + Rm1 +
          ((1.0 - next2.A) - next1.B * (2.0 - next2.B)) * Rp1;
    r.A = Rm1 / r.D;
    r.B = (2.0 * (Rj + Rm1) - (1.0 - next1.A) * q - (2.0 * Rj + (2.0 - next2.B) * Rp1) * next1.A) / r.D;
    keep(j, r);
  }

  // The rows of nodes 2 and 1 still hold the head images y(0) and y(-1); the
  // head condition expresses them by y(2) and y(1): a y(2) + b y(1) + c0 y(0)
  // is the condition on the head's moment or slope.
  const double R1 = R(1);
  double a = 1.0, b = -2.0, c0 = 1.0;  // moment
  if (m.i_Type_BC == 2 || m.i_Type_BC == 5) {
    b = 0.0, c0 = -1.0;  // slope
  } else if (m.i_Type_BC == 3) {
    const double rho = h * m.RHead / (2.0 * R1);
    a = 1.0 - rho, c0 = 1.0 + rho;
  }
  // Row 2, D(2) y(2) - D(2) B(2) y(1) + R(1) y(0), over y(2) and y(1).
  const double p2 = row2.D - R1 * a / c0;
  count(p2);
  // Where the head deflection is given, y(1) is no unknown.
  if (m.i_Type_BC < 4) {
    const double r21 = -row2.D * row2.B - R1 * b / c0;
    // Row 1, D(1) y(1) - D(1) B(1) y(0) + R(1) y(-1), with y(-1) from the shear
    // condition, y(3) - c y(2) + c y(0) - y(-1), and y(3) from row 3.
    const double c = 2.0 - q / R1;
    const double on_y0 = c * R1 - row1.D * row1.B;
    const double r12 = R1 * (row3.B - c) - on_y0 * a / c0;
    const double r11 = row1.D - R1 * row3.A - on_y0 * b / c0;
    count(r11 - r12 * r21 / p2);
  }
  if (with_size) result.log_size = std::log(size) + static_cast<double>(exponent) * std::numbers::ln2;
  return result;
}

// One thrust of the scan of the solver's rows: the determinant's sign (against
// that of no thrust) and the logarithm of its size.
struct Sample {
  double thrust = 0.0;
  bool flipped = false;
  double log_size = 0.0;
};

Sample Sample_At(const Model& m, double thrust, int negative_at_zero) {
  const Pivots p = Eliminate(m, thrust, Solver_Tip(m), true);
  return {thrust, (p.negative - negative_at_zero) % 2 != 0, p.log_size};
}

// Whether the determinant, of one sign at a and b, takes the other between
// them near the least of its sizes there: a pair of critical loads. Golden-
// section search for the least size from the three samples a < c < b, c the
// smallest, checking the sign of every thrust it tries. A pair counts only
// where the thrust of the other sign lies between `lowest` and `highest`: a
// bracket may reach past an end of the scan.
bool Pair_Near_Least_Size(const Model& m, Sample a, Sample c, Sample b, int negative_at_zero,
                          double lowest = -INFINITY, double highest = INFINITY) {
  constexpr double kGolden = 0.3819660112501051;  // 2 - golden ratio
  constexpr int kSteps = 50;
  for (int step = 0; step < kSteps && b.thrust - a.thrust > 1e-10 * b.thrust; ++step) {
    const bool right = b.thrust - c.thrust > c.thrust - a.thrust;
    const double t = right ? c.thrust + kGolden * (b.thrust - c.thrust) : c.thrust - kGolden * (c.thrust - a.thrust);
    const Sample s = Sample_At(m, t, negative_at_zero);
    if (s.flipped != c.flipped) return t > lowest && t < highest;
    if (s.log_size < c.log_size) {
      (right ? a : b) = c;
      c = s;
    } else {
      (right ? b : a) = s;
    }
  }
  return false;
}

// Whether a pair of critical loads lies in the cell between the scan's end
// sample `end` and the sample `inner` one step inward (`step`, signed toward
// it), `end` the smaller of the two. A sample halfway may show the other sign,
// or be the smaller and bracket the least size. Where `end` stays the least,
// the cell's least size lies at the end itself or in the half next to it,
// where a pair close to the end leaves it: a sample past the end, where the
// scan does not go, tells which. Where the size rises there, the search
// follows it down from both sides of the end, a pair counting only inside.
bool Pair_In_End_Cell(const Model& m, Sample end, Sample inner, double step, int negative_at_zero) {
  const Sample mid = Sample_At(m, end.thrust + 0.5 * step, negative_at_zero);
  if (mid.flipped != end.flipped) return true;
  const bool at_start = step > 0.0;
  if (mid.log_size < end.log_size)
    return at_start ? Pair_Near_Least_Size(m, end, mid, inner, negative_at_zero)
                    : Pair_Near_Least_Size(m, inner, mid, end, negative_at_zero);
  // A quarter step: far enough that the rise from a least size near the end
  // stands above the rounding of sizes so close to a pair, near enough that a
  // critical load on the far side seldom lies between.
  const Sample past = Sample_At(m, end.thrust - 0.25 * step, negative_at_zero);
  if (past.flipped != end.flipped || !(past.log_size > end.log_size)) return false;
  return at_start ? Pair_Near_Least_Size(m, past, end, mid, negative_at_zero, end.thrust)
                  : Pair_Near_Least_Size(m, mid, end, past, negative_at_zero, -INFINITY, end.thrust);
}

// The critical loads below `thrust` of a system whose tip rows are not
// symmetric. Such rows have no inertia that counts them (their critical loads
// may even meet in complex pairs, which no thrust passes): they are the sign
// changes of the determinant from zero thrust up. Below the thrust at which the
// symmetric part of the scaled rows stops being positive definite there are
// none; from there the scan samples the determinant at even steps and, at each
// least size among the samples, an end of the scan included, follows the size
// down to see whether the sign turns there: a pair of critical loads between
// two samples.
int Sign_Changes_Below(const Model& m, double thrust) {
  const Tip_Rows symmetric = Symmetric_Part_Tip(m);
  const int regular_at_zero = Eliminate(m, 0.0, symmetric).negative;
  double from = 0.0;
  if (regular_at_zero == 0) {
    if (Eliminate(m, thrust, symmetric).negative == 0) return 0;
    // A thrust at which the symmetric part is still positive definite, within
    // 1/4096 of the thrust of the last one.
    double hi = thrust;
    for (int i = 0; i < 12; ++i) {
      const double mid = 0.5 * (from + hi);
      (Eliminate(m, mid, symmetric).negative == 0 ? from : hi) = mid;
    }
  }
  const int negative_at_zero = Eliminate(m, 0.0, Solver_Tip(m)).negative;
  constexpr int kSteps = 32;
  const double step = (thrust - from) / kSteps;
  int changes = 0;
  Sample before = Sample_At(m, from, negative_at_zero);
  Sample at = Sample_At(m, from + step, negative_at_zero);
  if (at.flipped != before.flipped) ++changes;
  // A pair between the first two samples shows as the first one the smaller.
  if (before.log_size < at.log_size && at.flipped == before.flipped &&
      Pair_In_End_Cell(m, before, at, step, negative_at_zero))
    changes += 2;
  for (int i = 2; i <= kSteps; ++i) {
    const Sample after = Sample_At(m, i == kSteps ? thrust : from + i * step, negative_at_zero);
    if (after.flipped != at.flipped) ++changes;
    if (at.log_size < before.log_size && at.log_size < after.log_size && before.flipped == at.flipped &&
        at.flipped == after.flipped && Pair_Near_Least_Size(m, before, at, after, negative_at_zero))
      changes += 2;
    before = at;
    at = after;
  }
  // And a pair between the last two samples as the last one the smaller.
  if (at.log_size < before.log_size && at.flipped == before.flipped &&
      Pair_In_End_Cell(m, at, before, -step, negative_at_zero))
    changes += 2;
  return changes;
}

}  // namespace

int Negative_Pivots(const Model& m, double thrust) { return Eliminate(m, thrust, Solver_Tip(m)).negative; }

int Critical_Loads_Passed(const Model& m) {
  const int N = m.NumNodes;
  if (N >= 3 && N + 1 <= kMaxNodeArray && EI_Of_Node(m, N) != EI_Of_Node(m, N - 1)) {
    // In tension no critical load is passed.
    return m.QAxial > 0.0 ? Sign_Changes_Below(m, m.QAxial) : 0;
  }
  const int passed = Negative_Pivots(m, m.QAxial) - Negative_Pivots(m, 0.0);
  return passed > 0 ? passed : 0;
}

}  // namespace tarvo
