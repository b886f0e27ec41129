#pragma once
#include "12_model/model.h"

namespace tarvo {

// The subgrade modulus of sand layer `layer` at depth x_v below the pile head:
// linear between its top and bottom values (the top value in a layer of zero
// thickness or with equal values). A top value that is not positive means "use
// the default": both values are cleared in the layer table, default_k is set
// and 0 is returned.
double Sand_Subgrade_K_At_Depth(Model& m, int layer, double x_v, bool& default_k);

}  // namespace tarvo
