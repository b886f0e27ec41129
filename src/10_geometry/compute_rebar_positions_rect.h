#pragma once
#include "12_model/model.h"

namespace tarvo {

// Places bundles of u bars of diameter d on the perimeter of a grid of nx
// columns by ny rows inside a B (width, x) by D (depth, y) rectangle with clear
// cover c: the bottom and top rows carry a bundle in every column, the rows
// between only their end columns; bundles are stored row by row from the bottom,
// left to right. n, the declared number of bundles, is validated only. x and y
// (out, 300 entries) are cleared first; entries past 300 are never written. A
// |d| above 100 is set to 0 in the caller's variable.
// Errors (report block, i_Error_Code := 200 + n): runtime 39 (d > B, d > D) and
// 40 (B <= 0, D <= 0) end the routine with done false; 41 (c <= 0), 42 (n
// outside 1..300), 43 (u outside 1..3) and 44 (layout half-width or half-depth
// <= 0) are reported and the positions still computed, done true.
void Compute_Rebar_Positions_Rect(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                  double& B, double& D, double& c, double& d, int& n, int& nx,
                                  int& ny, int& u, bool& done);

// Number of bundles the perimeter of an nx by ny grid holds: every column of
// the bottom and top rows and the two end columns of the rows between; a single
// row or column holds nx or ny; no bundle when nx or ny is below 1.
int fn_Rect_Perimeter_Bundles(int nx, int ny);

}  // namespace tarvo
