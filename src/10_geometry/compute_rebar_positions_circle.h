#pragma once
#include "12_model/model.h"

namespace tarvo {

// Places n bundles of u bars of diameter d on the circle of bundle centres of
// radius R = (D - d)/2 - c inside a pile of diameter D with clear cover c, bundle
// k at the angle (k - 1) 2 pi / n from +x, counter-clockwise; a pair straddles
// the bundle angle, a third bar lies nearer the centre. x and y (out, 300
// entries) are cleared, then filled bundle after bundle; entries past 300 are
// never written. A |d| above 100 is set to 0 in the caller's variable.
// Errors (report block, i_Error_Code := 200 + n): runtime 39 (d > D) and 40
// (D <= 0) end the routine with done false; 41 (c <= 0), 42 (n outside 1..300),
// 43 (u outside 1..3) and 44 (R <= 0) are reported and the positions still
// computed, done true. Lengths in the section's unit.
void Compute_Rebar_Positions_Circle(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                    double& D, double& c, double& d, int& n, int& u, bool& done);

}  // namespace tarvo
