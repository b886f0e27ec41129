#include "05_mphi/compute_confinement_properties.h"

#include <algorithm>
#include <cmath>

#include "05_mphi/mphi_report_lines.h"

namespace tarvo {

void Compute_Confinement_Properties(Model& m) {
  const Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  const bool us = m.IUNITS == i_Units_USCS;
  const double to_ksi = us ? 1.0 / 1000.0 : 1.0;
  const double pi = 3.141592653589793;

  double as = 0.0;
  for (int i = 1; i <= m.NumBars && i <= kMaxPolygonVertices; ++i) as += m.BarArea[i];
  m.TotalBarArea = as;
  m.b_BarStrainHardening = r.b_StrainHardening;
  m.BarHardeningStrain = r.EpsStrainHardening;
  m.BarUltimateStrain = r.EpsUltimate;
  m.BarUltimateStressRatio = r.FsuOverFy;

  const double fc = r.Fc * to_ksi;
  const double fyh = r.FyTransverse * to_ksi;
  const double s = r.SpacingTransverse;
  const double dt = r.DiaTransverse;
  const double asp = r.AreaTransverse;
  const double c = r.CoverRebar;
  const double nt = r.i_TransverseBarsPerSpacing;
  const double h = (s - nt * dt) / 2.0;  // half the clear spacing

  double ke = 0.0, rho_s = 0.0;
  auto circular = [&](double ds) {
    const double rho_cc = as / (pi / 4.0 * ds * ds);
    const double a = 1.0 - h / ds;
    ke = (r.Transverse_Steel_Type == 1 ? a : a * a) / (1.0 - rho_cc);
    rho_s = 4.0 * asp * nt / (ds * s);
  };
  if (r.Section_Type_Code == kSectionDrilledShaft) {
    circular(r.SectionDiameter - 2.0 * c + dt);
  } else if (r.Section_Type_Code == kSectionRectangularConcrete && r.b_RebarInCircle) {
    circular(std::min(r.SectionDepth, r.SectionDiameter) - 2.0 * c + dt);
  } else if (r.Section_Type_Code == kSectionRectangularConcrete) {
    const double bc = r.SectionWidth - 2.0 * c + dt;
    const double dc = r.SectionDepth - 2.0 * c + dt;
    const double nx = r.i_TieLegsWidth;
    const double ny = r.i_TieLegsDepth;
    ke = (1.0 - (nx + ny) * 2.0 / 6.0 / (nx * ny)) * (1.0 - h / bc) * (1.0 - h / dc) /
         (1.0 - as / (bc * dc));
    rho_s = nt * asp * (nx / bc + ny / dc) / s;
  }
  const double fl = 0.5 * fyh * rho_s * ke;
  const double fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * fl / fc) - 1.254 - 2.0 * fl / fc);
  const double eps_m = r.b_StrainHardening ? r.EpsUltimate : 0.09;
  const double eps_cu = 0.004 + 1.4 * rho_s * fyh * eps_m / fcc;
  const double eps_cc = 0.002 * (1.0 + 5.0 * (fcc / fc - 1.0));
  const double ec = us ? 57.0 * std::sqrt(1000.0 * fc) : 393001.165710576 * std::sqrt(0.145037738 * fc);
  const double exponent = ec / (ec - fcc / eps_cc);
  m.ConfinedStrength = fcc;
  m.ConfinedPeakStrain = eps_cc;
  m.ConfinedCurveExponent = exponent;
  m.ConfinedUltimateStrain = eps_cu;

  const double to_report = us ? 1000.0 : 1.0;
  const std::string stress = us ? std::string("psi") : m.SectionStressLabel;
  Write_Label_Real(m, "rho_s", rho_s, 12);
  Write_Label_Real(m, "ke", ke, 12);
  Write_Label_Real(m, "f'cc", fcc * to_report, 12, stress);
  Write_Label_Real(m, "f'l", fl * to_report, 12, stress);
  Write_Label_Real(m, "Epsilon cc", eps_cc, 12);
  Write_Label_Real(m, "Epsilon cu", eps_cu, 12);
  Write_Label_Real(m, "r", exponent, 12);
}

}  // namespace tarvo
