#pragma once
#include "12_model/model.h"

namespace tarvo {

// Smallest and largest y of vertices 1..n; with n < 2 both are y(1).
void Find_Polygon_Y_Range(const Section_Polygon& polygon, int n, double& ymin, double& ymax);

}  // namespace tarvo
