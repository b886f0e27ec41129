#pragma once
#include "12_model/model.h"

namespace tarvo {

// One step of clipping an outline to the half-plane y <= level: the edge from
// source vertex i1 to i2 appends its inside end points and its crossing with
// the level to the target (count in/out). inside(k) tells whether vertex k lies
// at or below the level. Appends beyond 300 vertices are counted, not stored.
void Clip_Polygon_Edge_At_Y(const Section_Polygon& source, Section_Polygon& target, int i1, int i2,
                            int& count, const Arr1<bool, kMaxPolygonVertices>& inside, double level);

// Signed area of the part of the outline (vertices 1..n) with y <= level; 0 when
// the clipped part has fewer than 3 or more than NumSlices vertices. Uses the
// model's clipping scratch; allocates nothing.
double fn_Polygon_Area_Below_Y(Model& m, const Section_Polygon& polygon, int n, double level);

// Area of the band lower < y <= upper of the outline.
double fn_Polygon_Area_Between_Y(Model& m, const Section_Polygon& polygon, int n, double lower,
                                 double upper);

}  // namespace tarvo
