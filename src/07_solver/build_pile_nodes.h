#pragma once
#include "12_model/model.h"

namespace tarvo {

// The node build of a load case (or of a special-analysis trial), up to the soil
// movement: PileLength restored from the input, HInc and NumNodes from the number
// of increments, XNode (the tip exactly at the pile length) and XVertical, the
// distributed load PLoadNode = WDistNode of every node (without LRFD; profile
// load_case with "UseDistributedLoading ALL", else 0, kept in i_DistLoadProfile),
// EINode = EIInitialNode = the pile's EI at the node, the node-to-section and
// node-to-layer maps, and SoilMoveNode (0 without soil movement). A number of
// increments outside 1..500 leaves NumNodes 0 (nothing can be solved). The caller
// then clears YNode, places LRFD loads and sets the initial soil moduli.
// Records no error.
void Build_Pile_Nodes(Model& m, int load_case);

// The initial secant soil modulus of node i: 0 above the ground surface, else
// 50000 psi in the run's units (lb/in/in, or kN/m/m for SI runs).
double fn_Initial_Soil_Modulus(const Model& m, int i);

}  // namespace tarvo
