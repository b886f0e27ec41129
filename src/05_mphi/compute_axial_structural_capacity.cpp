/*
 * Splits the cross-section into concrete, bars, casing and steel shape, and adds up their
 * strengths to the nominal axial compression capacity. The area function decides by section kind
 * which parts exist and whether a capacity is reported at all; the second function then applies
 * the matching sum, stores it and prints it. Kind, dimensions, bar areas and yield stresses must
 * already be in the model.
 */
#include "05_mphi/compute_axial_structural_capacity.h"

#include "05_mphi/mphi_report_lines.h"
#include "11_services/report_writers.h"

namespace tarvo {

Capacity_Areas fn_Capacity_Areas(Model& m) {
  Capacity_Areas a;
  const double pi4 = 0.7853981633974483;
  // Bars count from 1, and the second limit keeps the sum within kMaxPolygonVertices if NumBars is
  // larger.
  for (int i = 1; i <= m.NumBars && i <= kMaxPolygonVertices; ++i) a.As += m.BarArea[i];
  m.TotalBarArea = a.As;
  const double D = m.SectionDepth;
  const double B = m.SectionWidth;
  const double t = m.CasingWallThickness;
  const double Ai = pi4 * (D - 2.0 * t) * (D - 2.0 * t);
  a.Ash = m.SteelShapeArea;
  switch (m.Section_Kind) {
    case kKindSquarePile:
    case kKindRectangularConfined:
      a.has_row = a.concrete = true;
      a.Ac = B * D - a.As;
      break;
    case kKindDrilledShaft:
    case kKindDrilledShaftConfined:
      // With another material code no row is requested, so the caller prints its heading and
      // leaves AxialCompressionCapacity as it was.
      if (m.Material_Model_Code != 2) break;
      a.has_row = a.concrete = true;
      a.Ac = pi4 * D * D - a.As;
      break;
    case kKindShaftWithCasing:
      a.has_row = a.concrete = true;
      a.Acas = pi4 * D * D - Ai;
      a.Ac = Ai - a.As;
      break;
    case kKindShaftWithCasingAndCore: {
      a.has_row = a.concrete = true;
      a.Acas = pi4 * D * D - Ai;
      const double od = m.CoreDiameter[1];
      // An open core takes its whole circle out of the concrete, a filled one only its ring.
      a.Ac = m.b_CoreFilled ? Ai - a.Ash - a.As : Ai - pi4 * od * od - a.As;
      break;
    }
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      a.has_row = a.concrete = true;
      a.Acas = pi4 * D * D - Ai;
      a.Ac = Ai - a.Ash - a.As;
      break;
    case kKindSteelPipe:
    case kKindSteelHStrong:
    case kKindSteelHWeak:
      a.has_row = true;
      break;
    default:
      break;
  }
  // Kinds without a casing leave the stored area untouched.
  if (a.Acas != 0.0) m.CasingSteelArea = a.Acas;
  return a;
}

void Compute_Axial_Structural_Capacity(Model& m) {
  m.TotalBarArea = 0.0;
  Write_Line_End(m);
  Write_String(m, "Axial Structural Capacities:");
  Write_String(m, "----------------------------");
  Write_Line_End(m);
  const Capacity_Areas a = fn_Capacity_Areas(m);
  // The heading is already in the report at this point, but the stored capacity is not changed.
  if (!a.has_row) return;
  const double fc = m.ConcreteStrength;
  const double fy = m.RebarYieldStress;
  double capacity = 0.0;
  switch (m.Section_Kind) {
    case kKindSteelPipe:
    case kKindSteelHStrong:
    case kKindSteelHWeak:
      capacity = a.Ash * m.CasingYieldStress;
      break;
    case kKindShaftWithCasing:
      capacity = m.CasingYieldStress * a.Acas + 0.85 * fc * a.Ac + fy * a.As;
      break;
    case kKindShaftWithCasingAndCore:
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      // Casing and core each use their own yield stress, since the two steels may differ.
      capacity = m.CasingYieldStress * a.Acas + m.CoreYieldStress * a.Ash + fy * a.As + 0.85 * fc * a.Ac;
      break;
    default:
      // Reached by the uncased concrete kinds. A 20 by 20 section with As = 8, fc = 4 and fy = 60
      // ksi has Ac = 392 and a capacity of 1332.8 + 480 = 1812.8 kips.
      capacity = 0.85 * fc * a.Ac + fy * a.As;
      break;
  }
  m.AxialCompressionCapacity = capacity;
  Write_Label_F(m,
                a.concrete ? "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As"
                           : "Nom. Axial Structural Capacity = Fy As",
                capacity, 12, 3, m.SectionForceLabel);
}

}  // namespace tarvo
