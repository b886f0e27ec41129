#include "05_mphi/compute_confinement_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "05_mphi/mphi_report_lines.h"

namespace tarvo {

namespace {
constexpr double kPi = 3.141592653589793;
// The ratio f'l / f'c at which Mander's strength f'cc reaches its greatest,
// 4.04 f'c: past it the formula turns down and would have more confining
// steel weaken the concrete, below f'c from a ratio of about 7.8 on.
constexpr double kGreatestConfinementRatio =
    ((2.254 * 7.94 / 4.0) * (2.254 * 7.94 / 4.0) - 1.0) / 7.94;
}  // namespace

Confined_Core Confined_Core_Of(const Section_Record& r) {
  const double c = r.CoverRebar;
  const double dt = r.DiaTransverse;
  Confined_Core core;
  if (r.Section_Type_Code == kSectionRectangularConcrete && r.b_RebarInCircle) {
    core.ds = std::min(r.SectionDepth, r.SectionDiameter) - 2.0 * c + dt;
  } else if (r.Section_Type_Code == kSectionRectangularConcrete) {
    core.circular = false;
    core.bc = r.SectionWidth - 2.0 * c + dt;
    core.dc = r.SectionDepth - 2.0 * c + dt;
  } else {
    core.ds = r.SectionDiameter - 2.0 * c + dt;
  }
  return core;
}

double Core_Area(const Confined_Core& core) {
  if (core.circular) return core.ds > 0.0 ? kPi / 4.0 * core.ds * core.ds : 0.0;
  return core.bc > 0.0 && core.dc > 0.0 ? core.bc * core.dc : 0.0;
}

double Core_Steel_Ratio(const Confined_Core& core, double as) {
  const double area = Core_Area(core);
  return area > 0.0 ? as / area : std::numeric_limits<double>::infinity();
}

Confinement_Values Confinement_Values_Of(const Section_Record& r, double as, bool us) {
  const double to_ksi = us ? 1.0 / 1000.0 : 1.0;
  const double fc = r.Fc * to_ksi;
  const double fyh = r.FyTransverse * to_ksi;
  const double s = r.SpacingTransverse;
  const double dt = r.DiaTransverse;
  const double asp = r.AreaTransverse;
  const double h = (s - r.i_TransverseBarsPerSpacing * dt) / 2.0;  // half the clear spacing

  // Mander's effectiveness holds from 0 to 1. Transverse steel spaced wider
  // than a core dimension's reach confines nothing across it (the factor
  // stays at 0, also when squared for hoops), and a core whose bars leave no
  // concrete has none to confine; nor can confinement exceed the whole core.
  auto reach = [&](double dimension) { return std::max(0.0, 1.0 - h / dimension); };
  auto effective = [](double spacing_factor, double ratio) {
    const double ke = ratio < 1.0 ? spacing_factor / (1.0 - ratio) : 0.0;
    return ke > 0.0 ? std::min(ke, 1.0) : 0.0;
  };
  Confinement_Values v;
  const Confined_Core core = Confined_Core_Of(r);
  if (r.Section_Type_Code == kSectionDrilledShaft || r.Section_Type_Code == kSectionRectangularConcrete) {
    const double ratio = Core_Steel_Ratio(core, as);
    const double nt = r.i_TransverseBarsPerSpacing;
    if (core.circular) {
      const double a = reach(core.ds);
      v.ke = effective(r.Transverse_Steel_Type == 1 ? a : a * a, ratio);
      v.rho_s = 4.0 * asp * nt / (core.ds * s);
    } else {
      const double nx = r.i_TieLegsWidth;
      const double ny = r.i_TieLegsDepth;
      v.ke = effective((1.0 - (nx + ny) * 2.0 / 6.0 / (nx * ny)) * reach(core.bc) * reach(core.dc), ratio);
      v.rho_s = nt * asp * (nx / core.bc + ny / core.dc) / s;
    }
  }
  v.fl = std::min(0.5 * fyh * v.rho_s * v.ke, kGreatestConfinementRatio * fc);
  v.fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * v.fl / fc) - 1.254 - 2.0 * v.fl / fc);
  const double eps_m = r.b_StrainHardening ? r.EpsUltimate : 0.09;
  v.eps_cu = 0.004 + 1.4 * v.rho_s * fyh * eps_m / v.fcc;
  v.eps_cc = 0.002 * (1.0 + 5.0 * (v.fcc / fc - 1.0));
  v.ec = us ? 57.0 * std::sqrt(1000.0 * fc) : 393001.165710576 * std::sqrt(0.145037738 * fc);
  v.secant = v.fcc / v.eps_cc;
  v.r = v.ec / (v.ec - v.secant);
  return v;
}

bool Confined_Curve_Holds(const Confinement_Values& v) { return v.secant < v.ec; }

// The reader refuses a section whose confined curve does not hold
// (Confined_Curve_Holds), so every value written here is a number.
void Compute_Confinement_Properties(Model& m) {
  const Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  const bool us = m.IUNITS == i_Units_USCS;

  double as = 0.0;
  for (int i = 1; i <= m.NumBars && i <= kMaxPolygonVertices; ++i) as += m.BarArea[i];
  m.TotalBarArea = as;
  m.b_BarStrainHardening = r.b_StrainHardening;
  m.BarHardeningStrain = r.EpsStrainHardening;
  m.BarUltimateStrain = r.EpsUltimate;
  m.BarUltimateStressRatio = r.FsuOverFy;

  const Confinement_Values v = Confinement_Values_Of(r, as, us);
  m.ConfinedStrength = v.fcc;
  m.ConfinedPeakStrain = v.eps_cc;
  m.ConfinedCurveExponent = v.r;
  m.ConfinedUltimateStrain = v.eps_cu;

  const double to_report = us ? 1000.0 : 1.0;
  const std::string stress = us ? std::string("psi") : m.SectionStressLabel;
  Write_Label_Real(m, "rho_s", v.rho_s, 12);
  Write_Label_Real(m, "ke", v.ke, 12);
  Write_Label_Real(m, "f'cc", v.fcc * to_report, 12, stress);
  Write_Label_Real(m, "f'l", v.fl * to_report, 12, stress);
  Write_Label_Real(m, "Epsilon cc", v.eps_cc, 12);
  Write_Label_Real(m, "Epsilon cu", v.eps_cu, 12);
  Write_Label_Real(m, "r", v.r, 12);
}

}  // namespace tarvo
