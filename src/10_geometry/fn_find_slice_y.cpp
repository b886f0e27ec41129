/*
 * Locates the strip holding a level and shares a circle's area among strips, with SliceY falling
 * as the index grows.
 */
#include "10_geometry/fn_find_slice_y.h"

#include <algorithm>
#include <numbers>

#include "10_geometry/fn_circular_segment_area.h"

namespace tarvo {

int fn_FindSliceY(const Model& m, double y) {
  const int N = std::clamp(m.NumSlices, 1, kMaxSlices);
  for (int i = 1; i < N; ++i) {
    if (m.SliceY[i - 1] >= y && y > m.SliceY[i]) return i;
  }
  return N;
}

void Spread_Circle_Over_Slices(Model& m, double d, double top, int& first, int& last,
                               double span, double area) {
  if (span < 0.0) span = d;
  if (area < 0.0) area = std::numbers::pi * d * d / 4.0;
  first = fn_FindSliceY(m, top);
  last = fn_FindSliceY(m, top - span);
  // A circle can only reach strips at or below its top strip.
  last = std::max(last, first);
  auto& work = m.SliceWork;
  for (int i = first; i < last; ++i) work[i] = fn_Circular_Segment_Area(d, top - m.SliceY[i]);
  // The lowest strip takes the whole area as its cumulative value, so the differences below add up
  // to it.
  work[last] = area;
  // Bottom up, so work[i - 1] is still cumulative.
  for (int i = last; i > first; --i) work[i] -= work[i - 1];
}

}  // namespace tarvo
