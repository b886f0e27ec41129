#pragma once
// Node_Arrays and the per-case solution state of the finite-difference model.
#include "model/arrays.h"

namespace tarvo {

inline constexpr int kMaxNodeArray = 505;  // at most 501 nodes and an image node below the tip

struct NodeData {
  int NumNodes = 0;
  double HInc = 0.0;
  Arr1<double, kMaxNodeArray> XNode{};
  Arr1<double, kMaxNodeArray> YNode{};
};

}  // namespace tarvo
