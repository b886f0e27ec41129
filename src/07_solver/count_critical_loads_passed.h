#pragma once
// Whether a solved pile stands below the first critical (buckling) load of its
// own system: the finite-difference equations as last solved, with the nodes'
// EINode and EsNode and the head condition of i_Type_BC.
#include "12_model/model.h"

namespace tarvo {

// The number of negative pivots of the finite-difference system of the pile in
// the node arrays under the axial thrust `thrust`, eliminated from the tip up
// as the solver does, then the two head unknowns once the head images are
// expressed by the head condition. Where EI(N) equals EI(N-1) the equations are
// those of a symmetric system with rows scaled by positive factors, so the
// count is the number of its negative eigenvalues. Nothing is written and
// nothing is allocated.
int Negative_Pivots(const Model& m, double thrust);

// How many critical loads of the pile's own system its axial thrust QAxial has
// passed: the thrusts between zero and QAxial at which the determinant of the
// system changes sign. Where EI(N) equals EI(N-1), the negative pivots under
// QAxial beyond those of the same pile with no thrust; where the tip node lies
// in another section than the node above it, the sign changes found by a scan
// of the determinant along the thrust (0 in tension). 0 for a state the pile
// can stand in. Nothing is written and nothing is allocated.
int Critical_Loads_Passed(const Model& m);

}  // namespace tarvo
