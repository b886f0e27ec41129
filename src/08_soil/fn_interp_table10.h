#pragma once
// Ten-point tables interpolated at z = a / b, and the Reese sand factor tables
// (z = depth / pile width) that the sand and cemented c-phi criteria and the
// layering correction read.
#include "12_model/arrays.h"

namespace tarvo {

using Table10 = Arr1<double, 10>;

inline constexpr Table10 Reese_Sand_Z_Table{0.0, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
inline constexpr Table10 Reese_Sand_A_Static{0.0,  2.83, 2.48, 2.11, 1.76, 1.48,
                                             1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr Table10 Reese_Sand_B_Static{0.0,  2.14, 1.83, 1.54, 1.27, 1.05,
                                             0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr Table10 Reese_Sand_A_Cyclic{0.0,  0.75, 0.93, 1.07, 1.11, 1.03,
                                             0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr Table10 Reese_Sand_B_Cyclic{0.0,  0.53, 0.72, 0.83, 0.86, 0.82,
                                             0.77, 0.70, 0.55, 0.55, 0.55};

// V at z = a / b by linear interpolation in Z (ascending): V(10) beyond the
// last point, the first segment extended below the first. A zero b counts as
// beyond the table for a > 0 and as z = 0 otherwise.
double fn_Interp_Table10(const double& a, const double& b, const Table10& V, const Table10& Z);

}  // namespace tarvo
