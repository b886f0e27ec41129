#pragma once
#include "12_model/model.h"

namespace tarvo {

// Turns vertices 1..n of the source into the target by the loading-angle matrix
// LoadingAngleRotation: x' = R11 x + R12 y, y' = R21 x + R22 y. All 300 target
// entries are cleared first, so n <= 0 leaves the target cleared. The array
// form serves the bar centres, which are laid out like an outline.
void Rotate_Section_Polygon(Model& m, const Section_Polygon& source, Section_Polygon& target, int n);
void Rotate_Section_Polygon(Model& m, const Arr1<double, kMaxPolygonVertices>& xs,
                            const Arr1<double, kMaxPolygonVertices>& ys,
                            Arr1<double, kMaxPolygonVertices>& xt,
                            Arr1<double, kMaxPolygonVertices>& yt, int n);

}  // namespace tarvo
