/*
 * Derives the concrete constants from f'c first, because the cracking load is built on the
 * cracking strain they lead to. The section kind then selects which steels add up to the tensile
 * capacity. Tension is negative throughout, so a larger pull is a more negative load.
 */
#include "05_mphi/compute_tensile_capacity.h"

#include <cmath>

#include "05_mphi/compute_axial_structural_capacity.h"
#include "05_mphi/mphi_report_lines.h"
#include "11_services/report_writers.h"

namespace tarvo {

void Compute_Tensile_Capacity(Model& m) {
  const double fc = m.ConcreteStrength;
  // The root is taken of f'c in psi under either unit system. With f'c = 4 ksi it is 63.25, giving
  // ft = -0.474 ksi, Ec = 3605 ksi and e0 = 0.00189.
  const double root_fc = std::sqrt(std::fmax(0.0, m.IUNITS == i_Units_USCS ? 1000.0 * fc : 0.145037738 * fc));
  double ft, ec;
  if (m.IUNITS == i_Units_USCS) {
    ft = -0.0075 * root_fc;
    ec = 57.0 * root_fc;
  } else {
    ft = -51.71067969876 * root_fc;
    ec = 393001.165710576 * root_fc;
  }
  m.ConcreteTensileStrength = ft;
  m.ConcreteSecantModulus = ec;
  m.ConcretePeakStrain = ec > 0.0 ? 1.7 * fc / ec : 0.0;
  // At the least f'c the input takes, ft reaches f'c: cracking at -e0.
  m.ConcreteCrackingStrain =
      fc > 0.0 ? -m.ConcretePeakStrain * (1.0 - std::sqrt(std::fmax(0.0, 1.0 + ft / fc))) : 0.0;

  const Capacity_Areas a = fn_Capacity_Areas(m);
  const double es = m.RebarModulus;
  const double fy = m.RebarYieldStress;
  const double eps = m.ConcreteCrackingStrain;
  // Cleared ahead of the early return, so a section without a row does not show an earlier
  // cracking load; a square pile keeps its value.
  if (m.Section_Kind != kKindSquarePile) m.ConcreteCrackingThrust = 0.0;
  if (!a.has_row) return;
  double tension = 0.0;
  double cracking = 0.0;
  switch (m.Section_Kind) {
    case kKindSteelPipe:
    case kKindSteelHStrong:
    case kKindSteelHWeak:
      tension = -a.Ash * m.CasingYieldStress;
      break;
    case kKindShaftWithCasing:
      tension = -(m.CasingYieldStress * a.Acas + fy * a.As);
      // Up to cracking, concrete and steel share one strain, so each carries modulus times area
      // times that strain. The capacity above counts steel at yield and no concrete.
      cracking = (m.CasingModulus * a.Acas + es * a.As + ec * a.Ac) * eps;
      break;
    case kKindShaftWithCasingAndCore:
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      tension = -(m.CoreYieldStress * a.Ash + m.CasingYieldStress * a.Acas + fy * a.As);
      cracking = (m.CoreModulus * a.Ash + m.CasingModulus * a.Acas + es * a.As + ec * a.Ac) * eps;
      break;
    default:
      tension = -fy * a.As;
      cracking = (es * a.As + ec * a.Ac) * eps;
      break;
  }
  m.AxialTensionCapacity = tension;
  m.ConcreteCrackingThrust = cracking;
  if (a.concrete)
    Write_Label_F(m, "Tensile Load for Cracking of Concrete", cracking, 12, 3, m.SectionForceLabel);
  Write_Label_F(m, "Nominal Axial Tensile Capacity", tension, 12, 3, m.SectionForceLabel);
  Write_Line_End(m);
  Write_Line_End(m);
}

}  // namespace tarvo
