#pragma once
// A uniform elastic pile on a linear subgrade, built directly in a model, and the
// closed-form response of a long beam-column on an elastic foundation,
// EI y'''' + Q y'' + k y = 0, used as the exact answer of the solver's tests.
#include <cmath>
#include <complex>
#include <numbers>

#include "12_model/model.h"

namespace tarvo::test {

struct Elastic_Pile {
  double length = 1200.0;   // in
  double diameter = 24.0;   // in
  double modulus = 29.0e6;  // psi
  double k = 1000.0;        // subgrade modulus, force per length per length
  int increments = 100;
  double Inertia() const { return std::numbers::pi / 64.0 * std::pow(diameter, 4); }
  double Area() const { return std::numbers::pi / 4.0 * diameter * diameter; }
  double EI() const { return modulus * Inertia(); }
  double Beta() const { return std::pow(k / (4.0 * EI()), 0.25); }
};

// One elastic circular section over the whole pile, one soil layer from the head to
// below the tip, and the nodes of the pile with EsNode = k and no lateral load.
inline void Set_Up_Elastic_Pile(Model& m, const Elastic_Pile& p) {
  m.IUNITS = 1;
  m.Num_Pile_Sections = 1;
  m.Num_Section_Points = 2;
  m.PileLength = m.PileLengthInput = p.length;
  m.XSectionPoint[1] = 0.0;
  m.XSectionPoint[2] = p.length;
  for (int k = 1; k <= 2; ++k) {
    m.WidthPoint[k] = p.diameter;
    m.InertiaPoint[k] = p.Inertia();
    m.ModulusPoint[k] = p.modulus;
    m.AreaPoint[k] = p.Area();
  }
  auto& s = m.Pile_Sections[1];
  s.Section_Type_Code = kSectionElastic;
  s.Elastic_Shape_Code = 2;
  s.EElastic = p.modulus;
  s.WidthTop = s.WidthBottom = p.diameter;
  s.AreaTop = s.AreaBottom = p.Area();
  s.InertiaTop = s.InertiaBottom = p.Inertia();
  s.LengthOfSection = p.length;
  m.i_Number_of_Layers = 1;
  m.XLayerTop[1] = 0.0;
  m.XLayerBottom[1] = 2.0 * p.length;

  const int N = p.increments + 1;
  m.Num_Pile_Increments = p.increments;
  m.NumNodes = N;
  m.HInc = p.length / p.increments;
  for (int i = 1; i <= N; ++i) {
    m.XNode[i] = i == N ? p.length : (i - 1) * m.HInc;
    m.XVertical[i] = m.XNode[i];
    m.EINode[i] = m.EIInitialNode[i] = p.EI();
    m.EsNode[i] = p.k;
    m.PLoadNode[i] = m.WDistNode[i] = 0.0;
    m.i_SectionOfNode[i] = 1;
  }
  m.YNode.fill(0.0);
  m.VTip = 0.0;
}

inline void Set_Head(Model& m, int type, double load1, double load2, double thrust) {
  m.i_Type_BC = type;
  m.VHead = m.MHead = m.SHead = m.RHead = m.YHead = 0.0;
  m.QAxial = thrust;
  switch (type) {
    case 1: m.VHead = load1, m.MHead = load2; break;
    case 2: m.VHead = load1, m.SHead = load2; break;
    case 3: m.VHead = load1, m.RHead = load2; break;
    case 4: m.YHead = load1, m.MHead = load2; break;
    case 5: m.YHead = load1, m.SHead = load2; break;
  }
}

// y(x) = Re(Z e^{r x}), r the decaying root of EI r^4 + Q r^2 + k = 0 (for Q = 0,
// r = -beta (1 + i)); Z from the two pile-head conditions of the loading type, read
// as the finite-difference head rows state them: V = EI y''' + Q y', M = EI y'',
// and for type 3 M = RHead * y'.
struct Long_Pile_Solution {
  double EI = 0.0, Q = 0.0;
  std::complex<double> r, Z;

  double Derivative(double x, int n) const { return std::real(Z * std::pow(r, n) * std::exp(r * x)); }
  double Y(double x) const { return Derivative(x, 0); }
  double Slope(double x) const { return Derivative(x, 1); }
  double Moment(double x) const { return EI * Derivative(x, 2); }
  double Shear(double x) const { return EI * Derivative(x, 3) + Q * Derivative(x, 1); }
};

inline Long_Pile_Solution Solve_Long_Pile(double EI, double k, double Q, int type, double load1,
                                          double load2) {
  Long_Pile_Solution s;
  s.EI = EI;
  s.Q = Q;
  const std::complex<double> r2(-Q / (2.0 * EI), std::sqrt(4.0 * EI * k - Q * Q) / (2.0 * EI));
  s.r = -std::sqrt(r2);  // principal root has a positive real part
  const auto r = s.r;
  // Each condition: Re(Z w) = value, with w the combination of powers of r.
  std::complex<double> w1, w2;
  double v1 = load1, v2 = load2;
  const auto shear = Q * r + EI * r * r * r;
  const auto moment = EI * r * r;
  switch (type) {
    case 1: w1 = shear, w2 = moment; break;
    case 2: w1 = shear, w2 = r; break;
    case 3: w1 = shear, w2 = moment - load2 * r, v2 = 0.0; break;
    case 4: w1 = 1.0, w2 = moment; break;
    default: w1 = 1.0, w2 = r; break;
  }
  // Re(Z w) = Zr Re(w) - Zi Im(w).
  const double a11 = w1.real(), a12 = -w1.imag(), a21 = w2.real(), a22 = -w2.imag();
  const double det = a11 * a22 - a12 * a21;
  s.Z = {(v1 * a22 - a12 * v2) / det, (a11 * v2 - a21 * v1) / det};
  return s;
}

// The moment of largest magnitude and its depth: a fine scan, then a golden-section
// refinement around the best sample.
inline void Largest_Moment(const Long_Pile_Solution& s, double length, double& moment, double& depth) {
  const int samples = 20000;
  int best = 0;
  for (int j = 1; j <= samples; ++j)
    if (std::fabs(s.Moment(length * j / samples)) > std::fabs(s.Moment(length * best / samples))) best = j;
  double a = length * std::max(best - 1, 0) / samples, b = length * std::min(best + 1, samples) / samples;
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  for (int it = 0; it < 100; ++it) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if (std::fabs(s.Moment(c)) > std::fabs(s.Moment(d))) b = d; else a = c;
  }
  depth = (a + b) / 2.0;
  moment = s.Moment(depth);
}

}  // namespace tarvo::test

namespace tarvo::test {

// A soil-less pile with head deflection 1 and zero head slope, resting on a linear
// tip-shear spring of stiffness kt with kt L^3 / (3 EI) = 1/2. The shear is the
// constant Vt = kt y(L), the moment M(x) = Vt (x - L) and the deflection cubic.
// Central differences are exact on cubics except the head slope row, which holds
// (y(h) - y(-h)) / 2h = y'(0) + y'''(0) h^2 / 6 = 0, so the discrete answer is the
// cubic with y'(0) = -Vt h^2 / (6 EI):
//   y(x) = 1 + y'(0) x + Vt/EI (x^3/6 - L x^2/2),  y(L) = Vt / kt.
inline double Cubic_Spring_Stiffness(const Elastic_Pile& p) {
  return 0.5 * 3.0 * p.EI() / std::pow(p.length, 3);
}
inline double Cubic_Tip_Shear(const Elastic_Pile& p) {
  const double L = p.length, h = L / p.increments, EI = p.EI();
  return 1.0 / (1.0 / Cubic_Spring_Stiffness(p) + L * L * L / (3.0 * EI) + h * h * L / (6.0 * EI));
}
inline double Cubic_Tip_Deflection(const Elastic_Pile& p) {
  return Cubic_Tip_Shear(p) / Cubic_Spring_Stiffness(p);
}
inline double Cubic_Deflection(const Elastic_Pile& p, double x) {
  const double L = p.length, h = L / p.increments, Vt = Cubic_Tip_Shear(p), EI = p.EI();
  const double slope0 = -Vt * h * h / (6.0 * EI);
  return 1.0 + slope0 * x + Vt / EI * (x * x * x / 6.0 - L * x * x / 2.0);
}
inline void Set_Up_Cubic_Tip_Shear_Case(Model& m, const Elastic_Pile& p) {
  m.b_UseTipShear = true;
  m.Num_TipShear_Points = 2;
  m.TipCurveDeflection[1] = 0.0, m.TipCurveShear[1] = 0.0;
  m.TipCurveDeflection[2] = 100.0, m.TipCurveShear[2] = Cubic_Spring_Stiffness(p) * 100.0;
  Set_Head(m, 5, 1.0, 0.0, 0.0);
}

}  // namespace tarvo::test
