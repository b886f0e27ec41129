/*
 * Turns numbers, names and headings into fixed-width report text. The Append and Format functions
 * build text in a caller's string, and the Write functions pass such text to the m.Report sink,
 * either as a cell on the open line or as a finished line. A real number's form depends on its
 * magnitude, tested from the largest band down, and m.Report.comma sets the decimal mark for the
 * cells. Set_Unit_Labels instead fills the label fields of the model.
 */
#include "11_services/report_writers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

// Smaller magnitudes are set to exactly zero before a form is chosen, so numerical noise prints as
// 0 and not as an exponent.
constexpr double kTakenAsZero = 1.0e-12;
// Tested after the step above, when a magnitude is either 0 or at least 1.0e-12, so only zeros
// pass this test.
constexpr double kZeroForm = 1.0e-25;
// Append_Real_In_Width needs this many columns for its exponent form.
constexpr int kNarrowestRealInWidth = 8;

// Two-line display names of the p-y criteria, each line centred in 19 characters.
constexpr std::array<std::string_view, 18> kSoilNameLine1 = {
    "",
    "       Soft        ", "     Soft Clay     ", "    Stiff Clay     ", "    Stiff Clay     ",
    "  Stiff Clay w/o   ", "       Sand        ", "       API         ", "     Liquefied     ",
    "     Liq. Sand     ", "       Weak        ", "    Strong Rock    ", "     Piedmont      ",
    "      Massive      ", "       Loess       ", "     Cemented      ", "      Elastic      ",
    "     User Input    "};
// Runs parallel to kSoilNameLine1: both must keep the same order and 19-character width. A
// criterion named on one line alone still needs 19 blanks here, as entry 14 has.
constexpr std::array<std::string_view, 18> kSoilNameLine2 = {
    "",
    "       Clay        ", "with User-defined J", "  with Free Water  ", "  w/o Free Water   ",
    "Free Water, using k", "  (Reese, et al.)  ", "       Sand        ", "       Sand        ",
    "    Hybrid Model   ", "       Rock        ", " (Vuggy Limestone) ", "   Residual Soil   ",
    "       Rock        ", "                   ", "       Silt        ", "      Subgrade     ",
    "     p-y Curves    "};

// 10^k as the double nearest to it (exact powers for k >= 0 up to 22, one
// correctly rounded division below), so band limits such as 0.1 compare as
// the decimal constants they stand for.
double Power_Of_Ten(int k) {
  double p = 1.0;
  for (int i = 0; i < std::abs(k); ++i) p *= 10.0;
  // One division rounds once, where repeated multiplication by 0.1 would add an error at each
  // step.
  return k >= 0 ? p : 1.0 / p;
}

// A fixed-point field that would overflow into asterisks (a negative value
// that rounds to -1000.0000 in F9.4, say) is written with one decimal fewer,
// as often as needed, so a printable result never turns into asterisks.
void Append_F_Fitting(std::string& out, double x, int w, int d, bool comma) {
  std::string field = Format_F(x, w, d, comma);
  // The first character is enough to test, since an overflowing field is asterisks throughout. The
  // loop ends at no decimals, so a value too large even for that still returns asterisks. Example:
  // -1000.0000 needs 10 columns, so F9.4 fails and F9.3 gives -1000.000.
  while (d > 0 && !field.empty() && field[0] == '*') {
    --d;
    field = Format_F(x, w, d, comma);
  }
  out += field;
}

// Each numeric branch fills 12 columns, either as a blank and an 11-column field or as ES12.5.
// Not-a-number is caught first because it fails every comparison and would fall through to the
// last branch.
void Append_PY_Cell(std::string& out, double v, bool comma) {
  if (std::isnan(v)) {
    Append_A(out, "Not-a-Number", 12);
    return;
  }
  double a = std::fabs(v);
  if (a < kTakenAsZero) {
    v = 0.0;
    a = 0.0;
  }
  if (a < kZeroForm) {
    out += ' ';
    Append_F(out, 0.0, 11, 5, comma);
  } else if (a > 99999999.99) {
    Append_ES(out, v, 12, 5, comma);
  } else if (a > 99999.99999) {
    out += ' ';
    Append_F_Fitting(out, v, 11, 0, comma);
  } else if (a > 0.001) {
    out += ' ';
    // A minus sign can cost a decimal: -12345.67891 needs 12 columns, so it prints as -12345.6789.
    Append_F_Fitting(out, v, 11, 5, comma);
  } else if (a >= 1.0e-5) {
    out += ' ';
    Append_F_Fitting(out, v, 11, 8, comma);
  } else {
    Append_ES(out, v, 12, 5, comma);
  }
}

}  // namespace

std::string Format_F_Or_Real_In_Width(double x, int w, int d, bool comma) {
  std::string field = Format_F(x, w, d, comma);
  // Infinities return as Format_F wrote them, since no choice of decimals or exponent could show
  // their digits.
  if (!std::isfinite(x) || field.find('*') == std::string::npos) return field;
  field.clear();
  if (w < kNarrowestRealInWidth) {
    // Too narrow for the exponent form: fewer decimals keep the width, and a
    // value too large even for no decimals takes the twelve-column form.
    Append_F_Fitting(field, x, w, d, comma);
    if (field.find('*') == std::string::npos) return field;
    field.clear();
    Append_Real_In_Width(field, x, 12, comma);
    return field;
  }
  Append_Real_In_Width(field, x, w, comma);
  return field;
}

// The bands move with W. For W = 12 the field is 11 wide: above 999999999 it is ES11.4, above 1000
// F11.0, above 0.001 F11.6, from 0.00001 F11.7, and below that ES11.4 again.
void Append_Real_In_Width(std::string& out, double x, int W, bool comma) {
  if (std::isnan(x)) {
    Append_A(out, "  Not-a-Number", W);
    return;
  }
  if (W < 2) {  // no room for the blank and a field
    Append_X(out, W);
    return;
  }
  double a = std::fabs(x);
  if (a < kTakenAsZero) {
    x = 0.0;
    a = 0.0;
  }
  const int w = W - 1;
  const int d_small = W - 8 > 0 ? W - 8 : 0;  // W is meant to be at least 8
  out += ' ';
  if (a < kZeroForm) {
    Append_F(out, 0.0, w, d_small, comma);
  } else if (a > Power_Of_Ten(W - 3) - 1.0) {
    Append_ES(out, x, w, d_small, comma);
  } else if (a > 1000.0) {
    Append_F_Fitting(out, x, w, 0, comma);
  } else if (a > Power_Of_Ten(9 - W)) {
    Append_F_Fitting(out, x, w, W - 6 > 0 ? W - 6 : 0, comma);
  } else if (a >= Power_Of_Ten(7 - W)) {
    Append_F_Fitting(out, x, w, W - 5 > 0 ? W - 5 : 0, comma);
  } else {
    Append_ES(out, x, w, d_small, comma);
  }
}

void Write_Real_In_Width(Model& m, double x, int W) {
  std::string cell;
  Append_Real_In_Width(cell, x, W, m.Report.comma);
  Sink_Put(m.Report, cell);
}

void Write_Integer_In_Width(Model& m, int n, int& W) {
  // W is a reference, so a corrected width also holds for the caller's later cells.
  if (W < 1 || W > 16) W = 10;
  Sink_Put(m.Report, Format_I(n, W));
}

void Write_Line_End(Model& m) { Sink_End_Line(m.Report); }

void Write_String(Model& m, std::string_view text) { Sink_Write_Line(m.Report, text); }

void Write_Trimmed_String(Model& m, std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  std::string line = " ";
  // A text of blanks alone has no last non-blank character, and the line stays a single blank.
  if (end != std::string_view::npos) line.append(text.substr(0, end + 1));
  Sink_Write_Line(m.Report, line);
}

void Write_String10(Model& m, std::string_view text) {
  std::string cell;
  Append_A(cell, text, 10);
  Sink_Put(m.Report, cell);
}

// An index outside 1..17 (no display name) writes 19 blanks, keeping the columns.
void Write_Soil_Name_Line1(Model& m, int i) {
  // The range test also keeps the index inside the 18-entry array.
  Sink_Put(m.Report, i >= 1 && i <= 17 ? kSoilNameLine1[i] : std::string_view("                   "));
}

void Write_Soil_Name_Line2(Model& m, int i) {
  Sink_Put(m.Report, i >= 1 && i <= 17 ? kSoilNameLine2[i] : std::string_view("                   "));
}

void Write_Centered_Cell10(Model& m, std::string_view text, int W) {
  if (W < 10 || W > 20) return;
  std::string cell;
  // An odd remainder puts the extra blank on the left: W = 15 gives 3 blanks, the text and 2
  // blanks.
  Append_X(cell, (W - 10 + 1) / 2);
  Append_A(cell, text, 10);
  Append_X(cell, (W - 10) / 2);
  Sink_Put(m.Report, cell);
}

void Write_Blanks(Model& m, int n) {
  if (n < 1) return;
  Sink_Put(m.Report, std::string(static_cast<std::size_t>(n), ' '));
}

void Print_Centered_Heading(Model& m, std::string_view text) {
  const std::string rule(80, '-');
  const int L = static_cast<int>(text.size());
  // A 20-character heading starts at column 31, after 30 blanks.
  int column = 41 - L / 2;
  if (column < 1) column = 1;  // a heading longer than 81 characters starts at column 1
  Sink_End_Line(m.Report);
  Sink_Write_Line(m.Report, rule);
  Sink_Write_Line(m.Report, std::string(static_cast<std::size_t>(column - 1), ' ') + std::string(text));
  Sink_Write_Line(m.Report, rule);
  Sink_End_Line(m.Report);
}

void Write_PY_Table_Header(Model& m, int units) {
  Sink_End_Line(m.Report);
  // Other unit codes get the rule without column titles.
  if (units == 1) {
    Sink_Write_Line(m.Report, "   y, inches         p, lbs/in   ");
  } else if (units == 2) {
    Sink_Write_Line(m.Report, "   y, meters          p, kN/m    ");
  }
  Sink_Write_Line(m.Report, "---------------   ---------------");
}

void Write_PY_Table_Row(Model& m, double y, double p) {
  // The y cell falls in columns 3 to 14 and the p cell in 21 to 32, each under its own group of
  // hyphens in the header.
  std::string row = "  ";
  Append_PY_Cell(row, y, m.Report.comma);
  row += "      ";
  Append_PY_Cell(row, p, m.Report.comma);
  Sink_Put(m.Report, row);
  Sink_End_Line(m.Report);
}

void Set_Unit_Labels(Model& m, int units) {
  // Each label has the same length in both systems, with trailing blanks where needed, so lines
  // built from them keep their columns. A new label must do the same.
  if (units == i_Units_USCS) {
    m.UnitLabelDepth = "ft";
    m.UnitLabelSmallLength = "in";
    m.UnitLabelLength = "in ";
    m.UnitLabelForce = "lbs";
    m.UnitLabelStress = "psi ";
    m.UnitLabelSoilStress = "psf ";
    m.UnitLabelForcePerLength = "lb/in";
    m.UnitLabelUnitWeight = "pcf  ";
    m.UnitLabelForcePerVolume = "pci  ";
    m.UnitLabelMoment = "in-lb";
    m.UnitLabelMoment8 = "in-lb   ";
  } else {
    m.UnitLabelDepth = "m ";
    m.UnitLabelSmallLength = "mm";
    m.UnitLabelLength = "m  ";
    m.UnitLabelForce = "kN ";
    m.UnitLabelStress = "kPa ";
    m.UnitLabelSoilStress = "kPa ";
    m.UnitLabelForcePerLength = "kN/m ";
    m.UnitLabelUnitWeight = "kN/m3";
    m.UnitLabelForcePerVolume = "kN/m3";
    m.UnitLabelMoment = "kN-m ";
    m.UnitLabelMoment8 = "kN-m    ";
  }
  m.UnitLabelSlash = "/";
  m.UnitLabelDash = "-";
  m.UnitLabelTwo = "2";
  m.UnitLabelThree = "3";
  m.UnitLabelFour = "4";
  m.UnitLabelPower = "**";
}

void Pad_To_Column(std::string& line, int column) {
  // The clamp comes before the conversion because a negative count would turn into a huge unsigned
  // one.
  const auto want = static_cast<std::size_t>(std::max(column - 1, 0));
  if (line.size() < want) line.append(want - line.size(), ' ');
}

std::string Label_Equals(std::string_view label) {
  std::string line(label);
  Pad_To_Column(line, 56);
  line += "= ";
  return line;
}

void Write_Label_Text(Model& m, std::string_view label, std::string_view text) {
  std::string line(label);
  // Unlike Label_Equals, this adds no equals sign: the text brings its own and starts at column
  // 56.
  Pad_To_Column(line, 56);
  Write_String(m, line.append(text));
}

std::string Name_Field_256(std::string_view name) {
  std::string field(name.substr(0, 256));
  field.resize(256, ' ');
  return field;
}

}  // namespace tarvo
