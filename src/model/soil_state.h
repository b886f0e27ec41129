#pragma once
// Soil criterion state shared across calls: layering correction results, p-y
// directions, the interface flag of the strength functions.
#include "model/arrays.h"
#include "model/soil_layers.h"

namespace tarvo {

struct SoilStateData {
  Arr1<double, kMaxSoilLayers> XEqTopBelowGround{};
  Arr1<bool, kMaxSoilLayers> b_SkipLayeringCorrection{};
  int i_PYCurveDirections = 1;
  int i_PYDirection = 1;
  bool b_AtInterface = false;
};

}  // namespace tarvo
