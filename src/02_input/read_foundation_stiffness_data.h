#pragma once
#include "12_model/model.h"

namespace tarvo {

// "FOUNDATION STIFFNESS": one line each for the method, the number of points and
// the spacing; for method 2 two more lines, the maximum pile-head displacement and
// the maximum rotation (radians). More than 101 points is input error 90.
void Read_Foundation_Stiffness_Data(Model& m);

}  // namespace tarvo
