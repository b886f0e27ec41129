#pragma once
#include <span>

#include "12_model/model.h"

namespace tarvo {

// The mean distributed lateral load (force per unit length) on the tributary length
// of the node at depth X, from the piecewise-linear profile p (0 serves every case):
// the profile integrated over [X - h/2, X + h/2] within the pile, divided by h (h/2
// at the head and the tip). A step in the profile (a depth given twice) is
// integrated as a step. 0 when no distributed loading is in use ("ONE" or "ALL"),
// for a profile outside 0..100 or one with no points. Pure; records no error.
double fn_Distributed_Load_at_Node(const Model& m, double X, int p);

// Integral over [a, b] of the piecewise-linear profile of depths z(1..n) and loads
// w(1..n) (1-based, ascending depths), each segment adding the trapezoid of its
// own part of [a, b]. A segment of zero length (a step) adds nothing, so each side
// of a step keeps its own load; depths outside the profile add nothing. Pure.
double Piecewise_Linear_Integral(std::span<const double> z, std::span<const double> w, int n,
                                 double a, double b);

}  // namespace tarvo
