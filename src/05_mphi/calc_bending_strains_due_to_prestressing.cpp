/*
 * Turns the initial prestress force and its loss into starting strains for concrete and strands,
 * then estimates axial capacities, cracking thrust and nominal moment. Areas come from summing the
 * section slices, so the slices must be filled beforehand. Results are stored in the model on each
 * successful call, while the report block is written only on the first one for a section. A
 * section without concrete or steel area records an error and stops before any strain is computed.
 */
#include "05_mphi/calc_bending_strains_due_to_prestressing.h"

#include <algorithm>

#include "05_mphi/mphi_report_lines.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Writes the message to the report and then sets the error code to 200 plus the number, so error
// 14 is recorded as 214.
void Area_Error(Model& m, int n, const char* what, double value) {
  Write_Records(m, kReport,
                {Runtime_Error_Title(n), "",
                 "An error occurred in the computation of stresses due to prestressing.", what,
                 "The computed value is " + Format_F0(value, 5, m.Report.comma)});
  Set_Error_Code(m, Message_Code(200 + n), 200 + n);
}

void Area_Line(Model& m, std::string_view label, double value, bool us) {
  // Square metres need more decimals than square inches: an area of 0.0016 would print as 0.002
  // with three.
  Sink_Put(m.Report, Label_Equals(label) + Format_F_Or_Real_In_Width(value, 12, us ? 3 : 6, m.Report.comma) + " sq.");
  Write_Trimmed_String(m, m.SectionLengthLabel);
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing(Model& m) {
  // Slices are numbered from 1, and the clamp keeps the loop within the slice limit whatever count
  // the model holds.
  const int n = std::clamp(m.NumSlices, 0, kMaxStrips);
  double ac = 0.0, as = 0.0;
  for (int i = 1; i <= n; ++i) {
    ac += m.ConcreteSliceArea[i];
    as += m.RebarSliceArea[i];
  }
  m.StrandSteelArea = as;
  // Both area checks must stay ahead of the strain formulas, which divide by these sums.
  if (ac <= 0.0) {
    Area_Error(m, 14, "The computed area of concrete in the section is less than 0.0.", ac);
    return;
  }
  if (as <= 0.0) {
    Area_Error(m, 15, "The computed area of steel in the section is less than 0.0.", as);
    return;
  }
  m.StrainState.Strain.fill(0.0);
  m.CurPoint = 1;

  const bool us = m.SectionUnitsCode == 1;
  const double k = us ? 1000.0 : 1.0;  // the prestress force is held in pounds
  const double fc = m.ConcreteStrength;
  const double ec = m.ConcreteSecantModulus;
  const double es = m.RebarModulus;
  const double fpu = m.RebarYieldStress;
  // The loss is a fraction, not a percentage: 0.2 of an initial 500000 lbs leaves 400000 lbs.
  const double p = (1.0 - m.PrestressLossFraction) * m.InitialPrestressForce;
  const double ag = ac + as;
  // The same force compresses the concrete and stretches the steel, so the strains have opposite
  // signs, compression positive. With p = 400000 lbs, ac = 400 and ec = 4000 ksi the concrete
  // strain is 0.00025; with as = 2.5 and es = 28000 ksi the steel strain is -0.005714. A zero
  // modulus gives zero strain in place of a division by zero.
  m.PrestressingStrainInConcrete = ec != 0.0 ? p / (k * ac * ec) : 0.0;
  m.PrestressingStrainInSteel = es != 0.0 ? -p / (k * as * es) : 0.0;
  const double fpc = m.PrestressingStrainInConcrete * ec;
  // Prestress uses up part of the concrete strength. With fc = 6 and fpc = 1 ksi on 402.5 sq. in.
  // the result is (5.1 - 0.6) * 402.5 = 1811.25 kips.
  m.AxialCompressionCapacity = (0.85 * fc - 0.60 * fpc) * ag;
  m.AxialTensionCapacity = -as * fpu;
  const double eps_cr = m.ConcreteCrackingStrain;
  // Sum of both materials at the cracking strain; the steel also carries its prestressing strain,
  // which the concrete term does not include.
  m.ConcreteCrackingThrust = ac * ec * eps_cr + (eps_cr + m.PrestressingStrainInSteel) * as * es;

  double c = 0.0;
  const int type = m.Pile_Sections[m.i_CurrentSection].Section_Type_Code;
  // Groups 8 and 9 each hold two input types with different coefficients, so the type is tested as
  // well. A chamfered type 7 section still takes 0.37. A group outside 6-9 leaves c at 0 and so
  // gives a zero moment.
  switch (m.Section_Type_Group) {
    case 6: c = 0.32; m.PrestressMomentText = "Mn = 0.32 D As fpu "; break;
    case 7: c = 0.34; m.PrestressMomentText = "Mn = 0.34 D As fpu"; break;
    case 8:
      if (type == 9) { c = 0.32; m.PrestressMomentText = "Mn = 0.32 D As fpu"; }
      else { c = 0.37; m.PrestressMomentText = "Mn = 0.37 D As fpu"; }
      break;
    case 9:
      if (type == 10) { c = 0.34; m.PrestressMomentText = "Mn = 0.34 D As fpu"; }
      else { c = 0.38; m.PrestressMomentText = "Mn = 0.38 D As fpu"; }
      break;
    default: m.PrestressMomentText.clear(); break;
  }
  // For example 0.32 * 24 in * 2.5 sq. in. * 270 ksi = 5184 in-kip.
  m.PrestressNominalMoment = c * m.rd_Depth * as * fpu;
  // Later calls for the section stop here with strains and capacities already refreshed. The flag
  // is set at the very end of the block and cleared when the section driver starts a section.
  if (m.b_PrestressReportDone) return;

  const std::string force = m.SectionForceLabel;
  const std::string stress = m.SectionStressLabel;
  Write_Line_End(m);
  Write_String(m, "Computation of Loss of Prestress:");
  Write_String(m, std::string(33, '-'));
  Write_Line_End(m);
  Write_Label_F(m, "Initial Prestressing Force", m.InitialPrestressForce / k, 12, 3, force);
  Write_Label_F(m, "Fraction of Loss of Prestress", m.PrestressLossFraction, 12, 3);
  Write_Label_F(m, "Effective Prestressing Force After Losses", p / k, 12, 3, force);
  Area_Line(m, "Area of Concrete, Ac      ", ac, us);
  Area_Line(m, "Area of Steel, As         ", as, us);
  Write_Label_F(m, "Stress in Concrete After Losses, f_pc", fpc, 12, 3, stress);
  Write_Label_F(m, "Stress in Steel After Losses", m.PrestressingStrainInSteel * es, 12, 3, stress);
  Write_Label_F(m, "Compressive Strain in Concrete After Losses", m.PrestressingStrainInConcrete, 12, 7);
  Write_Label_F(m, "Tensile Strain in Steel After Losses", m.PrestressingStrainInSteel, 12, 7);
  Write_Label_F(m, "Axial Tension Load for Cracking of Concrete", m.ConcreteCrackingThrust, 12, 3, force);
  Write_Line_End(m);
  Write_String(m, "Estimated Structural Capacities Computed Using PCI Equations:");
  Write_String(m, std::string(61, '-'));
  Write_Line_End(m);
  Write_Label_F(m, "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", m.AxialCompressionCapacity, 12, 3, force);
  // This service-load estimate is only printed; the stored compression capacity is the nominal one
  // above.
  Write_Label_F(m, "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", (0.33 * fc - 0.27 * fpc) * ag,
                12, 3, force);
  Write_Label_F(m, "Axial Capacity in Tension, Nt = As fpu", m.AxialTensionCapacity, 12, 3, force);
  Write_Label_F(m, "Nom. Moment Capacity, " + Trimmed_Text(m.PrestressMomentText), m.PrestressNominalMoment, 12, 3,
                m.UnitLabelMoment8);
  Write_Line_End(m);
  Write_String(m, "Note:  The estimate of nominal moment capacity is based on equations that    ");
  Write_String(m, "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  Write_String(m, "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  Write_String(m, "zero. When input values for these factors are different, the estimated value ");
  Write_String(m, "of nominal moment capacity will differ from the capacity computed by Tarvo   ");
  Write_String(m, "and should be considered only as an approximate check.");
  Write_Line_End(m);
  m.b_PrestressReportDone = true;
}

}  // namespace tarvo
