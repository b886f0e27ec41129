#pragma once
#include "12_model/model.h"

namespace tarvo {

// Solves the pile-head system A x = b of order n (5 or 4; only the first n rows and
// columns are used) by Gauss elimination without row exchanges, as the rows are
// ordered so that no exchange is needed. A pivot of magnitude below 1e-50 records
// runtime error 11 (with the dumps of A, b and x as they stand; when every node's
// soil modulus is zero, the block of a pile without soil resistance instead) and
// leaves x as it was. A and b are overwritten by the elimination.
void Solve_Head_System_Gauss(Model& m, Arr1x2<double, 5, 5>& A, Arr1<double, 5>& b,
                             Arr1<double, 5>& x, int n);

}  // namespace tarvo
