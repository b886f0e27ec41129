#pragma once
#include "12_model/model.h"

namespace tarvo {

// Reports the combination and section with the greatest developed moment ratio
// and, when pile section 1 has a shear capacity, the greatest shear ratio, as the
// last LRFD performance table left them; combinations without a solution or
// past a buckling load of the pile are never named, and a run with none solved
// below every buckling load says so instead.
void Print_LRFD_Max_Developed_Moment_Shear(Model& m);

}  // namespace tarvo
