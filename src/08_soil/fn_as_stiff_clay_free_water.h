#pragma once

namespace tarvo {

// The static coefficient A_s of stiff clay with free water at z = x / b (depth
// over width): a cubic in z capped at 0.6, and 0.6 beyond z = 3.3.
double fn_As_Stiff_Clay_Free_Water(const double& z);

}  // namespace tarvo
