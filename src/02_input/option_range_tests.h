#pragma once
// Range tests of the numerical controls of the pile solution. Each writes its
// error block and records the input error when the value is out of range, and
// returns false then. Used when the option's value line is read and again after
// the whole input is read, on the values in force (a lateral analysis whose
// input never set them would otherwise run with zeros).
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

// After the line END: in a lateral analysis (not bending properties only) the
// number of increments, the iterations limit and the deflection limit in force
// must pass their range tests.
void Test_Lateral_Analysis_Controls(Model& m);

}  // namespace tarvo
