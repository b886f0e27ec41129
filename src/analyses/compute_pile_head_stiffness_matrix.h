#pragma once
#include "model/model.h"

namespace tarvo {

// Pile-head stiffness matrix (see also Print_Pile_Head_Stiffness_Matrix).
void Compute_Pile_Head_Stiffness_Matrix(Model& m);

}  // namespace tarvo
namespace tarvo {
void Print_Pile_Head_Stiffness_Matrix(Model& m);
}  // namespace tarvo
