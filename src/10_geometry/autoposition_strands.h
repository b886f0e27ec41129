#pragma once
#include "12_model/model.h"

namespace tarvo {

// Place n strands of diameter d on the square of half side a = (B - d)/2 - c of
// a square pile of width B with cover c, in this order: the face y = -a from
// x = -a to +a (corners included), the face x = +a upward (corners excluded),
// the face y = +a from x = +a to -a, the face x = -a downward; an odd n puts its
// last strand at the centre. Pattern 1 gives the two extra strands of
// n mod 4 = 2 or 3 to the faces y = +-a, pattern 2 to the faces x = +-a.
// Entries 1..n of x and y (out) are written, never past 300; done is always
// true; no error. n = 2 and 3 place the two corner strands (-a, -a) and (a, a)
// in both patterns.
void Autoposition_Strands_Pattern1(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                   double& B, double& c, double& d, int& n, bool& done);
void Autoposition_Strands_Pattern2(Model& m, Arr1<double, kMaxBars>& x, Arr1<double, kMaxBars>& y,
                                   double& B, double& c, double& d, int& n, bool& done);

}  // namespace tarvo
