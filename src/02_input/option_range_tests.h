#pragma once
// Range tests of the numerical controls of the pile solution. Each writes its
// error block and records the input error when the value is out of range, and
// returns false then. Used when the option's value line is read; a lateral
// analysis whose input never gives the line is refused after the whole input is
// read (Refuse_Missing_Required_Input).
#include "12_model/model.h"

namespace tarvo {

// Number of pile increments: below 40 input error 55, above 500 input error 56.
bool Test_Num_Pile_Increments(Model& m, int n);
// Iterations limit: below 30 or above 1000 input error 81 (report only).
bool Test_Max_Iterations(Model& m, int n);
// Deflection limit: zero or less input error 75.
bool Test_Max_Deflection_Limit(Model& m, double limit);
// Convergence tolerance by the unit system in force (m.IUNITS): US customary
// 1E-10..0.1 inches (errors 65, 66), SI 2.5E-12..0.00254 meters (errors 67, 68);
// any other units code is not tested.
bool Test_Convergence_Tolerance(Model& m, double tolerance);

}  // namespace tarvo
