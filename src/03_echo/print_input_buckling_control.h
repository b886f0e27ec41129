#pragma once
#include "12_model/model.h"

namespace tarvo {

// "Control Data for Pile Buckling Analysis": the pile-head condition with its
// values, the number of axial loads and the range of compression loads (input
// units). A head-condition code outside 0..2 prints only the heading.
void Print_Input_Buckling_Control(Model& m);

}  // namespace tarvo
