#include "soil/compute_layering_corrections.h"

#include <algorithm>
#include <string_view>

#include "engine/errors.h"
#include "soil/soil_type_code.h"

namespace tarvo {

namespace {

bool Is_Rock_For_Correction(const Model& m, int layer) {
  for (std::string_view code : {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"}) {
    if (Layer_Has_Code(m, layer, code)) return true;
  }
  return false;
}

}  // namespace

void Compute_Layering_Corrections(Model& m) {
  Write_Records(m, kMessages, {"Starting computations of layering depth corrections", ""});
  const int N = std::clamp(m.i_Number_of_Layers, 0, kMaxSoilLayers);
  m.XEqTopBelowGround[1] = 0.0;
  if (N <= 1) return;
  for (int i = 2; i <= N; ++i) m.XEqTopBelowGround[i] = m.XLayerTop[i] - m.HeadAboveGround;
  m.F0.fill(0.0);
  m.F1.fill(0.0);
  m.b_SameTypeAsLayerAbove.fill(false);
  m.b_RockOrBelowRock.fill(false);
  bool below_rock = false;
  for (int i = 1; i <= N; ++i) {
    below_rock = below_rock || Is_Rock_For_Correction(m, i);
    m.b_RockOrBelowRock[i] = below_rock;
  }
  // No equivalent depths are computed here (nor the F1 integrals they rest on):
  // every layer keeps its physical depth, with or without the correction.
  m.F0[1] = 0.0;
  m.F0[2] = m.F1[1];
}

}  // namespace tarvo
