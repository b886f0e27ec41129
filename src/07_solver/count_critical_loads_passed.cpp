#include "07_solver/count_critical_loads_passed.h"

namespace tarvo {

namespace {

// The coefficients of one row after the elimination below it: its pivot and
// what it leaves on the two nodes above.
struct Eliminated_Row {
  double D = 0.0, A = 0.0, B = 0.0;
};

}  // namespace

int Negative_Pivots(const Model& m, double thrust) {
  const int N = m.NumNodes;
  if (N < 3 || N + 1 > kMaxNodeArray || m.i_Type_BC < 1 || m.i_Type_BC > 5) return 0;
  const double h = m.HInc;
  const double h2 = h * h;
  const double h4 = h2 * h2;
  const double q = thrust * h2;
  const auto& k = m.EsNode;
  // The solver takes the head increment as uniform: R(2) and R(0) stand for R(1).
  const auto R = [&](int j) { return j <= 2 ? m.EINode[1] : m.EINode[j]; };
  int negative = 0;
  const auto count = [&](double pivot) {
    if (pivot < 0.0) ++negative;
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
    const double S = R(N) + R(N - 1);
    Eliminated_Row r;
    r.D = k[N] * h4 + S - 2.0 * q;
    r.A = S / r.D;
    r.B = 2.0 * (S - q) / r.D;
    keep(N, r);
  }
  {
    const int j = N - 1;
    const double W = 2.0 * R(j) - q;
    const double An = next1.A, Bn = next1.B;
    Eliminated_Row r;
    r.D = R(j - 1) + 4.0 * R(j) - 2.0 * q + k[j] * h4 - Bn * W;
    r.A = R(j - 1) / r.D;
    r.B = (2.0 * (R(j) * (1.0 - An) + R(j - 1)) - (1.0 - An) * q) / r.D;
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
  if (m.i_Type_BC >= 4) return negative;
  const double r21 = -row2.D * row2.B - R1 * b / c0;
  // Row 1, D(1) y(1) - D(1) B(1) y(0) + R(1) y(-1), with y(-1) from the shear
  // condition, y(3) - c y(2) + c y(0) - y(-1), and y(3) from row 3.
  const double c = 2.0 - q / R1;
  const double on_y0 = c * R1 - row1.D * row1.B;
  const double r12 = R1 * (row3.B - c) - on_y0 * a / c0;
  const double r11 = row1.D - R1 * row3.A - on_y0 * b / c0;
  count(r11 - r12 * r21 / p2);
  return negative;
}

int Critical_Loads_Passed(const Model& m) {
  const int passed = Negative_Pivots(m, m.QAxial) - Negative_Pivots(m, 0.0);
  return passed > 0 ? passed : 0;
}

}  // namespace tarvo
