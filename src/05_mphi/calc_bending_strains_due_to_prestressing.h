#pragma once
// Prestressing of the current prestressed section: the initial compressive
// strain of the concrete and tensile strain of the strands after losses, the
// PCI estimates of its axial capacities, cracking thrust and nominal moment,
// and (once per section) the "Computation of Loss of Prestress:" block.
// Records runtime error 14 (no concrete area) or 15 (no strand area).
#include "12_model/model.h"

namespace tarvo {

void Calc_Bending_Strains_Due_To_Prestressing(Model& m);

}  // namespace tarvo
