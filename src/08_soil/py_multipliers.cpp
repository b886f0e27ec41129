/*
 * Interpolates one multiplier column over the depth table that both columns share, so the p and y
 * lookups differ only in the column they pass.
 */
#include "08_soil/py_multipliers.h"

#include <algorithm>

namespace tarvo {

namespace {

double Multiplier_At_Depth(const Model& m, const Arr1<double, kMaxPYModifiers>& M, double X) {
  const int R = std::min(m.Num_PY_Modifiers, kMaxPYModifiers);
  const auto& Z = m.XPYModifier;
  if (!m.b_UsePYModifiers || R < 2 || X < Z[1] || X > Z[R]) return 1.0;
  int J = R;
  for (int r = 2; r <= R; ++r) {
    if (X <= Z[r]) {
      J = r;
      break;
    }
  }
  if (X == Z[R]) return M[J];
  // At a repeated depth inside the table the second row applies, without averaging: rows of 0.5
  // and 0.8 at depth 10 give 0.8.
  if (X == Z[J]) return J + 1 <= R && Z[J + 1] == Z[J] ? M[J + 1] : M[J];
  const double t = Z[J] - Z[J - 1];
  if (t == 0.0) return M[J];
  return M[J - 1] + (X - Z[J - 1]) * (M[J] - M[J - 1]) / t;
}

}  // namespace

double fn_pMult_at_Depth_X(const Model& m, double X) {
  return Multiplier_At_Depth(m, m.PMultiplier, X);
}

double fn_yMult_at_Depth_X(const Model& m, double X) {
  return Multiplier_At_Depth(m, m.YMultiplier, X);
}

}  // namespace tarvo
