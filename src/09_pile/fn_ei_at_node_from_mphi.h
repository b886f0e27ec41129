#pragma once
#include "12_model/model.h"

namespace tarvo {

// Curvature of the deflected pile at node i, |y(i+1) - 2y(i) + y(i-1)| / h^2;
// the image deflection Y0 stands for y(0) at the head, and the tip has none.
double fn_Curvature_At_Node(const Model& m, int i);

// EI of node i (lb-in^2 or kN-m^2) from the moment-curvature curve of section s
// at thrust level t, for the node's moment MNodeForEI(i) (kip-in in US customary
// runs): the curve's first EI in the uncracked range, else the secant M/k at the
// node's curvature k (M(last)/k beyond the last point). Sets EIInitialNode(i) to
// the curve's first EI and notes a plastic hinge when the curve asks for the test
// and k reaches its plastic point. A curve with no points (or s, t outside the
// store) leaves the node alone and returns its current EINode(i). Sets no error.
double fn_EI_at_Node_from_MPhi(Model& m, int i, int s, int t);

}  // namespace tarvo
