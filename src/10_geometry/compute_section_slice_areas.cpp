/*
 * Cuts the section into horizontal strips, numbered from the top, and finds how much of each
 * material a strip holds. The dispatcher picks the steps by Section_Kind: a concrete step first
 * assigns the strip areas, then the steel and core steps subtract their own areas from them.
 * Calling a concrete step later would overwrite those deductions. Circles are handled as
 * cumulative segment areas turned into strip values by differences. SliceWork is scratch shared by
 * the circle steps, and entries outside the strips last spread keep old values unless a step
 * clears them first.
 */
#include "10_geometry/compute_section_slice_areas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "10_geometry/find_polygon_y_range.h"
#include "10_geometry/fn_circular_segment_area.h"
#include "10_geometry/fn_find_slice_y.h"
#include "10_geometry/fn_polygon_area_below_y.h"
#include "11_services/fortran_fields.h"
#include "11_services/report_writers.h"

namespace tarvo {

namespace {

int Strip_Count(const Model& m) { return std::clamp(m.NumSlices, 1, kMaxSlices); }

void Clear(Arr1<double, kMaxSlices>& a) { a.fill(0.0); }

// Differences of cumulative areas S(i), S(0) = 0, into strip values.
void Difference(Arr1<double, kMaxSlices>& s, int N) {
  // Runs from the bottom up so that s[i - 1] is still cumulative when it is subtracted: 2, 5, 9
  // becomes 2, 3, 4.
  for (int i = N; i > 1; --i) s[i] -= s[i - 1];
}

void Subtract_From_Concrete(Model& m, const Arr1<double, kMaxSlices>& part) {
  const int N = Strip_Count(m);
  for (int i = 1; i <= N; ++i) m.ConcreteSliceArea[i] -= part[i];
}

void Compute_Uniform_Concrete(Model& m) {
  const int N = Strip_Count(m);
  const double strip = m.rd_Depth * m.rd_Width / m.NumSlicesReal;
  for (int i = 1; i <= N; ++i) m.ConcreteSliceArea[i] = strip;
}

void Compute_Outline_Concrete(Model& m) {
  const int N = Strip_Count(m);
  const double h = m.SliceHeight;
  for (int i = 1; i <= N; ++i) {
    m.ConcreteSliceArea[i] = fn_Polygon_Area_Between_Y(m, m.ConcreteOutline, m.NumOutlineVertices,
                                                       m.SectionYMax - i * h,
                                                       m.SectionYMax - (i - 1) * h);
  }
}

// Clips each strip to the core band between ct and cb and gives the rest to the cover. With B =
// 20, c = 2 and SectionYMax = 10, a strip from 9 to 7 has gross 40, confined 16 * (8 - 7) = 16 and
// cover 24. ConcreteSliceArea keeps the gross area here, unlike in the circular case.
void Compute_Confined_Rectangle(Model& m) {
  const int N = Strip_Count(m);
  const double c = m.CoverDepth;
  const double B = m.rd_Width;
  const double w = B - 2.0 * c;
  const double ct = m.SectionYMax - c;
  const double cb = m.SectionYMin + c;
  for (int i = 1; i <= N; ++i) {
    const double U = m.SliceY[i - 1];
    const double L = m.SliceY[i];
    const double gross = B * (U - L);
    double confined = 0.0;
    if (U <= ct && L >= cb)
      confined = w * (U - L);
    else if (U <= ct && L < cb && cb < U)
      confined = w * (U - cb);
    else if (U > ct && ct > L)
      confined = w * (ct - L);
    m.ConfinedConcreteSliceArea[i] = confined;
    m.CoverConcreteSliceArea[i] = gross - confined;
    m.ConcreteSliceArea[i] = gross;
  }
}

void Compute_Confined_Circle(Model& m) {
  const int N = Strip_Count(m);
  const double D = m.rd_Depth;
  const double c = m.CoverDepth;
  const double h = m.SliceHeight;
  const double r = D / 2.0 - c;
  // The cover array first holds the cumulative gross areas and becomes cover only in the last
  // loop, after both arrays have been differenced.
  Arr1<double, kMaxSlices>& gross = m.CoverConcreteSliceArea;
  Arr1<double, kMaxSlices>& core = m.ConfinedConcreteSliceArea;
  // Cumulative core area down to each boundary. Below the core the whole core
  // circle counts, not the part above the last boundary within it: the sliver
  // between that boundary and the core's bottom is confined concrete too.
  for (int i = 1; i <= N; ++i) {
    gross[i] = fn_Circular_Segment_Area(D, i * h);
    if (m.SliceY[i] > r)
      core[i] = 0.0;
    else if (m.SliceY[i] < -r)
      core[i] = std::numbers::pi * (D - 2.0 * c) * (D - 2.0 * c) / 4.0;
    else
      core[i] = fn_Circular_Segment_Area(D - 2.0 * c, i * h - c);
  }
  Difference(gross, N);
  Difference(core, N);
  for (int i = 1; i <= N; ++i) {
    // Only the core goes into ConcreteSliceArea, so bars subtracted later reduce the confined
    // concrete and leave the cover whole.
    m.ConcreteSliceArea[i] = core[i];
    m.CoverConcreteSliceArea[i] = gross[i] - core[i];
  }
}

double Sum(const Arr1<double, kMaxSlices>& a, int N) {
  double s = 0.0;
  for (int i = 1; i <= N; ++i) s += a[i];
  return s;
}

}  // namespace

void Compute_Concrete_Slice_Areas(Model& m) {
  const int N = Strip_Count(m);
  for (int i = 1; i <= N; ++i)
    m.ConcreteSliceArea[i] = fn_Circular_Segment_Area(m.rd_Depth, i * m.SliceHeight);
  Difference(m.ConcreteSliceArea, N);
}

void Compute_Rebar_Slice_Areas(Model& m) {
  Clear(m.RebarSliceArea);
  m.SliceWork.fill(0.0);
  // A negative count leaves the bar areas zero and the concrete unreduced.
  if (m.NumBars < 0) return;
  if (m.NumBars > kMaxBars) {
    Write_String(m, "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " +
                        Format_I0(m.NumBars) + " (more than " + Format_I0(kMaxBars) + " bars)");
  }
  const int bars = std::min(m.NumBars, kMaxBars);
  for (int k = 1; k <= bars; ++k) {
    const double A = m.BarArea[k];
    // A circle of the bar's area centred on the bar: a strand's area is well
    // below that of its nominal diameter, and a circle hung from the strand's
    // top would lift its area centroid off the strand's centre.
    const double d_equal = std::sqrt(4.0 * std::max(A, 0.0) / std::numbers::pi);
    const double top = m.BarYRot[k] + d_equal / 2.0;
    int first = 0, last = 0;
    Spread_Circle_Over_Slices(m, d_equal, top, first, last, d_equal, A);
    // Adds, since several bars can share a strip, and stays within first..last because SliceWork
    // outside that range may still hold earlier bars.
    for (int i = first; i <= last; ++i) m.RebarSliceArea[i] += m.SliceWork[i];
  }
  Subtract_From_Concrete(m, m.RebarSliceArea);
}

void Compute_Casing_Slice_Areas(Model& m) {
  Clear(m.CasingSliceArea);
  const double D = m.rd_Depth;
  const double t = m.CasingWallThickness;
  int first = 0, last = 0;
  Spread_Circle_Over_Slices(m, D, D / 2.0, first, last);
  for (int i = first; i <= last; ++i) m.CasingSliceArea[i] = m.SliceWork[i];
  // Returns before the subtraction below, so a casing without wall thickness takes nothing from
  // the concrete.
  if (t <= 0.0) {
    Clear(m.CasingSliceArea);
    return;
  }
  // The loop below reads all N strips, so leftovers of the outer circle must go before the inner
  // one is spread.
  m.SliceWork.fill(0.0);
  Spread_Circle_Over_Slices(m, D - 2.0 * t, D / 2.0 - t, first, last);
  const int N = Strip_Count(m);
  for (int i = 1; i <= N; ++i) m.CasingSliceArea[i] -= m.SliceWork[i];
  if (m.Section_Material_Class != 1) Subtract_From_Concrete(m, m.CasingSliceArea);
}

// Handles a hollow core as an outer circle less an inner one. Each call clears the core arrays and
// their total first, so after several calls they describe the last core, while ConcreteSliceArea
// has lost the outer circle of each.
void Compute_Core_Slice_Areas(Model& m, int i) {
  Clear(m.CoreSliceArea);
  Clear(m.CoreConcreteSliceArea);
  m.SliceWork.fill(0.0);
  m.TotalCoreConcreteArea = 0.0;
  if (i < 1 || i > kMaxSectionCores) return;
  const int N = Strip_Count(m);
  const double d = m.CoreDiameter[i];
  const double tc = m.CoreWallThickness;
  const double top = m.CoreCentreY[i] + d / 2.0;
  Spread_Circle_Over_Slices(m, d, top, m.ICoreTopSlice, m.ICoreBotSlice);
  for (int k = m.ICoreTopSlice; k <= m.ICoreBotSlice; ++k) m.CoreSliceArea[k] = m.SliceWork[k];
  Subtract_From_Concrete(m, m.CoreSliceArea);
  // With neither wall nor fill, the whole outer circle stays in CoreSliceArea and nothing is
  // hollowed out.
  if (tc <= 0.0 && !m.b_CoreFilled) return;  // a solid core

  m.SliceWork.fill(0.0);
  // Lowering the top by tc and reducing the diameter by 2 tc keeps the two circles concentric.
  Spread_Circle_Over_Slices(m, d - 2.0 * tc, top - tc, m.ICoreInnerTopSlice, m.ICoreInnerBotSlice);
  for (int k = 1; k <= N; ++k) m.CoreSliceArea[k] -= m.SliceWork[k];
  // With CoreConcreteModel 1 the fill's strip areas, and so TotalCoreConcreteArea, stay zero.
  if (m.CoreConcreteModel != 1) {
    for (int k = 1; k <= N; ++k) m.CoreConcreteSliceArea[k] = m.SliceWork[k];
  }
  if (!m.b_CoreFilled) Clear(m.CoreConcreteSliceArea);
  m.TotalCoreConcreteArea = Sum(m.CoreConcreteSliceArea, N);
}

void Compute_HP_Slice_Areas(Model& m) {
  Clear(m.HPSliceArea);
  double lowest = 0.0, highest = 0.0;
  Find_Polygon_Y_Range(m.HPileOutline, 12, lowest, highest);
  // Strips count downward, so the highest vertex gives the first strip and the lowest the last.
  m.IHPTopSlice = fn_FindSliceY(m, highest);
  m.IHPBotSlice = fn_FindSliceY(m, lowest);
  for (int i = m.IHPTopSlice; i <= m.IHPBotSlice; ++i) {
    m.HPSliceArea[i] = fn_Polygon_Area_Between_Y(m, m.HPileOutline, 12, m.SliceY[i], m.SliceY[i - 1]);
  }
  Subtract_From_Concrete(m, m.HPSliceArea);
}

void Compute_Slice_Centroids(Model& m) {
  const int N = Strip_Count(m);
  const double step = m.rd_Depth / m.NumSlicesReal;
  // A depth of 12 in 4 strips gives 1.5, 4.5, 7.5 and 10.5.
  m.SliceCentroid[1] = step / 2.0;
  for (int i = 1; i < N; ++i) m.SliceCentroid[i + 1] = m.SliceCentroid[i] + step;
}

void Compute_Section_Slice_Areas(Model& m) {
  const int N = Strip_Count(m);
  switch (m.Section_Kind) {
    case kKindSquarePile:
      Compute_Uniform_Concrete(m);
      Compute_Rebar_Slice_Areas(m);
      break;
    case kKindSquarePileWithCore:
      Compute_Uniform_Concrete(m);
      Compute_Rebar_Slice_Areas(m);
      Compute_Core_Slice_Areas(m, 1);
      break;
    case kKindDrilledShaft:
      Compute_Concrete_Slice_Areas(m);
      Compute_Rebar_Slice_Areas(m);
      break;
    case kKindShaftWithPipeInsert:
      Compute_Concrete_Slice_Areas(m);
      Compute_Rebar_Slice_Areas(m);
      Compute_Core_Slice_Areas(m, 1);
      break;
    case kKindShaftWithCasing:
      Compute_Concrete_Slice_Areas(m);
      Compute_Casing_Slice_Areas(m);
      Compute_Rebar_Slice_Areas(m);
      break;
    case kKindShaftWithCasingAndCore:
      Compute_Concrete_Slice_Areas(m);
      Compute_Casing_Slice_Areas(m);
      Compute_Rebar_Slice_Areas(m);
      Compute_Core_Slice_Areas(m, 1);
      break;
    case kKindSteelPipe:
      Compute_Casing_Slice_Areas(m);
      // Skips the totals below, which keep whatever values they had.
      return;
    case kKindNoncircularPile:
      Compute_Outline_Concrete(m);
      Compute_Rebar_Slice_Areas(m);
      break;
    case kKindCompositePile:
      Compute_Outline_Concrete(m);
      Compute_Rebar_Slice_Areas(m);
      for (int i = 1; i <= std::min(m.NumCores, kMaxSectionCores); ++i) Compute_Core_Slice_Areas(m, i);
      break;
    case kKindRectangularConfined:
      Compute_Confined_Rectangle(m);
      Compute_Rebar_Slice_Areas(m);
      break;
    case kKindDrilledShaftConfined:
      Compute_Confined_Circle(m);
      Compute_Rebar_Slice_Areas(m);
      // The sums run after the bars are subtracted, so the confined total is net of steel. The
      // return keeps TotalConcreteArea from being replaced by the core alone.
      m.TotalConfinedConcreteArea = Sum(m.ConcreteSliceArea, N);
      m.TotalCoverConcreteArea = Sum(m.CoverConcreteSliceArea, N);
      m.TotalConcreteArea = m.TotalConfinedConcreteArea + m.TotalCoverConcreteArea;
      m.TotalRebarArea = Sum(m.RebarSliceArea, N);
      return;
    case kKindShaftWithCasingHStrong:
    case kKindShaftWithCasingHWeak:
      Compute_Concrete_Slice_Areas(m);
      Compute_Casing_Slice_Areas(m);
      Compute_Rebar_Slice_Areas(m);
      Compute_HP_Slice_Areas(m);
      break;
    case kKindSteelHStrong:
    case kKindSteelHWeak:
      Compute_HP_Slice_Areas(m);
      return;
    default:
      // An unlisted kind changes neither strip areas nor totals.
      return;
  }
  m.TotalConcreteArea = Sum(m.ConcreteSliceArea, N);
  m.TotalRebarArea = Sum(m.RebarSliceArea, N);
}

}  // namespace tarvo
