#pragma once
// Tables of the special analyses: LRFD factored and nodal loads, stiffness-matrix, pushover and buckling results.
#include "model/arrays.h"

namespace tarvo {

struct AnalysesData {};

}  // namespace tarvo
