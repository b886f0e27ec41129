/*
 * Writes the summary table of the soil input, with two rows per layer and just the property
 * columns that some layer of the profile uses. A first pass over the layers sets a flag per column
 * from the code lists in kColumns; the header lines and the rows then follow the same flags, which
 * keeps them aligned. Cells are 10 wide with 3 blanks between them, so header texts, placeholders
 * and numbers must keep that width. Layer tops and HB_mi have to be set in the model beforehand.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "03_echo/print_input_soil_layers.h"
#include "08_soil/soil_type_code.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr int kNumColumns = 15;
constexpr std::string_view kPlaceholder = "    --    ";
constexpr std::string_view kDefault = "  default ";
constexpr std::string_view kBlank10 = "          ";

// One table column: its header texts, each 10 characters wide, and the layer codes that make it
// appear. For columns 1 to 12 the codes also decide whether a layer gets a value or the
// placeholder.
struct Column {
  std::array<std::string_view, 4> header;  // line 1, line 2, US customary units, SI units
  std::initializer_list<std::string_view> codes;
};

// Columns 1..15 in order; 10 and 11 are written together.
const std::array<Column, kNumColumns> kColumns = {{
    {{" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}},
    {{" Angle of ", " Friction ", "    deg.  ", "   deg.   "}, {"Sand", "API Sand", "Cem Silt"}},
    {{" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}, {"Vuggy LS", "WeakRock", "MassRock"}},
    {{"          ", "   RQD %  ", "          ", "          "}, {"WeakRock"}},
    {{"    E50   ", "    or    ", "    krm   ", "    krm   "},
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}},
    {{"          ", "     J    ", "  Factor  ", "  Factor  "}, {"SoftClyJ"}},
    {{"          ", "    kpy   ", "    pci   ", "   kN/m3  "},
     {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}},
    {{" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "}, {"WeakRock", "MassRock"}},
    {{" Geologic ", " Strength ", "   Index  ", "   Index  "}, {"MassRock"}},
    {{"  In-situ ", "   Test   ", "   Type   ", "   Type   "}, {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {{"  In-situ ", "   Test   ", " Property ", " Property "}, {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {{"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"}, {"Elast SG"}},
    {{" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "}, {"MassRock"}},
    {{"Hoek-Brown", " Material ", " Index, mi", " Index, mi"}, {"MassRock"}},
    {{"          ", " Poisson's", "   Ratio  ", "   Ratio  "}, {"MassRock"}},
}};

bool In_List(std::string_view code, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

using Flags = std::array<bool, kNumColumns + 1>;  // 1-based

void Value(Model& m, double v) { Write_Real_In_Width(m, v, 10); }
// An entry equal to 0.0 is shown as "default"; any other number, such as 0.005, is written as it
// stands.
void Value_Or_Default(Model& m, double v) {
  if (v == 0.0)
    Write_String10(m, kDefault);
  else
    Value(m, v);
}

// The cell of column c for layer i at point p (2i - 1 top row, 2i bottom row),
// without the blanks that follow it.
void Write_Cell(Model& m, int c, int i, int p, std::string_view code) {
  const bool top = p == 2 * i - 1;
  // The placeholder test covers columns 1 to 12. Columns 13 to 15 go straight to the switch
  // whatever the layer's code, and 10 and 11 do not come here, as Write_Test_Cells writes them.
  if (c <= 12 && !In_List(code, kColumns[static_cast<std::size_t>(c - 1)].codes)) {
    Write_String10(m, kPlaceholder);
    return;
  }
  switch (c) {
    case 1: Value(m, m.UndrainedCohesion[p]); break;
    case 2: Value(m, m.FrictionAngle[p]); break;
    // Massive rock has its own strength array; the other two codes of this column keep their
    // strength in UndrainedCohesion.
    case 3: Value(m, code == "MassRock" ? m.RockQu[p] : m.UndrainedCohesion[p]); break;
    case 4: Value(m, m.RQD[p]); break;
    case 5:
      if (code == "WeakRock")
        Value(m, m.k_rm[p]);
      else
        Value_Or_Default(m, m.Epsilon50[p]);
      break;
    case 6: Value(m, m.JFactor[p]); break;
    // Subgrade k is indexed by layer, so the row selects the array here, not the index.
    case 7: Value_Or_Default(m, top ? m.SubgradeKTop[i] : m.SubgradeKBottom[i]); break;
    case 8:
      if (code == "WeakRock") {
        // Weak rock has no default initial modulus (the reader refuses 0).
        Value(m, top ? m.SubgradeKTop[i] : m.SubgradeKBottom[i]);
      } else if (m.RockMassModulus[2 * i - 1] > 0.0) {
        // The test above reads the top point in both rows, so they agree on the option. An entered
        // modulus appears once, in the top row, with a blank cell below it.
        if (top)
          Value(m, m.RockMassModulus[p]);
        else
          Write_String10(m, kBlank10);
      } else {
        // The two rows together read "Internally Computed", one word per row.
        Write_String10(m, top ? "Internally" : " Computed ");
      }
      break;
    case 9: Value(m, m.GSI[p]); break;
    case 12: Value(m, m.ElasticSubgradeK[p]); break;
    case 13: Value(m, m.IntactRockModulus[p]); break;
    case 14: Value(m, m.HB_mi[p]); break;
    case 15: Value(m, m.PoissonRatio[p]); break;
    default: break;
  }
}

// Columns 10 and 11: the test label with its blanks, the property and three blanks.
void Write_Test_Cells(Model& m, int p, std::string_view code) {
  std::string_view label;
  double value = 0.0;
  if (code == "Piedmont") {
    switch (m.i_FieldTestType[p]) {
      case 1: label = "    SPT      "; value = m.SPTBlowcount[p]; break;
      case 2: label = "    CPT      "; value = m.ConeTipResistance[p]; break;
      case 3: label = "    DMT      "; value = m.DilatometerModulus[p]; break;
      case 4: label = "    PMT      "; value = m.PressuremeterModulus[p]; break;
      default: break;
    }
  } else if (code == "KS Loess") {
    label = "    CPT      ";
    value = m.ConeTipResistance[p];
  } else if (code == "HyLiqSnd") {
    label = " (N1)60-cs   ";
    value = m.SPTBlowcount[p];
  } else {
    Write_String10(m, kPlaceholder);
    Write_Blanks(m, 3);
    Write_String10(m, kPlaceholder);
    Write_Blanks(m, 3);
    return;
  }
  // A Piedmont layer of an unknown test type leaves only the closing blanks.
  if (!label.empty()) {
    // The labels are 13 characters long, the last 3 being blanks; the cell takes the first 10 and
    // the blanks are written separately.
    Write_String10(m, label.substr(0, 10));
    Write_Blanks(m, 3);
    Value(m, value);
  }
  Write_Blanks(m, 3);
}

void Write_Row_Cells(Model& m, const Flags& f, int i, int p) {
  const std::string_view code = Layer_Code8(m, i);
  // Columns 13 to 15 all depend on "MassRock" alone, so their flags are set together.
  const bool rock_columns = f[13] || f[14] || f[15];
  for (int c = 1; c <= kNumColumns; ++c) {
    // Column 11 is passed over because column 10 writes both. This works as long as the two have
    // the same code list; otherwise a header could appear without its cell.
    if (!f[static_cast<std::size_t>(c)] || c == 11) continue;
    if (c == 10) {
      Write_Test_Cells(m, p, code);
      continue;
    }
    Write_Cell(m, c, i, p, code);
    // The closing blanks are dropped after column 15, or after column 12 when no rock columns
    // follow. A row ending in another column keeps its 3 blanks.
    const bool ends_row = c == 15 || (c == 12 && !rock_columns);
    if (!ends_row) Write_Blanks(m, 3);
  }
}

void Write_Header(Model& m, const Flags& f, std::string_view fixed, int line) {
  std::string text(fixed);
  for (int c = 1; c <= kNumColumns; ++c) {
    if (!f[static_cast<std::size_t>(c)]) continue;
    text += line < 4 ? std::string(kColumns[static_cast<std::size_t>(c - 1)].header[static_cast<std::size_t>(line)])
                     : std::string("----------");
    text += "   ";
  }
  Write_String(m, text);
}

}  // namespace

void Print_Input_Soil_Summary(Model& m) {
  // A narrow report gets one blank line in place of the table.
  if (m.b_PrintNarrowReport) {
    Write_String(m, "");
    return;
  }
  const int n = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  Flags f{};
  // This pass must finish before the header is written, since a column needed by the last layer
  // alone also appears in the first layer's rows.
  for (int i = 1; i <= n; ++i) {
    const std::string_view code = Layer_Code8(m, i);
    for (int c = 1; c <= kNumColumns; ++c) {
      if (In_List(code, kColumns[static_cast<std::size_t>(c - 1)].codes)) f[static_cast<std::size_t>(c)] = true;
    }
  }
  // Heading and header lines need a known unit system; the rows below are written in any case.
  if (m.IUNITS == i_Units_USCS || m.IUNITS == i_Units_SI) {
    const std::string rule(80, '-');
    Write_String(m, "");
    Write_String(m, "");
    Write_String(m, rule);
    Write_String(m, std::string(24, ' ') + "Summary of Input Soil Properties");
    Write_String(m, rule);
    Write_String(m, "");
    const bool us = m.IUNITS == i_Units_USCS;
    Write_Header(m, f, "Layer         Soil Type          Layer      Effective   ", 0);
    Write_Header(m, f, "Layer           Name             Depth       Unit Wt.   ", 1);
    Write_Header(m, f,
                 us ? " Num.     (p-y Curve Type)        ft           pcf      "
                    : " Num.     (p-y Curve Type)         m          kN/m3     ",
                 us ? 2 : 3);
    Write_Header(m, f, "-----   -------------------   ----------   ----------   ", 4);
  }
  for (int i = 1; i <= n; ++i) {
    const int type = m.i_SoilLayer_py_Type[i];
    int width = 3;
    Write_Integer_In_Width(m, i, width);
    Write_Blanks(m, 5);
    Write_Soil_Name_Line1(m, type);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.XLayerTop[i], 10);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.EffUnitWeight[2 * i - 1], 10);
    Write_Blanks(m, 3);
    Write_Row_Cells(m, f, i, 2 * i - 1);
    Write_Line_End(m);
    // These 8 blanks stand for the layer number and its gap, 3 + 5 in the first row, so both parts
    // of the soil name start in the same column.
    Write_Blanks(m, 8);
    Write_Soil_Name_Line2(m, type);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.XLayerBottom[i], 10);
    Write_Blanks(m, 3);
    Write_Real_In_Width(m, m.EffUnitWeight[2 * i], 10);
    Write_Blanks(m, 3);
    Write_Row_Cells(m, f, i, 2 * i);
    Write_Line_End(m);
  }
  Write_String(m, "");
}

}  // namespace tarvo
