#pragma once
// Soil criterion state shared by the criteria: layering correction results, p-y
// directions, the interface flag of the strength functions, and the range of
// entries a criterion works on.
#include <array>

#include "12_model/arrays.h"
#include "12_model/nodes.h"
#include "12_model/soil_layers.h"

namespace tarvo {

struct SoilStateData {
  // Layering_Correction_Results, per soil layer.
  Arr1<double, kMaxSoilLayers + 1> F0{};  // integral of the resistance above the layer; F0(N + 1) too
  Arr1<double, kMaxSoilLayers> F1{};      // integral of the layer's own resistance
  Arr1<double, kMaxSoilLayers> XEqTopBelowGround{};  // equivalent top depth below the ground surface
  Arr1<bool, kMaxSoilLayers> b_SameTypeAsLayerAbove{};
  Arr1<bool, kMaxSoilLayers> b_RockOrBelowRock{};

  // Per layer: dispatched while a rock-like layer lay above it (never cleared for
  // layer 1; layers 2..40 are cleared at every call of LGO).
  Arr1<bool, kMaxSoilLayers> b_SkipLayeringCorrection{};
  // Rock-like layers met so far in a pass; 0 lets the criteria use the equivalent depth.
  int Num_Rock_Layers_Above = 0;

  // The range of entries of the criterion being called: node numbers in analysis
  // mode, indices of the p-y output depths in print mode. Empty when last < first.
  int CurFirstNode = 1;
  int CurLastNode = 0;

  // Loading directions of the curves being built (1, or 2 in print mode on
  // sloping ground) and the one being built (1 positive, 2 negative; 0 outside).
  int i_PYCurveDirections = 1;
  int i_PYDirection = 1;

  // Set for a pass that asks whether some node's curve resists at any deflection
  // instead of storing the moduli; the pass sets the answer in b_PYResistanceFound.
  bool b_ProbePYResistance = false;
  bool b_PYResistanceFound = false;

  // Set by fn_c and fn_HB_qu_at_Depth_X: the depth lies within 1e-6 of a boundary
  // between two soil layers.
  bool b_AtInterface = false;

  // Work values of a criterion at a node that cannot change while the node keeps
  // its depths (properties, averages and multipliers at the node's depths, the
  // equivalent depth): taken at the first pass after a node build and read at
  // the later ones. An entry serves only the same node build (Node_Props_Stamp),
  // layer, depths and count of rock-like layers above.
  struct PY_Node_Memo {
    long long stamp = 0;
    int layer = 0;
    int rock_layers_above = 0;
    double x_p = 0.0;
    double x_v = 0.0;
    std::array<double, 24> values{};
  };
  Arr1<PY_Node_Memo, kMaxNodeArray> PY_Node_Memos{};
};

}  // namespace tarvo
