#pragma once
#include "12_model/model.h"

namespace tarvo {

// After END, in a lateral analysis: every profile the analysis applies must
// reach the pile between its head (depth 0) and its tip (the pile length), or
// its load or movement would act on no node and be dropped unseen. The
// distributed loads of the load cases (in a run without LRFD) and of the LRFD
// loads reach it when their last depth lies below the head and their first
// depth above the tip; a soil movement profile when it does not end above the
// head or start below the tip. The first profile that does not records input
// error 92 naming it, its depths and the pile length.
void Refuse_Profiles_Off_The_Pile(Model& m);

}  // namespace tarvo
