#pragma once
#include "12_model/model.h"

namespace tarvo {

// Notes a plastic hinge at node i in Plastic_Hinge_State: the first hinge of the
// update starts the first hinge zone; a hinge next to the zone's end extends it;
// one further down (at least one node apart) is the second hinge, so after a
// whole update i_SecondHingeNode holds the deepest such node. Sets no error.
void Record_Plastic_Hinge(Model& m, int i);

}  // namespace tarvo
