#pragma once
// The number of layer points the soil functions may read: Num_Layer_Points kept
// within the table, so a corrupt count can never index past it.
#include <algorithm>

#include "12_model/model.h"

namespace tarvo {

inline int Layer_Point_Count(const Model& m) {
  return std::clamp(m.Num_Layer_Points, 0, kMaxLayerPoints);
}

}  // namespace tarvo
