#pragma once
#include <span>

#include "07_solver/compute_py_curves_at_nodes.h"
#include "12_model/model.h"

namespace tarvo {

// Which rock layers take their initial slopes from their criteria at set-up: a
// load case sets up vuggy limestone and massive rock, a special analysis's trial
// vuggy limestone only.
enum class Rock_Set_Up { kVuggyLimestone, kVuggyLimestoneAndMassiveRock };

// Initial soil moduli of every node (fn_Initial_Soil_Modulus), and after each
// node's default the rock set-up pass over the chosen rock layers, which counts
// Num_Rock_Layers_Above, marks b_SkipLayeringCorrection and counts the
// criteria's warnings once per node. Errors of the criteria end it.
void Set_Initial_Soil_Moduli(Model& m, std::span<const PY_Criterion_Entry> criteria, Rock_Set_Up rocks);

}  // namespace tarvo
