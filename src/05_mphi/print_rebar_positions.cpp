/*
 * Writes the bar table of a section, a note on where the positions came from, and the least clear
 * spacing with its ratio to the aggregate size. Bars count from 1, and the values are printed in
 * the section's own units, with labels chosen by SectionUnitsCode.
 */
#include "05_mphi/print_rebar_positions.h"

#include <algorithm>
#include <cmath>

#include "05_mphi/mphi_report_lines.h"
#include "10_geometry/compute_min_bar_clear_spacing.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {
// The limit lies just under one unit of the fifth decimal: 0.000004 or -0.000004 prints as
// 0.00000, while 0.00002 keeps its value.
void Coordinate(Model& m, double v) {
  // A coordinate that is zero but for round-off prints as a plain zero.
  if (std::fabs(v) <= 9.9999e-6)
    Sink_Put(m.Report, Format_F(0.0, 12, 5, m.Report.comma));
  else
    Write_Real_In_Width(m, v, 12);
}
}  // namespace

void Print_Rebar_Positions(Model& m) {
  const int n = std::min(m.NumBars, kMaxPolygonVertices);
  if (n < 1) return;
  const bool us = m.SectionUnitsCode == 1;
  Write_String(m, "Reinforcing Bar Dimensions and Positions Used in Computations:");
  Write_Line_End(m);
  Write_String(m, "     Bar          Bar Diam.      Bar Area          X              Y     ");
  Write_String(m, us ? "    Number         inches         sq. in.        inches         inches  "
                     : "    Number         meters         sq. m.         meters         meters  ");
  Write_String(m, "  ----------     ----------     ----------     ----------     ----------");
  for (int i = 1; i <= n; ++i) {
    int w = 7;
    Write_Integer_In_Width(m, i, w);
    Write_Blanks(m, 8);
    Write_Real_In_Width(m, m.BarDiameter[i], 12);
    Write_Blanks(m, 3);
    // Bars in a circle share one area, so the entries of BarArea are read only for other layouts.
    Write_Real_In_Width(m, m.b_RebarCircle ? m.SingleBarArea : m.BarArea[i], 12);
    Write_Blanks(m, 3);
    Coordinate(m, m.BarX[i]);
    Write_Blanks(m, 3);
    Coordinate(m, m.BarY[i]);
    Write_Line_End(m);
  }
  Write_Line_End(m);
  Write_Line_End(m);
  if (m.b_RebarCircle || m.b_RebarRect)
    Write_String(m, "NOTE: The positions of the above rebars were computed by Tarvo");
  else if (m.b_CageOffset)
    Write_String(m, "NOTE: The positions of the above rebars were input by the user and offset was applied");
  else
    Write_String(m, "NOTE: The positions of the above rebars were input by the user");
  Write_Line_End(m);
  // A spacing needs two bars, so a single bar ends the block after the note.
  if (n < 2) return;
  double s = 0.0;
  int i = 0, j = 0;
  Compute_Min_Bar_Clear_Spacing(m, s, i, j);
  // In SI the spacing is held in meters and shown in millimeters: 0.075 prints as 75.00.
  Write_String(m, "Minimum spacing between any two bars not equal to zero = " +
                      (us ? Format_F_Or_Real_In_Width(s, 6, 3, m.Report.comma) + " inches"
                          : Format_F_Or_Real_In_Width(s * 1000.0, 6, 2, m.Report.comma) + " millimeters"));
  Write_String(m, "between bars " + Format_I0(i) + " and " + Format_I0(j) + ".");
  Write_Line_End(m);
  // Guards the division. The ratio uses s as computed, not the value in millimeters.
  if (m.MaxAggregateSize != 0.0) {
    Write_String(m, "Ratio of bar spacing to maximum aggregate size = " +
                        Format_F0(s / m.MaxAggregateSize, 2, m.Report.comma));
    Write_Line_End(m);
  }
}

}  // namespace tarvo
