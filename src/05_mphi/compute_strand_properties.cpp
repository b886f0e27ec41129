/*
 * Loads the prestressing strands of the current section into the model and reports them. The
 * strands take the place of reinforcing bars in the shared bar arrays, and the strand type sets
 * the material code that the curve code tests to recognise a prestressed section. Properties are
 * set before the report lines are written, because those lines read them back from the model.
 */
#include "05_mphi/compute_strand_properties.h"

#include <algorithm>

#include "05_mphi/mphi_report_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
constexpr const char* kStrandNames[7] = {"=    PCI 250",
                                         "=    PCI 270",
                                         "=    PCI 300",
                                         "= Smooth 145 ksi bars",
                                         "= Smooth 160 ksi bars",
                                         "= Deformed bars (150-160 ksi)",
                                         "= Cable Fiber Composite Cable (CFCC)"};
}  // namespace

// Entries past the clamped count keep their old contents, so the bar arrays may be read only up to
// NumBars.
void Take_Strands_As_Bars(Model& m, const Section_Record& r) {
  const int count = std::clamp(r.i_NumStrands, 0, kMaxBars);
  m.NumBars = count;
  for (int i = 1; i <= count; ++i) {
    m.BarDiameter[i] = r.BarDiameter[i];
    m.BarArea[i] = r.BarArea[i];
    m.BarX[i] = r.BarX[i];
    m.BarY[i] = r.BarY[i];
  }
}

void Compute_Strand_Properties(Model& m) {
  const Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  const bool us = m.IUNITS == i_Units_USCS;
  // An out-of-range type becomes the nearest valid one, which keeps the index inside the seven
  // names.
  const int type = std::clamp(r.Strand_Type, 0, 6);
  m.RebarModulus = r.ERebar;
  m.CoverDepth = r.CoverStrand;
  m.InitialPrestressForce = r.PrestressForce;
  m.PrestressLossFraction = r.PrestressLossFraction;
  // For types 0 to 5 the record holds psi even in metric runs: 270000 becomes 270 ksi in US units
  // or about 1861584 kPa. Type 6 is taken unchanged in metric runs.
  if (us)
    m.RebarYieldStress = r.FpuStrand / 1000.0;
  else
    m.RebarYieldStress = type == 6 ? r.FpuStrand : r.FpuStrand * 6894.75729 / 1000.0;
  // Gives codes 4 to 10, all at or above the 3 from which a section counts as prestressed.
  m.Material_Model_Code = 4 + type;

  Write_Line_End(m);
  Write_String(m, "Prestressing Strand Details:");
  Write_String(m, "----------------------------");
  Write_Line_End(m);
  Write_Label_Text(m, "Strand Type", kStrandNames[type]);
  Write_Label_F(m, "Yield Stress, fpu", m.RebarYieldStress, 10, 0, m.SectionStressLabel);
  Write_Label_F(m, "Elasticity Modulus, Es", m.RebarModulus, 10, 0, m.SectionStressLabel);
  switch (m.Material_Model_Code) {
    case 4:
      Write_String(m, "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
      Write_String(m, "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
      break;
    case 5:
      Write_String(m, "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
      Write_String(m, "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
      break;
    case 6:
      Write_String(m, "Stress-strain curve defined using grade 300 equation");
      Write_String(m, "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
      break;
    // Codes 7 to 10 print no equation line.
    default:
      break;
  }
  Write_String(m, Label_Equals("Number of Reinforcing Strands") + Format_I(r.i_NumStrands, 10));
  // Must precede the geometry table, which loops over NumBars and takes its rows from these
  // arrays' source.
  Take_Strands_As_Bars(m, r);
  Write_Label_F(m, "Cross-sectional Area of Single Strand", r.AreaStrand, 10, us ? 3 : 7,
                m.SectionAreaLabel);
  Write_Label_F(m, "Concrete Cover Thickness Over Strands", r.CoverStrand, 10, us ? 3 : 5,
                m.SectionLengthLabel);

  Write_Line_End(m);
  Write_String(m, "Prestressing Strand Geometry:");
  Write_String(m, "-----------------------------");
  Write_Line_End(m);
  Write_String(m, "Strand     Diameter       Area            X             Y");
  std::string units("  No.");
  const std::string length = m.UnitLabelLength.substr(0, 3);
  // Each resize pads with blanks to the column where the next unit starts, so the widths must
  // follow the heading line.
  units.resize(11, ' ');
  units += length;
  units.resize(24, ' ');
  units += "sq. ";
  units += length;
  units.resize(42, ' ');
  units += length;
  units.resize(56, ' ');
  units += length;
  Write_String(m, units);
  Write_String(m, "------    ---------    ----------    ----------    ----------");
  // Metric values need more decimals, as small diameters and areas would otherwise round away.
  const int d = us ? 3 : 6;
  for (int i = 1; i <= m.NumBars; ++i) {
    std::string row = Format_I(i, 4);
    for (double v : {r.BarDiameter[i], r.BarArea[i], r.BarX[i], r.BarY[i]})
      row += Format_F_Or_Real_In_Width(v, 14, d, m.Report.comma);
    Write_String(m, row);
  }
}

}  // namespace tarvo
