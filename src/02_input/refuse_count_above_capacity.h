#pragma once
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// Refuses a count that the table it fills cannot hold: when `count` is above
// `capacity` records input error 90 (naming `what`, e.g. "soil layers") and
// returns true; otherwise returns false and records nothing.
bool Refuse_Count_Above_Capacity(Model& m, int count, int capacity, std::string_view what);

}  // namespace tarvo
