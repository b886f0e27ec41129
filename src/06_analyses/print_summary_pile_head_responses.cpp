/*
 * Prints the summary table of the load cases, conventional or LRFD, with its plot records and the
 * largest head deflection and rotation. The conventional table is driven by a list of column
 * codes: the same codes select the heading cells, the dashes and the row values, so narrow and
 * wide reports differ only in their layout. The LRFD summary has fixed headings whose widths its
 * rows must match, and is followed by the performance tables, which take their columns from fields
 * set in the model just before each call. Cases that did not converge get no row, no plot record
 * and no part in the maxima.
 */
#include "06_analyses/print_summary_pile_head_responses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "06_analyses/print_lrfd_max_developed_moment_shear.h"
#include "06_analyses/print_lrfd_results_by_load_combination.h"
#include "06_analyses/write_column_line.h"
#include "11_services/fortran_fields.h"
#include "11_services/plot_records.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

constexpr int kSummaryColumns = 10;
constexpr double kDegreesPerRadian = 180.0 / 3.141592654;

// Holds the column codes in print order, with 0 for an unused place. The cell width applies to the
// numeric columns only; case number, load type and label columns have fixed widths.
struct Summary_Layout {
  std::array<int, kSummaryColumns> columns{};
  int cell = 10;
  int gap = 1;
};

// Load labels by loading type 1..5: load 1 (5 characters) and load 2 (10).
constexpr std::array<std::string_view, 6> kLoad1US = {"", "V, lb", "V, lb", "V, lb", "y, in", "y, in"};
// Each text is exactly 10 characters, the width of its column. Entry 0 is empty so that the
// loading type can be used as the index.
constexpr std::array<std::string_view, 6> kLoad2US = {"", " M, in-lb ", "  S, rad  ", "R, in-lb/r",
                                                      " M, in-lb ", "  S, rad  "};
constexpr std::array<std::string_view, 6> kLoad1SI = {"", "V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
constexpr std::array<std::string_view, 6> kLoad2SI = {"", "  M, kN-m ", "  S, rad  ", " R, kN-m/r",
                                                      "  M, kN-m ", "  S, rad  "};

// The narrow layout replaces the two load labels by the plain type number (code 11) and drops the
// load values and the axial load, which leaves room for wider cells. Both layouts end with
// rotation, shear and moment, codes 10, 9 and 8 in that order.
Summary_Layout Conventional_Layout(const Model& m) {
  Summary_Layout layout;
  if (m.b_PrintNarrowReport) {
    layout.columns = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
    layout.cell = 12;
    layout.gap = 3;
  } else {
    layout.columns = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
  }
  return layout;
}

// Header cell of a column code in header row r (0..2).
void Header_Cell(Model& m, const Summary_Layout& layout, int code, int r) {
  const bool us = m.IUNITS == i_Units_USCS;
  auto centered = [&](std::string_view text, int width) {
    // The load value columns have no text in the first heading row, but their width must still be
    // filled or the later columns would shift left.
    if (text.empty()) Write_Blanks(m, width);
    else Write_Centered_Cell10(m, text, width);
  };
  const int cell = layout.cell;
  switch (code) {
    case 1: Sink_Put(m.Report, std::array<std::string_view, 3>{"Load", "Case", " No."}[r]); break;
    case 2: Sink_Put(m.Report, std::array<std::string_view, 3>{"Load ", "Type ", " 1   "}[r]); break;
    case 3: centered(std::array<std::string_view, 3>{"", " Pile-head", "  Load 1  "}[r], cell); break;
    // Uses a fixed 10 instead of the cell width, because this column holds a ten-character label
    // and not a number.
    case 4: centered(std::array<std::string_view, 3>{"   Load   ", "   Type   ", "    2     "}[r], 10); break;
    case 5: centered(std::array<std::string_view, 3>{"", " Pile-head", "  Load 2  "}[r], cell); break;
    case 6:
      centered(std::array<std::string_view, 3>{"   Axial  ", "  Loading ", us ? "    lbs   " : "    kN    "}[r], cell);
      break;
    case 7:
      centered(std::array<std::string_view, 3>{" Pile-head", "Deflection", us ? "  inches  " : "  meters  "}[r], cell);
      break;
    case 8:
      centered(std::array<std::string_view, 3>{"Max Moment", "  in Pile ", us ? "  in-lbs  " : "   kN-m   "}[r], cell);
      break;
    case 9:
      centered(std::array<std::string_view, 3>{" Max Shear", "  in Pile ", us ? "    lbs   " : "    kN    "}[r], cell);
      break;
    case 10: centered(std::array<std::string_view, 3>{" Pile-head", " Rotation ", "  radians "}[r], cell); break;
    case 11: Sink_Put(m.Report, std::array<std::string_view, 3>{"    ", "Load", "Type"}[r]); break;
    default: break;
  }
}

// These widths must agree with what Header_Cell and Conventional_Row write for the same code; a
// change in one place alone puts the dashes out of line.
int Column_Width(const Summary_Layout& layout, int code) {
  switch (code) {
    case 1: case 11: return 4;
    case 2: return 5;
    case 4: return 10;
    default: return layout.cell;
  }
}

template <class Cell>
void Layout_Line(Model& m, const Summary_Layout& layout, Cell&& cell) {
  // Code 0 marks an unused place and is filtered out, so the narrow layout prints its six columns
  // from the same ten-entry array.
  Write_Column_Line(m, layout.columns, layout.gap, [](int code) { return code != 0; }, cell);
}

void Conventional_Header(Model& m, const Summary_Layout& layout) {
  for (int r = 0; r < 3; ++r) Layout_Line(m, layout, [&](int code) { Header_Cell(m, layout, code, r); });
  Layout_Line(m, layout, [&](int code) {
    Sink_Put(m.Report, std::string(static_cast<std::size_t>(Column_Width(layout, code)), '-'));
  });
}

void Conventional_Row(Model& m, const Summary_Layout& layout, int c) {
  const bool us = m.IUNITS == i_Units_USCS;
  const int type = m.i_LoadType[c];
  // Guards the label tables, which end at index 5. For another type the labels become blanks of
  // full width, and the load values are still printed.
  const bool known = type >= 1 && type <= 5;
  Layout_Line(m, layout, [&](int code) {
    switch (code) {
      case 1: Sink_Put(m.Report, Format_I(c, 3) + " "); break;
      case 2: {
        std::string label(known ? (us ? kLoad1US[type] : kLoad1SI[type]) : std::string_view());
        // Pads the empty label of an unknown type to the column width; the labels from the table
        // already have 5 characters.
        label.resize(5, ' ');
        Sink_Put(m.Report, label);
        break;
      }
      case 3: Write_Real_In_Width(m, m.Load1[c], layout.cell); break;
      case 4: {
        std::string label(known ? (us ? kLoad2US[type] : kLoad2SI[type]) : std::string_view());
        label.resize(10, ' ');
        Sink_Put(m.Report, label);
        break;
      }
      case 5: Write_Real_In_Width(m, m.Load2[c], layout.cell); break;
      case 6: Write_Real_In_Width(m, m.AxialThrust[c], layout.cell); break;
      case 7: Write_Real_In_Width(m, m.HeadDefl[c], layout.cell); break;
      case 8: Write_Real_In_Width(m, m.MaxMoment[c], layout.cell); break;
      case 9: Write_Real_In_Width(m, m.MaxShear[c], layout.cell); break;
      case 10: Write_Real_In_Width(m, m.HeadRotation[c], layout.cell); break;
      // Prints the type as stored, even outside 1..5, in the 4 characters that Column_Width gives
      // this code.
      case 11: Sink_Put(m.Report, Format_I(type, 3) + " "); break;
      default: break;
    }
  });
}

void Definitions_Of_Load_Types(Model& m) {
  Write_String(m, "Definitions of Pile-head Loading Conditions:");
  Write_String(m, "");
  if (m.IUNITS == i_Units_USCS) {
    Write_String(m, "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
    Write_String(m, "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
    Write_String(m, "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    Write_String(m, "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
    Write_String(m, "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
  } else {
    Write_String(m, "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    Write_String(m, "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
    Write_String(m, "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
    Write_String(m, "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
    Write_String(m, "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
  }
  Write_String(m, "");
  Write_String(m, "");
}

// The headings are literal lines, so their spacing is tied to the widths in LRFD_Row and both must
// change together. Unlike the conventional table, the maxima come as moment, then shear, before
// the rotation.
void LRFD_Header(Model& m) {
  const bool us = m.IUNITS == i_Units_USCS;
  if (m.b_PrintNarrowReport) {
    Write_String(m, "                         Maximum        Maximum                 ");
    Write_String(m, "Load     Pile-head       Moment          Shear        Pile-Head ");
    Write_String(m, "Case    Deflection       in Pile        in Pile       Rotation  ");
    Write_String(m, us ? " No.      inches         in-lbs           lbs          radians  "
                       : " No.      meters          kN-m            kN           radians  ");
    Write_String(m, "----   ------------   ------------   ------------   ------------");
    return;
  }
  Write_String(m, "                                                                          Maximum        Maximum                    ");
  if (us) {
    Write_String(m, "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
    Write_String(m, "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
    Write_String(m, " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
  } else {
    Write_String(m, "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
    Write_String(m, "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
    Write_String(m, " No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
  }
  Write_String(m, "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

void LRFD_Row(Model& m, int c) {
  const bool narrow = m.b_PrintNarrowReport;
  // Each value follows two blanks. A narrow cell of 13 thus takes 15 characters, the same as the
  // three blanks and 12 dashes in the heading; a wide cell of 14 takes 16, as do two blanks and 14
  // dashes.
  const int cell = narrow ? 13 : 14;
  Sink_Put(m.Report, Format_I(c, 3) + " ");
  auto value = [&](double x) {
    Write_Blanks(m, 2);
    Write_Real_In_Width(m, x, cell);
  };
  // The narrow table leaves out the three factored loads, as its heading does.
  if (!narrow) {
    value(m.FactoredShear[c]);
    value(m.FactoredMoment[c]);
    value(m.FactoredAxial[c]);
  }
  value(m.HeadDefl[c]);
  value(m.MaxMoment[c]);
  value(m.MaxShear[c]);
  value(m.HeadRotation[c]);
  Write_Line_End(m);
}

// A case without a solution has no row: one line per such case below the table
// says so and names the runtime error that ended it, so that the summary alone
// shows every case that was analysed.
void Unsolved_Case_Lines(Model& m, int cases) {
  bool first = true;
  for (int c = 1; c <= cases; ++c) {
    const int runtime_error = m.i_CaseRuntimeError[c];
    // A case that did not converge but has no runtime error number gets no line, since there is no
    // error to name.
    if (m.b_CaseConverged[c] || runtime_error <= 0) continue;
    // The blank line is written only ahead of the first such case, so a run without any adds
    // nothing below the table.
    if (first) Write_String(m, "");
    first = false;
    Write_String(m, "Load Case No. " + Format_I0(c) + " has no solution due to runtime error No. " +
                        Format_I0(runtime_error) + ".");
  }
}

// The records carry no case number. With cases 1 and 3 converged and 2 not, the second record
// belongs to case 3.
void Line13_Records(Model& m, int cases) {
  const std::string_view label =
      m.IUNITS == i_Units_USCS
          ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
          : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
  for (int c = 1; c <= cases; ++c) {
    if (!m.b_CaseConverged[c]) continue;
    std::string values;
    Append_Plot_ES(values, m.HeadShear[c]);
    Append_Plot_ES(values, m.HeadDefl[c]);
    Append_Plot_ES(values, m.MaxMoment[c]);
    Append_Plot_ES(values, m.MaxShear[c]);
    Append_Plot_ES(values, m.HeadRotation[c]);
    Write_Plot_Record(m, values, label);
  }
}

// Selects columns by writing the list, gap and cell width into the model, where the table printer
// reads them. They must therefore be set before each call, and they keep their last values
// afterwards.
void LRFD_Performance(Model& m) {
  Print_Centered_Heading(m, "LRFD Performance by Load Case Combination");
  // The first pile section alone decides whether shear columns are shown for the whole table.
  const bool shear_given = m.Pile_Sections[1].b_ShearCapacityGiven;
  auto& list = m.LRFD_Column_List;
  list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
  if (shear_given) {
    // Replaces entries 8 to 15, so that the list runs 0 to 7, then 12, 13, 8, 14, 15, 9, 10, 11.
    // Codes 8 to 11 are kept but move behind or between the shear codes, and no filler 17 remains.
    const int shear_columns[] = {12, 13, 8, 14, 15, 9, 10, 11};
    for (int e = 8; e <= 15; ++e) list[e] = shear_columns[e - 8];
  }
  m.LRFDColumnGap = 1;
  m.LRFDCellWidth = 12;
  if (!m.b_PrintNarrowReport) {
    Print_LRFD_Results_By_Load_Combination(m);
    Print_LRFD_Max_Developed_Moment_Shear(m);
    return;
  }
  // A narrow report starts over with six columns, whatever the shear choice above made of the
  // list, and splits moment and shear into two tables.
  list = {0, 1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17};
  m.LRFDColumnGap = 4;
  m.LRFDCellWidth = 12;
  Print_LRFD_Results_By_Load_Combination(m);
  Write_Line_End(m);
  if (shear_given) {
    // Only entries 3 to 6 change, so the second table repeats the leading columns 1 and 2 and then
    // shows 12, 13, 8 and 15.
    list[3] = 12;
    list[4] = 13;
    list[5] = 8;
    list[6] = 15;
    Print_LRFD_Results_By_Load_Combination(m);
  }
  Print_LRFD_Max_Developed_Moment_Shear(m);
}

}  // namespace

void Print_Summary_Pile_Head_Responses(Model& m) {
  const bool comma = m.Report.comma;
  const bool lrfd = m.b_UseLRFD;
  // Bounds the loops below by the number of cases the result arrays are meant to hold; a negative
  // count becomes 0.
  const int cases = std::clamp(m.NumLoadCases, 0, kMaxResultCases);
  double max_defl = 0.0, max_rotation = 0.0;
  int converged = 0;

  Print_Centered_Heading(m, lrfd ? "Summary of Pile Responses for LRFD Analyses"
                                 : "Summary of Pile-head Responses for Conventional Analyses");
  Summary_Layout layout = Conventional_Layout(m);
  if (lrfd) {
    LRFD_Header(m);
  } else {
    Definitions_Of_Load_Types(m);
    Conventional_Header(m, layout);
  }
  for (int c = 1; c <= cases; ++c) {
    // Skipped cases leave a gap in the numbering, because a row shows the case's own number and
    // not its position in the table.
    if (!m.b_CaseConverged[c]) continue;
    ++converged;
    if (lrfd) LRFD_Row(m, c);
    else Conventional_Row(m, layout, c);
    // Strictly greater: on a tie the earlier case stays.
    if (std::fabs(m.HeadDefl[c]) > std::fabs(max_defl)) max_defl = m.HeadDefl[c];
    // Sizes are compared but the signed value is kept: 0.002 followed by -0.005 gives -0.005.
    // Deflection and rotation are tracked separately and may come from different cases. A value
    // that is not a number never compares greater, so it cannot become the maximum.
    if (std::fabs(m.HeadRotation[c]) > std::fabs(max_rotation)) max_rotation = m.HeadRotation[c];
  }
  // Comes before the closing maxima so that the unsolved cases stand directly below the table they
  // are missing from.
  Unsolved_Case_Lines(m, cases);
  Line13_Records(m, cases);

  Write_String(m, "");
  Write_String(m, "");
  // Maxima of no case are not a deflection and a rotation of 0.
  if (converged == 0) {
    // A run whose cases are all switched off analysed none: none failed to converge.
    Write_String(m, m.Num_Analysed_Cases > 0
                        ? "No load case converged: there is no maximum pile-head deflection or rotation."
                        : "No load case was analysed: there is no maximum pile-head deflection or rotation.");
    // Still needed without a converged case, since the performance table also has rows for
    // combinations that have no solution.
    if (lrfd) LRFD_Performance(m);
    return;
  }
  Write_String(m, "Maximum pile-head deflection = " + Unpadded(Format_F_Or_Real_In_Width(max_defl, 15, 10, comma)) +
                      (m.IUNITS == i_Units_USCS ? " inches" : " meters"));
  // The same rotation is given in radians and degrees. Each number is formatted in a width of 15
  // and then stripped, so that no padding splits the sentence.
  Write_String(m, "Maximum pile-head rotation   = " + Unpadded(Format_F_Or_Real_In_Width(max_rotation, 15, 10, comma)) +
                      " radians = " + Unpadded(Format_F_Or_Real_In_Width(max_rotation * kDegreesPerRadian, 15, 6, comma)) +
                      " deg. ");
  if (lrfd) LRFD_Performance(m);
}

}  // namespace tarvo
