#pragma once
// The soil-criterion dispatch: every soil layer's nodes go to the p-y criterion
// that the first eight characters of the layer's soil-type code name.
#include <span>
#include <string_view>

#include "12_model/model.h"

namespace tarvo {

// A p-y criterion: gives the nodes CurFirstNode..CurLastNode of the layer (its
// argument) their secant moduli; records an error number on failure.
using PY_Criterion = void (*)(Model& m, int layer);

struct PY_Criterion_Entry {
  std::string_view code;  // the first eight characters of the soil-type code, blanks dropped
  PY_Criterion criterion;  // nullptr: the criterion is not part of this build
  bool rock_like;          // counts in Num_Rock_Layers_Above for the layers below
};

// The criteria of this build, one entry per soil-type code that selects one.
std::span<const PY_Criterion_Entry> PY_Criterion_Table();

// The entry of `code` in `table`; nullptr for a code that selects no criterion
// ("Frz Soil", "Undefined").
const PY_Criterion_Entry* Find_PY_Criterion(std::span<const PY_Criterion_Entry> table,
                                            std::string_view code);

// Calls the criterion of layer i's code for CurFirstNode..CurLastNode (set by the
// caller) and returns its entry (nullptr when the code selects none and the
// nodes keep their moduli). A code whose criterion is not part of this build
// records input error 92.
const PY_Criterion_Entry* Call_PY_Criterion(Model& m, int layer,
                                            std::span<const PY_Criterion_Entry> table);

// One dispatch pass over the layers from the top down, in analysis mode: each
// layer that holds a node gets its criterion; Num_Rock_Layers_Above counts the
// rock-like layers met, and a layer dispatched below one gets its
// b_SkipLayeringCorrection flag. For iteration 1 (the first pass of a load case
// or trial) a layer that holds no node although the pile reaches below its top
// is runtime error 29, and a modulus left not a number becomes 0. Returns at
// once on an error. The table form lets the caller choose the criteria.
void Compute_PY_Curves_At_Nodes(Model& m, int iteration);
void Compute_PY_Curves_At_Nodes(Model& m, int iteration,
                                std::span<const PY_Criterion_Entry> table);

// The first soil layer (from the top) that holds no node of the current node
// table although the pile reaches below its top: the layer that the first pass
// would stop at with runtime error 29. 0 when every such layer holds a node.
int First_Layer_Passed_Without_Node(const Model& m);

// Runtime error 29 for that layer, when there is one; returns whether it was raised.
bool Raise_Error_For_Layer_Without_Node(Model& m);

// Whether the curve of some node resists at some deflection (the criteria asked
// at the nodes' depths, over deflections up to past every curve's ultimate
// resistance), whatever the current deflections. A pass of the same table must
// have run for the current nodes; this one stores no modulus and leaves the
// state of the dispatch and the warning counts as they were.
bool Some_PY_Curve_Resists(Model& m, std::span<const PY_Criterion_Entry> table);

}  // namespace tarvo
