#pragma once
#include "12_model/model.h"

namespace tarvo {

// Smallest clear distance between two bars of Bar_Arrays (centre distance less
// the two half diameters) and the pair (i < j) that has it, for the bar table.
// Bars laid out by the program in bundles of BarsPerBundle > 1 (b_RebarCircle
// or b_RebarRect) count only against bars of other bundles. The first
// candidate pair ((1, 2), or (1, BarsPerBundle + 1) for bundles) stands even
// when its spacing is 1e-4 or less; later pairs replace it only when their
// spacing exceeds 1e-4 and is strictly smaller. Fewer than two bars, or a
// single bundle: spacing 0 with i = j = NumBars. No error.
void Compute_Min_Bar_Clear_Spacing(Model& m, double& spacing, int& i, int& j);

}  // namespace tarvo
