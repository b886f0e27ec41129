#pragma once
// The small control blocks that the input echo driver writes itself.
#include "12_model/model.h"

namespace tarvo {

// "Control Data for Pile-head Stiffness Computations": method, its maxima
// (method 2), number of points and their distribution.
void Print_Input_Kmatrix_Control(Model& m);

// "Control Data for Pushover Analysis": head fixity, then either the points to
// generate with their distribution and deflection range, or the user's list.
void Print_Input_Pushover_Control(Model& m);

// "Ground Slope and Pile Batter Angles" in degrees and radians.
void Print_Input_Slope_And_Batter(Model& m);

// "p-y Modification Factors for Group Action".
void Print_Input_PY_Modifiers(Model& m);

// The soil movement profile for all load cases (profile 0) or the profiles of
// the individual load cases.
void Print_Input_Soil_Movements(Model& m, bool individual);

// "Cyclic Loading Type" (input error 28 when the number of cycles lies outside
// 2..5000; the echo goes on) or "Static Loading Type".
void Print_Input_Loading_Type(Model& m);

// The distributed lateral load profile for all load cases (profile 0) or the
// profiles of the individual load cases (tabulated when of three or more points).
void Print_Input_Distributed_Loads(Model& m, bool individual);

}  // namespace tarvo
