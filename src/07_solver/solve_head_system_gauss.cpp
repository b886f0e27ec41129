/*
 * Solves the small pile-head system in place: forward elimination clears each column below its
 * pivot, then back substitution fills x from the last unknown up. A pivot that is too small stops
 * the work before x is written, with one of two error blocks chosen by whether any soil resists.
 * Nothing is returned, so the caller has to test i_Error_Code before it reads x.
 */
#include "07_solver/solve_head_system_gauss.h"

#include <cmath>
#include <string>

#include "07_solver/raise_no_soil_resistance_error.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

constexpr double kSmallestPivot = 1e-50;

// Prints five rows and columns whatever the order; for order 4 the fifth of A and b hold the zeros
// that Build_Head_System filled in.
void Write_Dumps(Model& m, Channel channel, bool comma, const Arr1x2<double, 5, 5>& A,
                 const Arr1<double, 5>& b, const Arr1<double, 5>& x) {
  Write_Records(m, channel, {"", "", "[A] matrix ", "", ""});
  for (int i = 1; i <= 5; ++i) {
    std::string line;
    for (int j = 1; j <= 5; ++j) {
      line += "A[" + Format_I0(i) + "," + Format_I0(j) + "] = ";
      Append_ES(line, A[i][j], 12, 4, comma);
      Append_X(line, 5);
    }
    Write_Records(m, channel, {line});
  }
  Write_Records(m, channel, {"", "", "{b} vector ", "", ""});
  for (int i = 1; i <= 5; ++i)
    Write_Records(m, channel, {"b{" + Format_I0(i) + "} = " + Format_ES(b[i], 12, 4, comma)});
  Write_Records(m, channel, {"", "", "{x} vector ", "", ""});
  for (int i = 1; i <= 5; ++i)
    Write_Records(m, channel, {"x{" + Format_I0(i) + "} = " + Format_ES(x[i], 12, 4, comma)});
}

// A and b appear partly eliminated, with the columns before k already cleared.
void Raise_Small_Pivot_Error(Model& m, int k, const Arr1x2<double, 5, 5>& A,
                             const Arr1<double, 5>& b, const Arr1<double, 5>& x) {
  const std::string node_line = "          Node number = " + Format_I0(k);
  for (Channel channel : {kReport, kMessages}) {
    const bool comma = channel == kReport ? m.Report.comma : m.Messages.comma;
    const std::string problem = channel == kReport
                                    ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                                    : "Problem:  Solution failed due to small pivot value.";
    const std::string pivot_line = "          Pivot value = " + Format_ES(A[k][k], 12, 5, comma);
    Write_Records(m, channel,
                  {"", "", Runtime_Error_Title(11), "", problem, node_line, pivot_line, "",
                   "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
                   "          Reduce the load on the pile and repeat the analysis.",
                   "          You may also consider increasing pile diameter or pile length."});
    Write_Dumps(m, channel, comma, A, b, x);
  }
  Set_Error_Code(m, "RUN00011", 211);
}

}  // namespace

void Solve_Head_System_Gauss(Model& m, Arr1x2<double, 5, 5>& A, Arr1<double, 5>& b,
                             Arr1<double, 5>& x, int n) {
  if (n < 1 || n > 5) return;
  for (int k = 1; k <= n - 1; ++k) {
    if (std::fabs(A[k][k]) < kSmallestPivot) {
      // A pile that no soil holds is singular whatever its load: that is the
      // cause to name, not a bearing capacity failure. Soil whose curves resist
      // once the pile moves holds it, even with no modulus yet.
      if (No_Soil_Resistance_At_Any_Node(m, PY_Criterion_Table())) {
        Raise_No_Soil_Resistance_Error(m);
      } else {
        Raise_Small_Pivot_Error(m, k, A, b, x);
      }
      return;
    }
    for (int i = k + 1; i <= n; ++i) {
      if (A[i][k] == 0.0) continue;
      const double f = A[i][k] / A[k][k];
      // f is taken before this loop because j = k overwrites A[i][k]. With rows (2, 4 | 6) and (1,
      // 5 | 9), f = 0.5 leaves (0, 3 | 6), so x[2] = 2 and x[1] = (6 - 8) / 2 = -1.
      for (int j = k; j <= n; ++j) A[i][j] -= f * A[k][j];
      b[i] -= f * b[k];
    }
  }
  // The loop above tests pivots 1 to n - 1 only. A zero A[n][n] makes x[n] infinite or not a
  // number, which Solve_Pile_FD_Equations detects by its finite check.
  x[n] = b[n] / A[n][n];
  for (int i = n - 1; i >= 1; --i) {
    double sum = b[i];
    for (int j = i + 1; j <= n; ++j) sum -= A[i][j] * x[j];
    x[i] = sum / A[i][i];
  }
}

}  // namespace tarvo
