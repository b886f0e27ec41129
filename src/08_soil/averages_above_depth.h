#pragma once
// Averages of a soil value from the ground surface down to a depth X below the
// pile head, by trapezoids over the layer-point profile.
#include "12_model/model.h"

namespace tarvo {

// Average undrained shear strength, psi or kPa. 0 above the ground surface;
// fn_c at the ground surface. Records input error 3 when X lies below the
// profile by HInc * 1e-6 or more (the whole-profile average is returned).
double fn_Avg_Cu_Above_X(Model& m, double X);

// Average effective unit weight, pci or kN/m3. 0 above the ground surface; the
// first positive value of the table at the ground surface. Records input error
// 15 below the profile, as fn_Avg_Cu_Above_X does.
double fn_Avg_Effective_Unit_Weight_Above_X(Model& m, double X);

}  // namespace tarvo
