#pragma once
// The largest actions along the pile of a trial solution.
#include "12_model/model.h"

namespace tarvo {

struct Largest_Actions {
  double moment = 0.0;
  double shear = 0.0;
};

// The moment and the shear of largest magnitude over the nodes, each with its
// sign (the first node on a tie), from the node responses of the current
// solution.
Largest_Actions Largest_Moment_And_Shear(Model& m);

}  // namespace tarvo
