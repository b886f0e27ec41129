#pragma once
#include "12_model/model.h"

namespace tarvo {

// Input moment-curvature curves of a type-13 section (i_CurrentSection): the
// number of curves, then per curve its axial thrust, its number of points and
// per point the moment and, on the next line, the EI (b_MPhiAsEI) or the
// curvature (b_MPhiAsCurvature); the missing quantity is moment / value, 0
// when the value is 0. Values as read (moment in-lb or kN-m, EI lb-in2 or
// kN-m2, curvature rad/in or rad/m). More than 100 curves or 150 points is
// input error 90, refused before the curve is stored; a curve whose thrust is
// not greater than the thrust of the curve before it is input error 92.
void Read_Section_MPhi_Curves(Model& m);

}  // namespace tarvo
