#include "07_solver/solve_pile_fd_equations.h"

#include <cmath>
#include <limits>

#include "07_solver/solve_head_system_gauss.h"

namespace tarvo {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Value of a piecewise-linear curve at s >= 0: the first segment is extended below
// its first point, the last value holds beyond the last point. A curve of a single
// point gives that point's value everywhere.
double Tip_Curve_Value(const Arr1<double, kMaxTipCurvePoints>& xs,
                       const Arr1<double, kMaxTipCurvePoints>& vs, int count, double s) {
  const int n = count < kMaxTipCurvePoints ? count : kMaxTipCurvePoints;
  if (n < 1) return 0.0;
  if (n == 1) return vs[1];
  for (int j = 2; j <= n; ++j) {
    if (s <= xs[j]) return vs[j - 1] + (s - xs[j - 1]) * (vs[j] - vs[j - 1]) / (xs[j] - xs[j - 1]);
  }
  return vs[n];
}

void Fail_Without_Solution(Model& m) {
  m.DYMax = kNaN;
  m.DeltaDYMax = kNaN;
}

// Fills the head system of loading types 1 to 3 (unknowns y(3), y(2), y(1), y(0),
// y(-1)) or 4 (unknowns y(2), y(1), y(0), y(-1)).
void Build_Head_System(Model& m, double q) {
  auto& A = m.HeadMatrix;
  auto& b = m.HeadRHS;
  for (auto& row : A) row.fill(0.0);
  b.fill(0.0);
  const double h = m.HInc;
  const double R1 = m.EINode[1];
  auto K = [&](int k) { return m.FD_C[k] + m.FD_E[k]; };
  if (m.i_Type_BC == 4) {
    A[1][1] = 1.0, A[1][2] = -2.0, A[1][3] = 1.0;
    b[1] = m.MHead * h * h / R1;
    A[2][2] = 1.0;
    b[2] = m.YHead;
    A[3][1] = 1.0, A[3][2] = -m.FD_B[2], A[3][3] = m.FD_A[2];
    b[3] = K(2);
    A[4][2] = 1.0, A[4][3] = -m.FD_B[1], A[4][4] = m.FD_A[1];
    b[4] = K(1);
    return;
  }
  const double c = 2.0 - q / R1;
  A[1][1] = 1.0, A[1][2] = -c, A[1][4] = c, A[1][5] = -1.0;
  b[1] = 2.0 * m.VHead * h * h * h / R1;
  A[2][1] = 1.0, A[2][2] = -m.FD_B[3], A[2][3] = m.FD_A[3];
  b[2] = K(3);
  A[3][2] = 1.0, A[3][3] = -m.FD_B[2], A[3][4] = m.FD_A[2];
  b[3] = K(2);
  if (m.i_Type_BC == 1) {
    A[4][2] = 1.0, A[4][3] = -2.0, A[4][4] = 1.0;
    b[4] = m.MHead * h * h / R1;
  } else if (m.i_Type_BC == 2) {
    A[4][2] = 1.0, A[4][4] = -1.0;
    b[4] = 2.0 * h * m.SHead;
  } else {
    const double rho = h * m.RHead / (2.0 * R1);
    A[4][2] = 1.0 - rho, A[4][3] = -2.0, A[4][4] = 1.0 + rho;
  }
  A[5][3] = 1.0, A[5][4] = -m.FD_B[1], A[5][5] = m.FD_A[1];
  b[5] = K(1);
}

}  // namespace

void Solve_Pile_FD_Equations(Model& m, int iteration) {
  const int N = m.NumNodes;
  if (iteration == 1) m.DYMaxPrev = 0.0;
  if (N < 3 || N + 1 > kMaxNodeArray || m.i_Type_BC < 1 || m.i_Type_BC > 5) {
    Fail_Without_Solution(m);
    return;
  }
  const double h = m.HInc;
  const double h2 = h * h;
  const double h3 = h2 * h;
  const double h4 = h2 * h2;
  const double q = m.QAxial * h2;
  auto& R = m.EINode;
  const auto& k = m.EsNode;
  const auto& P = m.PLoadNode;
  auto& y = m.YNode;
  auto& A = m.FD_A;
  auto& B = m.FD_B;
  auto& C = m.FD_C;
  auto& E = m.FD_E;
  auto& D = m.FD_D;

  // 1. The head increment is uniform.
  R[2] = R[1];

  // 2-3. Tip shear and tip moment from the previous solution's tip deflection and slope.
  m.VTip = 0.0;
  if (m.b_UseTipShear) {
    m.VTip = Tip_Curve_Value(m.TipCurveDeflection, m.TipCurveShear, m.Num_TipShear_Points,
                             std::fabs(y[N]));
    if (y[N] < 0.0) m.VTip = -m.VTip;
  }
  const double theta = (y[N] - y[N - 1]) / h;
  m.MTip = 0.0;
  if (m.b_UseTipMoment) {
    m.MTip = Tip_Curve_Value(m.TipCurveRotation, m.TipCurveMoment, m.Num_TipMoment_Points,
                             std::fabs(theta));
    if (theta > 0.0) m.MTip = -m.MTip;
  }

  // 4. Tip node.
  const double S = R[N] + R[N - 1];
  D[N] = k[N] * h4 + S - 2.0 * q;
  A[N] = S / D[N];
  B[N] = 2.0 * (S - q) / D[N];
  C[N] = P[N] * h4 / D[N];
  E[N] = (2.0 * h2 * m.MTip - 2.0 * h3 * m.VTip) / D[N];

  // 5. Node N - 1.
  {
    const int j = N - 1;
    const double W = 2.0 * R[j] - q;
    D[j] = R[j - 1] + 4.0 * R[j] - 2.0 * q + k[j] * h4 - B[N] * W;
    A[j] = R[j - 1] / D[j];
    B[j] = (2.0 * (R[j] * (1.0 - A[N]) + R[j - 1]) - (1.0 - A[N]) * q) / D[j];
    C[j] = (P[j] * h4 + C[N] * W) / D[j];
    E[j] = E[N] * W / D[j];
  }

  // 6. Recursion towards the head; R(0) stands for R(1).
  for (int j = N - 2; j >= 1; --j) {
    const double Rm1 = j > 1 ? R[j - 1] : R[1];
    const double Rj = R[j];
    const double Rp1 = R[j + 1];
    const double W = 2.0 * Rj + (2.0 - B[j + 2]) * Rp1 - q;
    D[j] = (2.0 * Rj - q) * (2.0 - B[j + 1]) + k[j] * h4 + Rm1 +
           ((1.0 - A[j + 2]) - B[j + 1] * (2.0 - B[j + 2])) * Rp1;
    // One division per node keeps the sweep short; the products round alike.
    const double inv = 1.0 / D[j];
    A[j] = Rm1 * inv;
    B[j] = (2.0 * (Rj + Rm1) - (1.0 - A[j + 1]) * q - (2.0 * Rj + (2.0 - B[j + 2]) * Rp1) * A[j + 1]) * inv;
    C[j] = (P[j] * h4 + W * C[j + 1] - Rp1 * C[j + 2]) * inv;
    E[j] = (W * E[j + 1] - Rp1 * E[j + 2]) * inv;
  }

  // 7. Pile-head system.
  double y1 = 0.0, y2 = 0.0, y0 = 0.0, ym1 = 0.0;
  if (m.i_Type_BC == 5) {
    const double K1 = C[1] + E[1];
    const double K2 = C[2] + E[2];
    y1 = m.YHead;
    y2 = (K2 + B[2] * m.YHead + A[2] * 2.0 * h * m.SHead) / (1.0 + A[2]);
    y0 = y2 - 2.0 * h * m.SHead;
    ym1 = (K1 + B[1] * y0 - m.YHead) / A[1];
  } else {
    Build_Head_System(m, q);
    const int order = m.i_Type_BC == 4 ? 4 : 5;
    Solve_Head_System_Gauss(m, m.HeadMatrix, m.HeadRHS, m.HeadSolution, order);
    if (m.i_Error_Code > 0) return;
    const auto& x = m.HeadSolution;
    const int o = order == 4 ? 0 : 1;  // types 1 to 3 carry y(3) first
    y2 = x[1 + o], y1 = x[2 + o], y0 = x[3 + o], ym1 = x[4 + o];
  }

  // 8-9. Back-substitution down the pile with the largest change of deflection.
  const double d1 = std::fabs(y[1] - y1);
  const double d2 = std::fabs(y[2] - y2);
  m.DYMax = d1 > d2 ? d1 : d2;
  m.i_NodeDYMax = d1 > d2 ? 1 : 2;
  y[1] = y1;
  y[2] = y2;
  m.Y0 = y0;
  m.YM1 = ym1;
  bool finite = std::isfinite(y1) && std::isfinite(y2) && std::isfinite(y0) && std::isfinite(ym1);
  for (int j = 3; j <= N; ++j) {
    const double yj = B[j] * y[j - 1] - A[j] * y[j - 2] + C[j] + E[j];
    finite = finite && std::isfinite(yj);
    const double change = std::fabs(y[j] - yj);
    if (change > m.DYMax) {
      m.DYMax = change;
      m.i_NodeDYMax = j;
    }
    y[j] = yj;
  }
  // A deflection that is infinite (a zero last pivot) or not a number is no solution;
  // the comparisons above would let it pass unseen.
  if (!finite || !std::isfinite(m.DYMax)) m.DYMax = kNaN;

  // 10-11.
  m.DeltaDYMax = std::fabs(m.DYMax - m.DYMaxPrev);
  m.DYMaxPrev = m.DYMax;
  y[N + 1] = 2.0 * y[N] - y[N - 1];
}

}  // namespace tarvo
