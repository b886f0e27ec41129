/*
 * Writes the moment-curvature blocks of a section to the sink in m.Report, from curve points,
 * thrusts and capacities already stored in the model. Set_Column_Slots turns the section kind,
 * material code and narrow flag into a list of column codes, kept in m.ColumnSlot with a width and
 * a gap. The heading and the rows both walk that list, so Print_Moment_Curvature_Table has to run
 * for a section before Print_Moment_Curvature_Rows. Cells are put one after another on an open
 * line, which Write_Line_End closes.
 */
#include "05_mphi/moment_curvature_report.h"

#include <algorithm>
#include <string>

#include "05_mphi/fn_interpolate_ei_at_moment.h"
#include "05_mphi/mphi_report_lines.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

// Heading texts are ten characters wide, the cell Write_Centered_Cell10 takes. Code 9 is the
// exception: its three-character texts are put directly by the heading printer.
struct Column {
  const char* head1;
  const char* head2;
  const char* units_us;
  const char* units_si;
};
// Column codes 1..14 (index 0 unused).
constexpr Column kColumns[15] = {
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "  rad/m   "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "}};

bool Summary_Only(const Model& m) { return m.b_PrintSummaryOnly; }

// Codes 10 and 12 read the same casing array and differ only in their heading. Code 9 is a text,
// which the row printer handles before it gets here.
double Column_Value(const Model& m, int code, int t, int p) {
  switch (code) {
    case 1: return m.CurvaturePt[t][p];
    case 2: return m.MomentPt[t][p];
    case 3: return m.EIPt[t][p];
    case 4: return m.NeutralAxisPt[t][p];
    case 5: return m.TopStrainPt[t][p];
    case 6: return m.BottomStrainPt[t][p];
    case 7: return m.MaxConcreteStressPt[t][p];
    case 8: return m.MaxSteelStressPt[t][p];
    case 10: return m.MaxCasingStressPt[t][p];
    case 11: return m.MaxCoreStressPt[t][p];
    case 12: return m.MaxCasingStressPt[t][p];
    case 13: return m.MaxConfinedStressPt[t][p];
    case 14: return m.MaxCoverStressPt[t][p];
    default: return 0.0;
  }
}

// The column set of the section kind; false for a kind without a table.
bool Set_Column_Slots(Model& m) {
  // A 0 ends each list, and the copying loop below stops on it. Code 9 comes last before it
  // because its cell is written without a gap after it.
  static constexpr int kNarrow[] = {1, 2, 3, 4, 9, 0};
  static constexpr int kConcrete[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
  static constexpr int kCased[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 0};
  static constexpr int kCored[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 0};
  static constexpr int kSteel[] = {1, 2, 3, 4, 12, 9, 0};
  static constexpr int kConfined[] = {1, 2, 3, 4, 5, 6, 13, 14, 8, 9, 0};
  const int* set = nullptr;
  const int kind = m.Section_Kind;
  // Code 3 is neither bars nor strands, so kind 1 with code 3 matches no branch below and gets a
  // table only in a narrow report.
  const bool bars = m.Material_Model_Code == 2;
  const bool strands = m.Material_Model_Code >= 4;
  // The narrow set is chosen before the kind is looked at, so it also serves kinds that have no
  // table of their own.
  if (m.b_PrintNarrowReport) {
    set = kNarrow;
  } else if (((kind == 1 || kind == 3) && bars) ||
             ((kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 10 || kind == 11) && strands)) {
    set = kConcrete;
  } else if (kind == 6 && bars) {
    set = kCased;
  } else if (kind == 7 || kind == 14 || kind == 15) {
    set = kCored;
  } else if (kind == 9 || kind == 16 || kind == 17) {
    set = kSteel;
  } else if (kind == 12 || kind == 13) {
    set = kConfined;
  } else {
    // Slots, width and gap stay as they were; the caller uses the false to leave out the heading.
    return false;
  }
  // Without the clearing, codes of a longer earlier set would remain behind a shorter one and
  // print as extra columns. Slots count from 1 and the list from 0, so slot 1 takes set[0].
  m.ColumnSlot.fill(0);
  for (int slot = 1; set[slot - 1] != 0; ++slot) m.ColumnSlot[slot] = set[slot - 1];
  // The narrow line is 4 x (16 + 3) + 3 = 79 characters wide; the eight numeric columns of
  // kConcrete give 8 x (13 + 1) + 3 = 115.
  m.ColumnWidth = m.b_PrintNarrowReport ? 16 : 13;
  m.ColumnGap = m.b_PrintNarrowReport ? 3 : 1;
  return true;
}

// Only lengthens: a text already past the column is returned whole, so a caller that needs a fixed
// width has to cut it as well.
std::string Pad(std::string_view text, std::size_t column) {
  std::string s(text);
  if (s.size() < column) s.resize(column, ' ');
  return s;
}

}  // namespace

void Print_Run_Message_Definitions(Model& m, int n) {
  if (n != 1 || Summary_Only(m)) return;
  if (m.Section_Material_Class == 2) {
    Write_Line_End(m);
    Write_Line_End(m);
    for (const char* line :
         {"Definitions of Run Messages and Notes:", "--------------------------------------", "",
          "  C = concrete in section has cracked in tension.",
          "  Y = stress in reinforcing steel has reached yield stress.",
          "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
          "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
          "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
          "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
          "      section depth.",
          "", "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
          "Position of neutral axis is measured from edge of compression side of pile.",
          "Compressive stresses and strains are positive in sign.",
          "Tensile stresses and strains are negative in sign."})
      Write_String(m, line);
  } else {
    Write_Line_End(m);
    Write_String(m, "Definition of Run Messages:");
    Write_Line_End(m);
    Write_String(m, "   Y = part of pipe section has yielded.");
  }
}

void Print_Concrete_Properties(Model& m) {
  if (m.Section_Material_Class == 1) return;
  Write_Line_End(m);
  Write_String(m, "Concrete Properties:");
  Write_String(m, "--------------------");
  Write_Line_End(m);
  // The title above is printed for any section not of class 1, the values only for concrete model
  // 2.
  if (m.ConcreteModel != 2) return;
  const bool us = m.SectionUnitsCode == 1;
  // In US section units the stresses are scaled by 1000 to suit UnitLabelStress, so a stored 4.0
  // prints as 4000. Strains and the aggregate size are not scaled.
  const double k = us ? 1000.0 : 1.0;
  const std::string stress = us ? m.UnitLabelStress : m.SectionStressLabel;
  Write_Label_Real(m, "Compressive Strength of Concrete", m.ConcreteStrength * k, 12, stress);
  Write_Label_Real(m, "Modulus of Elasticity of Concrete", m.ConcreteSecantModulus * k, 12, stress);
  Write_Label_Real(m,
                   m.Material_Model_Code >= 3 ? "Modulus of Rupture of Prestressed Concrete"
                                              : "Modulus of Rupture of Concrete",
                   m.ConcreteTensileStrength * k, 12, stress);
  Write_Label_Real(m, "Compression Strain at Peak Stress", m.ConcretePeakStrain, 12);
  Write_Label_Real(m, "Tensile Strain at Fracture of Concrete", m.ConcreteCrackingStrain, 12);
  Write_Label_Real(m, "Maximum Coarse Aggregate Size", m.MaxAggregateSize, 12, m.SectionLengthLabel);
}

void Print_Moment_Curvature_Table(Model& m, int a, int b) {
  // Done before the summary-only return, so the model holds the slots of this section even when
  // nothing is printed here.
  const bool has_table = Set_Column_Slots(m);
  if (Summary_Only(m)) return;
  // b = 1 takes precedence over a. With another b and a above 1 the thrust line is left out and
  // the heading follows directly.
  if (b == 1) {
    Write_Line_End(m);
    Write_String(m, "Equivalent Elastoplastic (CALTRANS) Moment Curvature ");
    Write_Line_End(m);
  } else if (a <= 1) {
    Write_Line_End(m);
    Write_Line_End(m);
    Write_String(m, "Axial Thrust Force = " + Format_F_Or_Real_In_Width(m.MPhiThrust[m.CurThrust], 10, 3, m.Report.comma) +
                        " " + m.SectionForceLabel);
    Write_Line_End(m);
  }
  if (has_table) Print_Moment_Curvature_Table_Heading(m, b);
}

void Print_Moment_Curvature_Table_Heading(Model& m, int b) {
  // The elastoplastic table shows three columns. Each column list starts with 1, 2, 3, so these
  // are curvature, moment and stiffness.
  const int slots = b == 1 ? 3 : kMaxColumnSlots;
  const bool us = m.IUNITS == i_Units_USCS;
  const int w = m.ColumnWidth;
  const int gap = m.ColumnGap;
  // The report is written line by line, so the slots are walked four times: two title lines, the
  // units and the dashes.
  for (int line = 1; line <= 4; ++line) {
    for (int s = 1; s <= slots; ++s) {
      const int code = m.ColumnSlot[s];
      if (code < 1 || code > 14) continue;
      const Column& c = kColumns[code];
      // The message column is three characters wide whatever ColumnWidth is, and the continue
      // skips the gap. The row printer does the same, which keeps heading and rows aligned.
      if (code == 9) {
        Sink_Put(m.Report, line == 1 ? "Run" : line == 2 ? "Msg" : line == 3 ? "   " : "---");
        continue;
      }
      if (line == 4) {
        Sink_Put(m.Report, std::string(w, '-'));
      } else {
        Write_Centered_Cell10(m, line == 1 ? c.head1 : line == 2 ? c.head2 : us ? c.units_us : c.units_si, w);
      }
      Write_Blanks(m, gap);
    }
    Write_Line_End(m);
  }
}

// Uses the slots, width and gap left in the model by Print_Moment_Curvature_Table. It has no
// summary-only test of its own, so the caller decides whether rows are wanted.
void Print_Moment_Curvature_Rows(Model& m, int t) {
  const int n = std::min(m.NumCurvePoints[t], kMaxCurvePoints);
  for (int p = 1; p <= n; ++p) {
    for (int s = 1; s <= 12; ++s) {
      const int code = m.ColumnSlot[s];
      if (code < 1 || code > 14) continue;
      if (code == 9) {
        // Padding first and then cutting gives exactly three characters: an empty message becomes
        // three blanks, "CY" becomes "CY " and "CYTZ" becomes "CYT".
        Sink_Put(m.Report, Pad(m.RunMessagePt[t][p], 3).substr(0, 3));
        continue;
      }
      Write_Real_In_Width(m, Column_Value(m, code, t, p), m.ColumnWidth);
      Write_Blanks(m, m.ColumnGap);
    }
    Write_Line_End(m);
  }
}

void Print_Axial_Thrust_Table(Model& m) {
  Write_String(m, "   Number     Axial Thrust Force");
  Write_String(m, Pad("", 19) + Trimmed_Text(m.SectionForceLabel));
  Write_String(m, "   ------     ------------------");
  // Both limits are needed: the count ends the list, and kMaxCurveThrusts keeps the index in
  // range. A row puts the number in 7 columns, 9 blanks and the thrust in 12, ending at column 28
  // under the dashes.
  for (int t = 1; t <= m.NumMPhiThrusts && t <= kMaxCurveThrusts; ++t)
    Write_String(m, Format_I(t, 7) + std::string(9, ' ') + Format_F_Or_Real_In_Width(m.MPhiThrust[t], 12, 3, m.Report.comma));
}

// Does not test the count itself; the caller decides when the warning applies. The number printed
// is the limit kMaxCurvePoints, not the thrust's own point count.
void Print_Too_Many_Points_Warning(Model& m, int t) {
  Write_Line_End(m);
  Write_String(m, "Warning: " + Format_I0(kMaxCurvePoints) +
                      " values were calculated for moment-curvature for axial thrust " + Format_I0(t) + ".");
  Write_Line_End(m);
  Write_String(m, "This usually indicates that the pile is too weak or is under-reinforced,");
  Write_String(m, "where all reinforcing steel has yielded.");
  Write_String(m, "The input data should be examined and the amount of steel reinforcement ");
  Write_String(m, "should be increased if necessary.");
  Write_Line_End(m);
}

namespace {

// Prints one block per factor pair, with a row for each thrust. A nominal moment of 1000 at a
// thrust of 200 gives 650 and 130 in the first block, 750 and 140 in the second.
void Print_Factored_Table(Model& m) {
  const bool us = m.IUNITS == i_Units_USCS;
  Write_Line_End(m);
  Write_String(m, "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
  Write_String(m, "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
  Write_String(m, us ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
                     : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
  Write_String(m, "-----  ------------  ------------  ------------  ------------  ------------");
  // Each pair is the factor on the moment, then the factor on the thrust.
  constexpr double kFactors[3][2] = {{0.65, 0.65}, {0.75, 0.70}, {0.90, 0.75}};
  for (int b = 0; b < 3; ++b) {
    if (b > 0) Write_String(m, " ");
    const double phi = kFactors[b][0];
    const double thrust_factor = kFactors[b][1];
    for (int t = 1; t <= m.NumMPhiThrusts && t <= kMaxCurveThrusts; ++t) {
      const double mn = m.NominalMomentCapacity[t];
      const double mu = phi * mn;
      // The row stays open for the cells that follow. These 4 + 6 + 5 + 6 = 21 characters bring
      // the nominal moment under the third group of dashes.
      Sink_Put(m.Report, Format_I(t, 4) + std::string(6, ' ') + Format_F(phi, 5, 2, m.Report.comma) +
                             std::string(6, ' '));
      Write_Real_In_Width(m, mn, 12);
      Write_Blanks(m, 2);
      Write_Real_In_Width(m, thrust_factor * m.MPhiThrust[t], 12);
      Write_Blanks(m, 2);
      Write_Real_In_Width(m, mu, 12);
      Write_Blanks(m, 2);
      // The stiffness is taken at the factored moment, on the curve of the same unfactored thrust.
      Write_Real_In_Width(m, fn_Interpolate_EI_at_Moment(mu, m.MomentPt[t], m.EIPt[t], m.NumCurvePoints[t]), 12);
      Write_Line_End(m);
    }
  }
}

}  // namespace

// Only prints: the nominal capacities and their strains must have been stored before the call. It
// does not look at the summary-only flag, so the block also appears in such a report.
void Print_Nominal_Moment_Summary(Model& m) {
  const bool us = m.IUNITS == i_Units_USCS;
  Write_Line_End(m);
  Write_Line_End(m);
  Write_String(m, std::string(80, '-'));
  Write_String(m, "   Summary of Results for Nominal Moment Capacity for Section " + Format_I0(m.i_CurrentSection));
  Write_String(m, std::string(80, '-'));
  Write_Line_End(m);
  const int n = std::min(m.NumMPhiThrusts, kMaxCurveThrusts);
  if (m.Section_Material_Class != 1) {
    Write_String(m, "Moment values interpolated at maximum compressive strain = 0.003");
    Write_String(m, "or maximum developed moment if pile fails at smaller strains.");
    Write_Line_End(m);
    Write_String(m, " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    // Each Pad fixes where the next text starts: the force label at column 20, the moment label at
    // 41 and "Strain" at 62. A label too long for its space pushes the later ones to the right.
    Write_String(m, Pad(Pad(Pad("  No.", 19) + Trimmed_Text(m.SectionForceLabel), 40) + Trimmed_Text(m.UnitLabelMoment8), 61) +
                        "Strain");
    Write_String(m, " ----         ----------------     ------------------     ------------");
    for (int t = 1; t <= n; ++t)
      Write_String(m, Format_I(t, 4) + Format_F_Or_Real_In_Width(m.MPhiThrust[t], 22, 3, m.Report.comma) +
                          Format_F_Or_Real_In_Width(m.NominalMomentCapacity[t], 22, 3, m.Report.comma) +
                          Format_F(m.StrainAtNominalMoment[t], 21, 8, m.Report.comma));
    for (const char* line :
         {"", "Note that the values of moment capacity in the table above are not ",
          "factored by a strength reduction factor (phi-factor).", "",
          "In ACI 318, the value of the strength reduction factor depends on whether ",
          "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
          "The above values should be multiplied by the appropriate strength reduction ",
          "factor to compute ultimate moment capacity according to ACI 318, Section ",
          "9.3.2.2 or the value required by the design standard being followed.", "",
          "The following table presents factored moment capacities and corresponding ",
          "bending stiffnesses computed for common resistance factor values used for ",
          "reinforced concrete sections."})
      Write_String(m, line);
    Print_Factored_Table(m);
  } else {
    Write_String(m, "                                            Nominal    ");
    Write_String(m, "Load               Axial                    Moment     ");
    Write_String(m, " No.              Thrust                   Capacity    ");
    Write_String(m, us ? "                   kips                     in-kips    "
                       : "                    kN                       kN-m      ");
    Write_String(m, "----         ----------------          ----------------");
    // The widths 3 + 10 + 16 + 10 + 16 end at column 55, where the last group of dashes ends;
    // change them together with the heading.
    for (int t = 1; t <= n; ++t) {
      Sink_Put(m.Report, Format_I(t, 3) + std::string(10, ' '));
      Write_Real_In_Width(m, m.MPhiThrust[t], 16);
      Write_Blanks(m, 10);
      Write_Real_In_Width(m, m.NominalMomentCapacity[t], 16);
      Write_Line_End(m);
    }
    for (const char* line :
         {"", "Note that the values in the above table are not factored by a strength",
          "reduction factor for LRFD.", "",
          "The value of the strength reduction factor depends on the provisions of the ",
          "LRFD code being followed.", "",
          "The above values should be multiplied by the appropriate strength reduction ",
          "factor to compute ultimate moment capacity according to the LRFD structural ",
          "design standard being followed.", "", ""})
      Write_String(m, line);
  }
  Write_Line_End(m);
  Write_Line_End(m);
}

}  // namespace tarvo
