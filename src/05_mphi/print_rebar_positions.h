#pragma once
#include "12_model/model.h"

namespace tarvo {

// The bar table of the current reinforced section.
void Print_Rebar_Positions(Model& m);

}  // namespace tarvo
