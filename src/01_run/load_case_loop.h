#pragma once
#include <span>

#include "07_solver/compute_py_curves_at_nodes.h"
#include "12_model/model.h"

namespace tarvo {

// Analyses every load case 1..Num_Cases_To_Run (every LRFD combination in an LRFD
// run): per case the node build, the head condition, the initial EI and soil
// moduli, then finite-difference solutions with new moduli (and, with nonlinear
// bending stiffness, new EI) until the largest change of deflection is within the
// tolerance after at least six solutions. Counts Num_Analysed_Cases and
// Num_Converged_Cases and writes each case's report part, message lines and
// results. Runtime errors 9 (head beyond the deflection limit) and 28 (a
// deflection that is not a number) end only their case, and runtime error 10
// (iterations limit) is a report block; every other error (solver, criteria,
// input error 92 for what this build cannot analyse, runtime error 11 for a pile
// whose soil modulus is zero at every node under a head condition other than
// deflection and slope) is left in i_Error_Code and ends the run, and so does a
// failed write to an output, seen before each case (runtime error 18). The table form
// chooses the p-y criteria.
void Run_Load_Case_Loop(Model& m);
void Run_Load_Case_Loop(Model& m, std::span<const PY_Criterion_Entry> criteria);

}  // namespace tarvo
