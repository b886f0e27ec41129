#pragma once
#include "12_model/model.h"

namespace tarvo {

// Signed area of vertices 1..n by the shoelace rule (positive counter-clockwise);
// 0 when n < 3 or n exceeds the strip count NumSlices.
double fn_Polygon_Area(const Model& m, const Section_Polygon& polygon, int n);

}  // namespace tarvo
