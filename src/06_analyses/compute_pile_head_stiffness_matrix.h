#pragma once
#include "06_analyses/print_pile_head_stiffness_matrix.h"  // its report follows at once
#include "12_model/model.h"

namespace tarvo {

// The pile-head stiffness cases: N deflection cases (rows 1..N) and N rotation
// cases (rows N + 1..2N) stepped up to the loads of load case 1 (method 0: only
// the shear and the moment that its loading type gives, a stand-in for one it
// does not give or that is zero), its computed head deflection and rotation (1)
// or the input maxima (2), each solved as a trial; the head deflection, slope,
// moment and shear of each go to Head_Response_By_Case. Runtime error 28 (228,
// no message code) for a solution that is not a number, runtime error 45
// ("RUN00045") when a case uses up the iterations limit; a case stopped earlier
// by the deflection limit ends the computation without an error. The cases
// solved before the stop and its reason go to Num_Kmatrix_Cases_Solved and
// i_Kmatrix_Stop_Reason; any stop adds warning -410.
void Compute_Pile_Head_Stiffness_Matrix(Model& m);

// Method 0: the shear and the moment the cases are stepped up to, from the copies
// of load case 1 (Kmatrix_LoadType1, Kmatrix_Load1, Kmatrix_Load2). Load 1 is a
// shear only with loading types 1 to 3 and Load 2 a moment only with types 1
// and 4; a load not given, or below 1e-7, takes the stand-in (10 lbs or
// 0.0444822 kN; 1 in-lb or 0.0001129848 kN-m).
struct Kmatrix_Method0_Loads {
  double shear = 0.0;
  double moment = 0.0;
  bool shear_given = true;
  bool moment_given = true;
};
Kmatrix_Method0_Loads Method0_Loads(const Model& m);

}  // namespace tarvo
