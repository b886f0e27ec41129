#pragma once
#include "12_model/model.h"

namespace tarvo {

// "DATA PILE BUCKLING ANALYSIS", read only with "ComputePileBuckling YES": one
// line each for the head condition, the number of axial loads, the head shear,
// moment, slope (radians) and rotational stiffness, the minimum and the maximum
// compression load. More than 101 axial loads is input error 90; a head condition
// other than 0, 1 or 2, or a negative rotational stiffness for condition 2, input
// error 92.
void Read_Buckling_Analysis_Data(Model& m);

}  // namespace tarvo
