#include "10_geometry/autoposition_strands.h"

namespace tarvo {

namespace {

// Writes the strands of a square arrangement: m per face y = -a and y = +a
// (corners included), v per face x = +a and x = -a (corners excluded), the
// faces in the order bottom, right, top, left, then the centre strand of an odd
// count. Entries past 300 are dropped.
void Place_Square_Strands(Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y, double a, int n,
                          int faces_m, int faces_v) {
  int k = 0;
  auto put = [&](double xk, double yk) {
    if (k >= kMaxBars) return false;
    ++k;
    x[k] = xk;
    y[k] = yk;
    return true;
  };
  const double step_m = faces_m > 1 ? 2.0 * a / (faces_m - 1) : 0.0;
  const double step_v = 2.0 * a / (faces_v + 1);
  for (int i = 0; i < faces_m; ++i)
    if (!put(-a + i * step_m, -a)) return;
  for (int i = 1; i <= faces_v; ++i)
    if (!put(a, -a + i * step_v)) return;
  for (int i = 0; i < faces_m; ++i)
    if (!put(a - i * step_m, a)) return;
  for (int i = 1; i <= faces_v; ++i)
    if (!put(-a, a - i * step_v)) return;
  if (n % 2 == 1) put(0.0, 0.0);
}

// Counts too small for four corners: the centre alone, or two opposite corners
// with the centre for an odd count. Returns false when n needs the full square.
bool Place_Few_Strands(Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y, double a, int n) {
  if (n <= 0) return true;
  if (n == 1) {
    x[1] = 0.0;
    y[1] = 0.0;
    return true;
  }
  if (n <= 3) {
    x[1] = -a;
    y[1] = -a;
    x[2] = a;
    y[2] = a;
    if (n == 3) {
      x[3] = 0.0;
      y[3] = 0.0;
    }
    return true;
  }
  return false;
}

}  // namespace

void Autoposition_Strands_Pattern1(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                   double& B, double& c, double& d, int& n, bool& done) {
  (void)m;
  done = true;
  const double a = (B - d) / 2.0 - c;
  if (Place_Few_Strands(x, y, a, n)) return;
  const int q = n / 4;
  const int r = n % 4;
  Place_Square_Strands(x, y, a, n, r >= 2 ? q + 2 : q + 1, q - 1);
}

void Autoposition_Strands_Pattern2(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                   double& B, double& c, double& d, int& n, bool& done) {
  (void)m;
  done = true;
  const double a = (B - d) / 2.0 - c;
  if (Place_Few_Strands(x, y, a, n)) return;
  const int q = n / 4;
  const int r = n % 4;
  Place_Square_Strands(x, y, a, n, q + 1, r >= 2 ? q : q - 1);
}

}  // namespace tarvo
