#pragma once
// Equivalent elastic-perfectly-plastic curve of thrust t (four points): the
// elastic branch through the first-yield point (first-crack point for
// prestressed sections), the plastic moment by bisection for equal areas
// beyond it, with its report rows and the Mp, Icr, Phi yi and Phi p lines.
// Its curvatures never decrease and its moments never exceed Mp: an Mp below
// the anchor's moment ends the elastic branch at Mp (point 2 = point 3).
// A curve without an anchor point, or whose anchor is its last point, keeps
// its computed curve (EPCurvature(t, 2) stays 0). Records no error.
#include "12_model/model.h"

namespace tarvo {

void Compute_Elastoplastic_Curve(Model& m, int t);

}  // namespace tarvo
