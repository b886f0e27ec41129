#include "02_input/read_rebar_data.h"

#include <algorithm>
#include <climits>
#include <string>

#include "02_input/list_directed.h"
#include "02_input/read_section_values.h"
#include "02_input/refuse_count_above_capacity.h"
#include "10_geometry/compute_rebar_positions_circle.h"
#include "10_geometry/compute_rebar_positions_rect.h"
#include "11_services/errors.h"
#include "11_services/fortran_fields.h"

namespace tarvo {

namespace {

std::string Section_Words(const Model& m) { return " of pile section " + Format_I0(m.i_CurrentSection); }

// The bundle count is formed by dividing by the bars per bundle: refuse a
// count below 1 first, then more bars than the bar table holds. Sets NumBars
// and the diameter and area of every bar.
bool Set_Layout_Bars(Model& m, Section_Record& r) {
  if (r.i_BarsPerBundle < 1) {
    Raise_Input_Error(m, 92,
                      {"Problem:  The number of bars per bundle = " + Format_I0(r.i_BarsPerBundle) +
                           Section_Words(m) + " is less than 1.",
                       "Solution: Enter 1, 2 or 3 bars per bundle."});
    return false;
  }
  const long long bars = static_cast<long long>(r.i_NumBundles) * r.i_BarsPerBundle;
  if (Refuse_Count_Above_Capacity(m, static_cast<int>(std::min<long long>(bars, INT_MAX)),
                                  kMaxBars, "reinforcing bars"))
    return false;
  // A bundle count below 1 is left to the placement service, which reports it.
  r.NumBars = bars < 0 ? 0 : static_cast<int>(bars);
  for (int i = 1; i <= r.NumBars; ++i) {
    r.BarDiameter[i] = r.DiaRebar;
    r.BarArea[i] = r.AreaRebar;
  }
  return true;
}

void Shift_By_Cage_Offset(Section_Record& r) {
  if (r.CageOffset == 0.0) return;
  for (int i = 1; i <= r.NumBars && i <= kMaxBars; ++i) r.BarY[i] += r.CageOffset;
}

void Read_Circle_Layout(Model& m, Section_Record& r) {
  r.b_RebarInCircle = true;
  r.b_RectangularRebar = false;
  if (!Read_Section_Real(m, r.FyRebar) || !Read_Section_Real(m, r.ERebar) ||
      !Read_Section_Int(m, r.i_NumBundles) || !Read_Section_Int(m, r.i_BarsPerBundle) ||
      !Read_Section_Int(m, r.i_BarSizeIndex) || !Read_Section_Dimension(m, r.DiaRebar) ||
      !Read_Section_Scaled(m, r.AreaRebar, kSIArea) || !Read_Section_Dimension(m, r.CoverRebar) ||
      !Read_Section_Dimension(m, r.CageOffset))
    return;
  if (!Set_Layout_Bars(m, r)) return;
  // A rectangular pile's bar circle fits its smaller side.
  double diameter = r.SectionDiameter;
  if (r.Section_Type_Code == kSectionRectangularConcrete)
    diameter = std::min(r.SectionDiameter, r.SectionDepth);
  int bundles = r.NumBars / r.i_BarsPerBundle;
  bool ok = false;
  Compute_Rebar_Positions_Circle(m, r.BarX, r.BarY, diameter, r.CoverRebar, r.DiaRebar, bundles,
                                 r.i_BarsPerBundle, ok);
  if (!ok) return;
  Shift_By_Cage_Offset(r);
}

void Read_Rectangular_Layout(Model& m, Section_Record& r) {
  r.b_RebarInCircle = false;
  r.b_RectangularRebar = true;
  if (!Read_Section_Real(m, r.FyRebar) || !Read_Section_Real(m, r.ERebar) ||
      !Read_Section_Int(m, r.i_NumBundles) || !Read_Section_Int(m, r.i_BarsPerBundle) ||
      !Read_Section_Int(m, r.i_BarsAlongWidth) || !Read_Section_Int(m, r.i_BarsAlongDepth) ||
      !Read_Section_Int(m, r.i_BarSizeIndex) || !Read_Section_Dimension(m, r.DiaRebar) ||
      !Read_Section_Scaled(m, r.AreaRebar, kSIArea) || !Read_Section_Dimension(m, r.CoverRebar) ||
      !Read_Section_Dimension(m, r.CageOffset))
    return;
  if (!Set_Layout_Bars(m, r)) return;
  // Every declared bundle needs a place on the perimeter: surplus bundles would
  // be left at the section centre, missing ones would drop bars.
  const int perimeter = fn_Rect_Perimeter_Bundles(r.i_BarsAlongWidth, r.i_BarsAlongDepth);
  if (r.i_NumBundles >= 1 && perimeter != r.i_NumBundles) {
    Raise_Input_Error(
        m, 92,
        {"Problem:  The rectangular rebar layout of " + Format_I0(r.i_BarsAlongWidth) + " by " +
             Format_I0(r.i_BarsAlongDepth) + " bundles" + Section_Words(m) + " holds " +
             Format_I0(perimeter) + " bundles on its perimeter, but " + Format_I0(r.i_NumBundles) +
             " bundles were entered.",
         "Solution: Make the number of bundles equal to the number of perimeter positions of the layout."});
    return;
  }
  int bundles = r.NumBars / r.i_BarsPerBundle;
  bool ok = false;
  Compute_Rebar_Positions_Rect(m, r.BarX, r.BarY, r.SectionWidth, r.SectionDepth, r.CoverRebar,
                               r.DiaRebar, bundles, r.i_BarsAlongWidth, r.i_BarsAlongDepth,
                               r.i_BarsPerBundle, ok);
  if (!ok) return;
  Shift_By_Cage_Offset(r);
}

// "Rebar in manual layout" and, with a cage offset before the bar count and
// the bars shifted by it, "Rebar in layout manual".
void Read_Manual_Layout(Model& m, Section_Record& r, bool with_offset) {
  r.b_RebarInCircle = false;
  r.b_RectangularRebar = false;
  if (!Read_Section_Real(m, r.FyRebar) || !Read_Section_Real(m, r.ERebar)) return;
  if (with_offset && !Read_Section_Dimension(m, r.CageOffset)) return;
  int count = 0;
  if (!Read_Section_Int(m, count)) return;
  if (Refuse_Count_Above_Capacity(m, count, kMaxBars, "reinforcing bars")) return;
  r.NumBars = count;
  const bool si = m.IUNITS == i_Units_SI;
  for (int i = 1; i <= count; ++i) {
    int number = 0;  // running number, read and dropped
    if (!Read_List(m, {number, r.i_BarSize[i], r.BarDiameter[i], r.BarArea[i], r.BarX[i], r.BarY[i]}) ||
        m.i_Error_Code > 0)
      return;
    if (si) {
      r.BarDiameter[i] /= kSIDimension;
      r.BarArea[i] /= kSIArea;
      r.BarX[i] /= kSIDimension;
      r.BarY[i] /= kSIDimension;
    }
  }
  if (with_offset) Shift_By_Cage_Offset(r);
}

}  // namespace

void Read_Rebar_Data(Model& m) {
  Write_Section_Progress(m, "Reading rebar property data for Section ");
  Section_Record& r = m.Pile_Sections[m.i_CurrentSection];
  std::string line;
  if (!Read_Section_Text(m, line)) return;
  if (line == "No rebar") {
    r.NumBars = 0;
    // The confinement lines ask for tie legs only after a rectangular layout of
    // this section; a flag left by an earlier run must not change how they read.
    r.b_RebarInCircle = false;
    r.b_RectangularRebar = false;
    return;
  }
  if (line == "Rebar Arrangement Same As Section Above") {
    r.b_RebarSameAsAbove = true;
  } else if (line == "Rebar Arrangement Not Same As Section Above") {
    r.b_RebarSameAsAbove = false;
  } else {
    Write_Records(m, kReport,
                  {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option"});
    Set_Error_Code(m, "INP00095", 195);
    return;
  }

  if (!Read_Section_Text(m, line)) return;
  if (line == "Rebar in circle") {
    Read_Circle_Layout(m, r);
  } else if (line == "Rebar in Rectangular Layout") {
    Read_Rectangular_Layout(m, r);
  } else if (line == "Rebar in manual layout") {
    Read_Manual_Layout(m, r, false);
  } else if (line == "Rebar in layout manual") {
    Read_Manual_Layout(m, r, true);
  }
  // Any other layout line reads nothing more and leaves the bars as they were.
}

}  // namespace tarvo
