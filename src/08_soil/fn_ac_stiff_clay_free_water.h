#pragma once

namespace tarvo {

// The cyclic coefficient A_c of stiff clay with free water at z = x / b (depth
// over width): a cubic in z capped at 0.3, and 0.3 beyond z = 1.5.
double fn_Ac_Stiff_Clay_Free_Water(const double& z);

}  // namespace tarvo
