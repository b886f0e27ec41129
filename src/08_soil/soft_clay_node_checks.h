#pragma once
// What both soft clay criteria (the default J and the input J) check at a node:
// a strength above the range the criterion is meant for, and the default e50.
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// Counts warning -3041 (US) or -3042 (SI) when c is above 1250 psf (59.85 kPa),
// except at a layer interface.
void Warn_High_Soft_Clay_Cohesion(Model& m, double c, bool at_interface);

// The e50 at depth x_v of the layer: the input value when positive, else the
// default for the strength c. When c is not a number no default can be chosen:
// records runtime error `error_number`, naming the soil as `soil_name`, and
// returns false.
bool Soft_Clay_E50_At_Depth(Model& m, double c, int layer, double x_v, int error_number,
                            std::string_view soil_name, double& e50);

}  // namespace tarvo
