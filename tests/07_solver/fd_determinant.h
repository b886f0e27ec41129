#pragma once
// The critical loads of a pile's finite-difference system found from its full
// determinant, apart from the engine's elimination: the difference equation at
// every node with the images above the head and below the tip as unknowns, the
// tip's conditions of zero moment and shear (taken with EI(N), as the solver
// takes them) and the head's two conditions. The determinant's sign is read off
// a banded elimination with row pivoting; a critical load is a thrust where it
// changes sign.
#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::test {

struct FD_Pile {
  int N = 0;         // nodes, 1 at the head
  double h = 0.0;    // increment
  int head = 1;      // loading type 1 to 5
  double RHead = 0;  // rotational restraint of type 3
  std::vector<double> EI, Es;  // by node, 1-based
};

struct Determinant_Sign {
  int sign = 0;
  double log_size = 0.0;
};

inline Determinant_Sign FD_Determinant(const FD_Pile& p, double thrust) {
  const int N = p.N;
  const double h2 = p.h * p.h, h4 = h2 * h2, q = thrust * h2;
  // The head increment is uniform: EI(0) and EI(2) are EI(1); the image below
  // the tip has EI(N).
  const auto R = [&](int j) { return j <= 2 ? p.EI[1] : (j > N ? p.EI[N] : p.EI[j]); };
  // Columns y(-1) to y(N+2); y(1) is given for types 4 and 5.
  const bool given = p.head >= 4;
  const int n = given ? N + 3 : N + 4;
  const auto column = [&](int j) { return given ? (j == 1 ? -1 : (j > 1 ? j : j + 1)) : j + 1; };
  // Rows: the head's conditions, the equation at each node, the tip's conditions;
  // each within a band of the diagonal.
  std::vector<double> A(static_cast<std::size_t>(n) * n, 0.0);
  int rows = 0;
  const auto row = [&]() { return A.data() + static_cast<std::size_t>(rows++) * n; };
  const auto put = [&](double* r, int j, double v) {
    if (column(j) >= 0) r[column(j)] += v;
  };
  const double R1 = p.EI[1];
  if (!given) {  // shear
    double* r = row();
    put(r, 3, R1), put(r, 2, -2.0 * R1 + q), put(r, 0, 2.0 * R1 - q), put(r, -1, -R1);
  }
  {
    double* r = row();
    if (p.head == 1 || p.head == 4) {
      put(r, 2, 1.0), put(r, 1, -2.0), put(r, 0, 1.0);
    } else if (p.head == 2 || p.head == 5) {
      put(r, 2, 1.0), put(r, 0, -1.0);
    } else {
      const double rho = p.h * p.RHead / (2.0 * R1);
      put(r, 2, 1.0 - rho), put(r, 1, -2.0), put(r, 0, 1.0 + rho);
    }
  }
  for (int j = 1; j <= N; ++j) {
    double* r = row();
    const double a = R(j - 1), b = R(j), c = R(j + 1);
    put(r, j - 2, a);
    put(r, j - 1, -2.0 * (a + b) + q);
    put(r, j, a + 4.0 * b + c + p.Es[j] * h4 - 2.0 * q);
    put(r, j + 1, -2.0 * (b + c) + q);
    put(r, j + 2, c);
  }
  {
    double* r = row();
    put(r, N + 1, 1.0), put(r, N, -2.0), put(r, N - 1, 1.0);
  }
  {
    double* r = row();
    const double RN = p.EI[N];
    put(r, N + 2, RN), put(r, N + 1, -2.0 * RN + q), put(r, N - 1, 2.0 * RN - q), put(r, N - 2, -RN);
  }
  const auto at = [&](int r, int c) -> double& { return A[static_cast<std::size_t>(r) * n + c]; };
  constexpr int kBelow = 6, kAbove = 12;
  for (int r = 0; r < n; ++r) {
    double largest = 0.0;
    for (int c = std::max(0, r - kBelow); c < std::min(n, r + kAbove); ++c) largest = std::max(largest, std::fabs(at(r, c)));
    for (int c = std::max(0, r - kBelow); c < std::min(n, r + kAbove); ++c) at(r, c) /= largest;
  }
  Determinant_Sign d{1, 0.0};
  for (int i = 0; i < n; ++i) {
    const int below = std::min(n, i + kBelow + 1), last = std::min(n, i + kBelow + kAbove + 1);
    int pivot = i;
    for (int r = i + 1; r < below; ++r)
      if (std::fabs(at(r, i)) > std::fabs(at(pivot, i))) pivot = r;
    if (at(pivot, i) == 0.0) return {0, -INFINITY};
    if (pivot != i) {
      for (int c = i; c < last; ++c) std::swap(at(pivot, c), at(i, c));
      d.sign = -d.sign;
    }
    if (at(i, i) < 0.0) d.sign = -d.sign;
    d.log_size += std::log(std::fabs(at(i, i)));
    for (int r = i + 1; r < below; ++r) {
      const double f = at(r, i) / at(i, i);
      if (f != 0.0)
        for (int c = i; c < last; ++c) at(r, c) -= f * at(i, c);
    }
  }
  return d;
}

// The thrusts up to `up_to` where the determinant changes sign: a fine grid,
// each change bisected, and at each least size on the grid a golden-section
// search for a pair of changes between two grid points.
inline std::vector<double> FD_Critical_Loads(const FD_Pile& p, double up_to, int grid = 1000) {
  std::vector<double> loads, t(grid + 1);
  std::vector<Determinant_Sign> d(grid + 1);
  for (int i = 0; i <= grid; ++i) t[i] = up_to * i / grid, d[i] = FD_Determinant(p, t[i]);
  const auto bisect = [&](double a, double b, int sign_a) {
    for (int k = 0; k < 100 && b - a > 1e-13 * b; ++k) {
      const double mid = 0.5 * (a + b);
      (FD_Determinant(p, mid).sign == sign_a ? a : b) = mid;
    }
    return 0.5 * (a + b);
  };
  for (int i = 0; i < grid; ++i) {
    if (d[i].sign != d[i + 1].sign) {
      loads.push_back(bisect(t[i], t[i + 1], d[i].sign));
      continue;
    }
    if (i == 0 || d[i - 1].sign != d[i].sign) continue;
    if (!(d[i].log_size < d[i - 1].log_size && d[i].log_size < d[i + 1].log_size)) continue;
    double a = t[i - 1], c = t[i], b = t[i + 1], least = d[i].log_size;
    for (int k = 0; k < 120 && b - a > 1e-14 * b; ++k) {
      const bool right = b - c > c - a;
      const double x = right ? c + 0.381966 * (b - c) : c - 0.381966 * (c - a);
      const Determinant_Sign s = FD_Determinant(p, x);
      if (s.sign != d[i].sign) {
        loads.push_back(bisect(a, x, d[i].sign));
        loads.push_back(bisect(x, b, s.sign));
        break;
      }
      if (s.log_size < least) {
        (right ? a : b) = c;
        c = x, least = s.log_size;
      } else {
        (right ? b : a) = x;
      }
    }
  }
  std::sort(loads.begin(), loads.end());
  return loads;
}

// A pile of elastic round sections, from the head down, on an elastic subgrade
// (Es = k b): lengths and diameters in m, E in kPa, k in kN/m3.
struct Round_Section {
  double length, diameter, modulus;
};

// Its system cut at `length` (the whole pile for 0), in `increments` equal
// increments, each node taking the section it lies in (the upper one at a
// boundary; below the last section, the last).
inline FD_Pile Sectioned_Pile(const std::vector<Round_Section>& sections, double k, int increments, int head,
                              double length = 0.0) {
  if (length == 0.0)
    for (const Round_Section& s : sections) length += s.length;
  FD_Pile p;
  p.N = increments + 1;
  p.h = length / increments;
  p.head = head;
  p.RHead = 1.0e5;
  p.EI.assign(p.N + 1, 0.0);
  p.Es.assign(p.N + 1, 0.0);
  for (int i = 1; i <= p.N; ++i) {
    const double x = i == p.N ? length : (i - 1) * p.h;
    double bottom = 0.0;
    for (std::size_t s = 0; s < sections.size(); ++s) {
      bottom += sections[s].length;
      if (x <= bottom || s + 1 == sections.size()) {
        const double d = sections[s].diameter;
        p.EI[i] = sections[s].modulus * 3.141592653589793 * d * d * d * d / 64.0;
        p.Es[i] = k * d;
        break;
      }
    }
  }
  return p;
}

inline int FD_Critical_Loads_Below(const std::vector<double>& loads, double thrust) {
  return static_cast<int>(std::count_if(loads.begin(), loads.end(), [&](double x) { return x < thrust; }));
}

}  // namespace tarvo::test
